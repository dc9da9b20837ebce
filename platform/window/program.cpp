/*
 * Thin functions over the installed runtime: each fetches CurrentRuntime when called, so a runtime
 * must be installed before any of them runs.
 */
#include "platform/window/program.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>

#include "platform/window/runtime.h"

namespace platform {

namespace Program {

void RegisterExitCallback(std::function<void()> routine) {
  CurrentRuntime().SetExitRoutine(std::move(routine));
}

void RunMessageLoop() {
  Runtime& runtime = CurrentRuntime();
  // Without a start window the loop is not entered and the call returns at once.
  if (Window* start = runtime.StartWindow()) runtime.RunMessageLoop(*start);
}

void End(int exitCode) {
  Runtime& runtime = CurrentRuntime();
  // The exit routine runs before the runtime ends the program; its once-only guard keeps any later
  // ending from running it again.
  runtime.RunExitRoutineOnce();
  runtime.EndProgram(exitCode);
  std::abort();  // EndProgram does not return; this only tells the compiler so
}

std::filesystem::path RunDirectory() { return CurrentRuntime().ProgramDirectory(); }

std::filesystem::path ContentDirectory() { return CurrentRuntime().ProgramDirectory(); }

}  // namespace Program

namespace Screen {
int Width() { return CurrentRuntime().ScreenWidth(); }
int Height() { return CurrentRuntime().ScreenHeight(); }
}  // namespace Screen

namespace Dialog {
int MessageBox(std::string_view text, int style, std::string_view title) {
  return CurrentRuntime().MessageBox(text, style, title);
}
}  // namespace Dialog

}  // namespace platform
