#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/window/change.h"

namespace platform {

class Window;

// What runs the window model: the Qt runtime in the program, the headless runtime in tests.
// Exactly one is installed at a time. The base keeps what is the same for both: the exit routine,
// the start window and the list of open windows.
class Runtime {
 public:
  Runtime();
  virtual ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The executable's directory, without a trailing separator.
  virtual std::filesystem::path ProgramDirectory() const = 0;
  // Where window definitions, pictures, sounds and the program's own pages are found.
  virtual std::filesystem::path ResourceDirectory() const = 0;
  virtual int ScreenWidth() const = 0;
  virtual int ScreenHeight() const = 0;

  // A window was made from its definition; its created handler has not run yet.
  virtual void WindowOpened(Window& window) = 0;
  // Shows the start window.
  virtual void ShowWindow(Window& window) = 0;
  // Shows the window modally and returns once it has been destroyed.
  virtual void RunModal(Window& window) = 0;
  // Dispatches events until the start window has been destroyed.
  virtual void RunMessageLoop(Window& startWindow) = 0;
  // A program write or a user action changed the window (control -1) or one of its controls.
  virtual void WindowChanged(Window& window, int control, const Change& change) = 0;
  virtual void WindowDestroyed(Window& window) = 0;

  // A modal message box; returns the button chosen (5 for Yes).
  virtual int MessageBox(std::string_view text, int style, std::string_view title) = 0;
  // Hands an address to the user's web browser and returns at once.
  virtual void OpenAddress(std::string_view address) = 0;
  // Ends the process with the exit code; the exit routine has run.
  [[noreturn]] virtual void EndProgram(int exitCode) = 0;
  // A fault of the program itself, such as a control name its window lacks. The program reports
  // it on standard error and goes on, so that a user never sees a crash; the test runtime fails
  // the running test.
  virtual void ProgramFault(std::string_view message);

  // Kept by the base for Program and Window.
  void SetExitRoutine(std::function<void()> routine);
  void RunExitRoutineOnce();
  void AdoptStartWindow(std::unique_ptr<Window> window);
  Window* StartWindow() const { return startWindow_.get(); }
  void WindowRegistered(Window& window);
  void WindowUnregistered(Window& window);
  const std::vector<Window*>& OpenWindows() const { return openWindows_; }

 private:
  std::function<void()> exitRoutine_;
  bool exitRoutineRan_ = false;
  std::unique_ptr<Window> startWindow_;
  std::vector<Window*> openWindows_;
};

// The installed runtime. Installing one replaces the previous; the runtime must outlive its use.
void InstallRuntime(Runtime* runtime);
Runtime& CurrentRuntime();

}  // namespace platform
