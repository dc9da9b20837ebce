/*
 * Keeps the one installed runtime in a file-level pointer and gives shared bookkeeping: faults on
 * standard error, the once-only exit routine, ownership of the start window and the list of open
 * windows.
 */
#include "platform/window/runtime.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/window.h"

namespace platform {
namespace {
Runtime* installed = nullptr;
}

Runtime::Runtime() = default;
Runtime::~Runtime() {
  // The start window is destroyed while this runtime is still installed, so its teardown can still
  // reach CurrentRuntime.
  startWindow_.reset();
  if (installed == this) installed = nullptr;
}

void Runtime::ProgramFault(std::string_view message) {
  std::fprintf(stderr, "quorvane: %.*s\n", static_cast<int>(message.size()), message.data());
}

void Runtime::SetExitRoutine(std::function<void()> routine) { exitRoutine_ = std::move(routine); }

void Runtime::RunExitRoutineOnce() {
  // The flag is set before the call, so an End reached from inside the routine does not run it
  // twice.
  if (exitRoutineRan_ || !exitRoutine_) return;
  exitRoutineRan_ = true;
  exitRoutine_();
}

void Runtime::AdoptStartWindow(std::unique_ptr<Window> window) { startWindow_ = std::move(window); }

void Runtime::WindowRegistered(Window& window) { openWindows_.push_back(&window); }

void Runtime::WindowUnregistered(Window& window) { std::erase(openWindows_, &window); }

void InstallRuntime(Runtime* runtime) { installed = runtime; }

Runtime& CurrentRuntime() {
  if (!installed) {
    std::fputs("quorvane: no window runtime installed\n", stderr);
    std::abort();
  }
  return *installed;
}

}  // namespace platform
