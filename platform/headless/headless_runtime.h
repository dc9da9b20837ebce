#pragma once

#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window/runtime.h"
#include "platform/window/window.h"

namespace platform {

// Runs the window model without a display, for tests. The test acts as the user: each window that
// is shown (the start window, then every modal window in the order they open) runs the next queued
// scene, a function that acts on it. A window still open when its scene ends is closed as the user
// would close it by its frame. Messages boxes answer from a queue; timers tick when the test
// advances the clock. Installs itself while it lives.
//
// Faults go to the handler the test gives, which fails the test: a fault of the program (such as a
// control name its window lacks), a window that opens with no scene prepared for it, and a scene
// that never ran because the window it was prepared for never opened. A scene prepared inside
// another scene must run before that one ends.
class HeadlessRuntime : public Runtime {
 public:
  using Scene = std::function<void(Window&)>;
  using FaultHandler = std::function<void(const std::string& fault)>;

  HeadlessRuntime(std::filesystem::path programDirectory, std::filesystem::path resourceDirectory,
                  FaultHandler onFault);
  ~HeadlessRuntime() override;

  void SetScreenSize(int width, int height);
  void AddScene(Scene scene);
  void AnswerNextMessageBox(int answer);

  // Runs the program's entry routine; returns the exit code it ended with.
  int Run(const std::function<void()>& entry);

  // The user's actions. Each acts only on the active window (the last one opened that is still
  // open) and only on what the user can see there; anything else is ignored, as a real user could
  // not do it.
  void Click(Window& window, std::string_view control);
  void Choose(Window& window, std::string_view option);
  void SwitchTab(Window& window, std::string_view tabControl, int tab);
  void SelectRow(Window& window, std::string_view list, int row);
  void DoubleClickRow(Window& window, std::string_view list, int row);
  void MousePress(Window& window, std::string_view control, int x, int y);
  void Close(Window& window);
  void AdvanceClock(int milliseconds);

  struct ShownMessageBox {
    std::string text;
    int style = 0;
    std::string title;
  };
  const std::vector<ShownMessageBox>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<std::string>& OpenedAddresses() const { return openedAddresses_; }

  std::filesystem::path ProgramDirectory() const override { return programDirectory_; }
  std::filesystem::path ResourceDirectory() const override { return resourceDirectory_; }
  int ScreenWidth() const override { return screenWidth_; }
  int ScreenHeight() const override { return screenHeight_; }
  void WindowOpened(Window&) override {}
  void ShowWindow(Window&) override {}
  void RunModal(Window& window) override;
  void RunMessageLoop(Window& startWindow) override;
  void WindowChanged(Window& window, int control, const Change& change) override;
  void WindowDestroyed(Window& window) override;
  int MessageBox(std::string_view text, int style, std::string_view title) override;
  void OpenAddress(std::string_view address) override;
  [[noreturn]] void EndProgram(int exitCode) override;
  void ProgramFault(std::string_view message) override;

 private:
  bool IsActive(const Window& window) const;
  void RunScene(Window& window);

  // Reports the scenes queued after the first `kept` as never run, and drops them.
  void DropUnrunScenes(std::size_t kept, std::string_view where);

  std::filesystem::path programDirectory_;
  std::filesystem::path resourceDirectory_;
  FaultHandler onFault_;
  int screenWidth_ = 1024;
  int screenHeight_ = 768;
  std::deque<Scene> scenes_;
  std::deque<int> messageBoxAnswers_;
  std::vector<ShownMessageBox> messageBoxes_;
  std::vector<std::string> openedAddresses_;
  std::map<const Control*, int> timerElapsed_;
};

}  // namespace platform
