#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/qt/engine_flags.h"

namespace platform {
namespace {

TEST(EngineFlags, AddOnlyWhatTheUserHasNotGivenAndDropTheZygoteOnlyWithoutTheSandbox) {
  struct Case {
    std::string_view userFlags;
    bool sandboxOff;
    std::string_view flags;
  } cases[] = {
      {"", false, "--renderer-process-limit=1 --no-unsandboxed-zygote"},
      {"", true, "--renderer-process-limit=1 --no-unsandboxed-zygote --no-zygote"},
      {"--disable-gpu", false, "--disable-gpu --renderer-process-limit=1 --no-unsandboxed-zygote"},
      // A flag the user gave keeps the user's value.
      {"--renderer-process-limit=4", false, "--renderer-process-limit=4 --no-unsandboxed-zygote"},
      {"  --no-zygote --no-sandbox", true,
       "  --no-zygote --no-sandbox --renderer-process-limit=1 --no-unsandboxed-zygote"},
      // A longer flag that starts with the same letters is another flag.
      {"--no-zygote-sandbox", true,
       "--no-zygote-sandbox --renderer-process-limit=1 --no-unsandboxed-zygote --no-zygote"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(EngineFlags(c.userFlags, c.sandboxOff), c.flags)
        << "user flags '" << c.userFlags << "', sandbox off " << c.sandboxOff;
  }
}

}  // namespace
}  // namespace platform
