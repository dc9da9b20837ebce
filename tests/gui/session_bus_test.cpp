/*
 * Checks two session-bus helpers. SessionBusWouldBeStarted takes an optional bus address and an
 * optional runtime directory and answers whether a bus would be started.
 * AskForAccessibilityWithoutStartingABus must leave DBUS_SESSION_BUS_ADDRESS exactly as it found
 * it, whether that variable was unset or empty.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "platform/qt/session_bus.h"

namespace platform {
namespace {

TEST(SessionBus, WouldBeStartedOnlyWhereNoneIsNamedOrListening) {
  // This directory holds an entry named bus, which the first test expects to count as a bus that
  // is already listening.
  std::filesystem::path withBus = std::filesystem::temp_directory_path() / "quorvane_bus_test";
  std::filesystem::create_directories(withBus);
  // Writing one byte is enough to make withBus/bus exist.
  std::ofstream(withBus / "bus").put('\n');
  // Nothing here creates this directory, so no bus entry is found under it.
  std::string withoutBus = std::filesystem::temp_directory_path() / "quorvane_no_bus_test";
  // A non-empty address decides on its own. Otherwise a bus entry in the runtime directory
  // decides, and an empty address counts as unset, so the last two rows differ only in their
  // directory.
  struct Case {
    std::optional<std::string_view> address;
    std::optional<std::string> runtimeDirectory;
    bool started;
  } cases[] = {
      {"unix:path=/run/user/1000/bus", std::nullopt, false},
      {std::nullopt, withBus.string(), false},
      {std::nullopt, withoutBus, true},
      {std::nullopt, std::nullopt, true},
      {"", std::nullopt, true},  // an empty address names no bus
      {"", withBus.string(), false},
  };
  for (const Case& c : cases) {
    // value_or prints "(unset)" so that a failing row can be told apart from a row with an empty
    // address.
    EXPECT_EQ(SessionBusWouldBeStarted(c.address, c.runtimeDirectory), c.started)
        << "address " << c.address.value_or("(unset)") << ", runtime directory "
        << c.runtimeDirectory.value_or("(unset)");
  }
  std::filesystem::remove_all(withBus);
}

// The bus is switched off for the question only: the processes the program starts find the
// environment it was given.
TEST(SessionBus, TheEnvironmentIsLeftAsItWas) {
  // XDG_RUNTIME_DIR is unset so that the host's own runtime directory cannot take part in the
  // check.
  unsetenv("XDG_RUNTIME_DIR");
  // Unset and empty are the two cases the first test shows would start a bus.
  for (std::optional<std::string> given :
       {std::optional<std::string>(), std::optional<std::string>("")}) {
    if (given) {
      setenv("DBUS_SESSION_BUS_ADDRESS", given->c_str(), 1);
    } else {
      unsetenv("DBUS_SESSION_BUS_ADDRESS");
    }
    AskForAccessibilityWithoutStartingABus();
    const char* left = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    // Comparing optionals keeps an unset variable distinct from an empty one.
    EXPECT_EQ(left ? std::optional<std::string>(left) : std::nullopt, given)
        << (given ? "an empty address given" : "no address given");
  }
}

}  // namespace
}  // namespace platform
