#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "platform/qt/control_view.h"
#include "platform/window/change.h"
#include "platform/window/window.h"

namespace platform {

// The top-level widget of one open window, with a view per control at the definition's places.
// It follows the model's changes and hands the frame's own input (close button, resize) to it.
// Once the model destroys the window, the frame detaches: it hides, stops its timers, reports
// nothing more and deletes itself when control returns to the event loop.
class WindowFrame : public QWidget {
 public:
  WindowFrame(Window& window, ViewServices& services);
  ~WindowFrame() override;

  // The window this frame shows, or nullptr once it has been destroyed.
  Window* LiveWindow() const { return window_; }

  // A change of the window itself (control -1) or of one of its controls.
  void Apply(int control, const Change& change);

  // The program shows the window: at its place, with the focus on the frame itself, so that no
  // option button receives a first focus.
  void ShowAsOpened();

  void Detach();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  QWidget* ContainerFor(const ControlDefinition& definition);
  void ApplyToWindow(const Change& change);
  void RefreshPageVisibility(const Control& tabControl);

  Window* window_;
  std::vector<std::unique_ptr<ControlView>> views_;
  bool opened_ = false;
};

}  // namespace platform
