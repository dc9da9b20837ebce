#pragma once

#include <optional>
#include <string_view>

namespace platform {

// The page engine refuses to start as root with its sandbox on, and takes the whole process with
// it. So the program turns the sandbox off when it runs as root, and only then; a user who has
// chosen in the environment (QTWEBENGINE_DISABLE_SANDBOX set, or --no-sandbox among
// QTWEBENGINE_CHROMIUM_FLAGS) keeps that choice.
bool SandboxMustBeTurnedOff(bool runningAsRoot, std::optional<std::string_view> disableSandbox,
                            std::string_view engineFlags);

// Applies the decision to this process's environment before the engine reads it, and says so in
// one line on standard error when the sandbox is turned off. Returns whether the engine will run
// without its sandbox, by this decision or by the user's.
bool DecideEngineSandbox();

}  // namespace platform
