/*
 * Checks over a table of cases that SandboxMustBeTurnedOff answers yes only for root, with the
 * variable unset and no --no-sandbox among the flags; any set value, "0" included, keeps it off.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "platform/qt/engine_sandbox.h"

namespace platform {
namespace {

TEST(EngineSandbox, IsTurnedOffOnlyForRootAndOnlyWhenTheUserHasNotChosen) {
  struct Case {
    bool root;
    // nullopt stands for the variable being unset, which differs from any value the user set.
    std::optional<std::string_view> disableSandbox;
    std::string_view flags;
    bool turnedOff;
  } cases[] = {
      {true, std::nullopt, "", true},
      {true, std::nullopt, " --renderer-process-limit=1", true},
      {false, std::nullopt, "", false},
      {true, "1", "", false},
      {true, "0", "", false},  // the user's own value stands, whatever it is
      {true, std::nullopt, "--disable-gpu --no-sandbox", false},
      {false, "1", "", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SandboxMustBeTurnedOff(c.root, c.disableSandbox, c.flags), c.turnedOff)
        << "root " << c.root << ", variable " << c.disableSandbox.value_or("(unset)") << ", flags '"
        << c.flags << "'";
  }
}

}  // namespace
}  // namespace platform
