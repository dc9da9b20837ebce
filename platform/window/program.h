#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/window/window.h"

namespace platform {

void OpenStartWindow(std::unique_ptr<Window> window);

namespace Program {

// The routine runs exactly once when the program ends, whichever way it ends.
void RegisterExitCallback(std::function<void()> routine);

// Makes the program's first window: its created handler runs, then it is shown.
template <class T>
void LoadStartWindow() {
  OpenStartWindow(std::make_unique<T>());
}

// Dispatches events to the windows' handlers; returns once the start window has been closed.
void RunMessageLoop();

// Runs the exit routine and ends the program; does not return.
[[noreturn]] void End(int exitCode);

// Both are the executable's directory: the base of the database, the settings file and the
// question bank.
std::filesystem::path RunDirectory();
std::filesystem::path ContentDirectory();

}  // namespace Program

namespace Screen {
int Width();
int Height();
}  // namespace Screen

namespace Dialog {
inline constexpr int kYesNoQuestion = 0x24;
inline constexpr int kOkWarning = 0x30;
inline constexpr int kYes = 5;
// A modal message box; returns kYes when the user chose Yes. The style gives the buttons (Yes and
// No, or OK alone) and the icon.
int MessageBox(std::string_view text, int style, std::string_view title);
}  // namespace Dialog

}  // namespace platform
