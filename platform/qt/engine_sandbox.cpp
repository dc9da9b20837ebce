/*
 * Decides from the effective user id and the two engine environment variables whether the engine's
 * sandbox is off, and writes that choice into the environment only where the program itself has to
 * make it.
 */
#include "platform/qt/engine_sandbox.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

namespace platform {

bool SandboxMustBeTurnedOff(bool runningAsRoot, std::optional<std::string_view> disableSandbox,
                            std::string_view engineFlags) {
  return runningAsRoot && !disableSandbox &&
         engineFlags.find("--no-sandbox") == std::string_view::npos;
}

bool DecideEngineSandbox() {
  const char* disableSandbox = std::getenv("QTWEBENGINE_DISABLE_SANDBOX");
  const char* flagsVariable = std::getenv("QTWEBENGINE_CHROMIUM_FLAGS");
  std::string_view engineFlags = flagsVariable ? flagsVariable : "";
  if (!SandboxMustBeTurnedOff(
          geteuid() == 0,
          disableSandbox ? std::optional<std::string_view>(disableSandbox) : std::nullopt,
          engineFlags)) {
    // The engine reads any value of the variable as "off".
    return disableSandbox || engineFlags.find("--no-sandbox") != std::string_view::npos;
  }
  // Reached only when the variable is unset, so overwriting here replaces nothing of the user's.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  std::fputs("quorvane: running as root, so pages are shown without the page engine's sandbox\n",
             stderr);
  return true;
}

}  // namespace platform
