#include "platform/qt/session_bus.h"

#include <QAccessible>
#include <QtGlobal>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

std::optional<std::string_view> Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string_view>(value) : std::nullopt;
}

}  // namespace

bool SessionBusWouldBeStarted(std::optional<std::string_view> busAddress,
                              std::optional<std::string_view> runtimeDirectory) {
  if (busAddress && !busAddress->empty()) return false;
  if (!runtimeDirectory || runtimeDirectory->empty()) return true;
  std::error_code unreadable;
  return !std::filesystem::exists(std::filesystem::path(*runtimeDirectory) / "bus", unreadable);
}

void AskForAccessibilityWithoutStartingABus() {
  if (!SessionBusWouldBeStarted(Variable("DBUS_SESSION_BUS_ADDRESS"),
                                Variable("XDG_RUNTIME_DIR"))) {
    return;
  }
  // An address of a kind the library does not know: the question fails at once, without a word.
  // The user's empty address, where there was one, is put back as it was.
  bool givenEmpty = qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  QAccessible::isActive();
  if (givenEmpty) {
    qputenv("DBUS_SESSION_BUS_ADDRESS", "");
  } else {
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
  }
}

}  // namespace platform
