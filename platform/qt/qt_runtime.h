#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

#include "platform/window/runtime.h"

class QApplication;
class QEventLoop;

namespace platform {

class DesktopOpener;
class PageEngine;
class SoundPlayer;
template <class Interface>
class ProgramModule;
class WindowFrame;
class WindowWarmUp;

// Runs the window model on Qt: a top-level widget per window, a widget per control kept in step
// with the model, the user's input handed to the model, nested event loops for modal windows.
// Owns the application object and installs itself while it lives.
class QtRuntime : public Runtime {
 public:
  QtRuntime(int& argc, char** argv);
  ~QtRuntime() override;

  std::filesystem::path ProgramDirectory() const override;
  std::filesystem::path ResourceDirectory() const override;
  int ScreenWidth() const override;
  int ScreenHeight() const override;
  void WindowOpened(Window& window) override;
  void ShowWindow(Window& window) override;
  void RunModal(Window& window) override;
  void RunMessageLoop(Window& startWindow) override;
  void WindowChanged(Window& window, int control, const Change& change) override;
  void WindowDestroyed(Window& window) override;
  int MessageBox(std::string_view text, int style, std::string_view title) override;
  void OpenAddress(std::string_view address) override;
  [[noreturn]] void EndProgram(int exitCode) override;

 private:
  void Show(WindowFrame& frame);
  void RunUntilDestroyed(Window& window);
  WindowFrame* FrameOf(const Window& window) const;

  std::unique_ptr<DesktopOpener> opener_;  // made first, before anything changes the environment
  std::unique_ptr<QApplication> application_;
  std::unique_ptr<SoundPlayer> sounds_;
  std::unique_ptr<ProgramModule<PageEngine>> pages_;
  std::unique_ptr<WindowWarmUp> warmUp_;
  std::map<const Window*, WindowFrame*> frames_;
  std::map<const Window*, QEventLoop*> loops_;
};

}  // namespace platform
