#pragma once

#include <functional>
#include <memory>

#include "platform/qt/program_module.h"
#include "platform/window/change.h"
#include "platform/window/control.h"
#include "platform/window/window.h"

class QMouseEvent;
class QWidget;

namespace platform {

class WindowFrame;
class SoundPlayer;
class PageEngine;

// What the views of all windows share, owned by the runtime.
struct ViewServices {
  SoundPlayer& sounds;
  ProgramModule<PageEngine>& pages;
};

// Where a new view stands: its window's frame, its control's index there and the widget that
// contains it.
struct ViewPlace {
  WindowFrame& frame;
  int index;
  QWidget* parent;
};

// One control on screen, kept in step with the model. Controls without a widget of their own
// (timer, balloon tip, hyperlink) have a view too, with no widget.
class ControlView {
 public:
  ControlView(const ViewPlace& place, QWidget* widget);
  virtual ~ControlView();
  ControlView(const ControlView&) = delete;
  ControlView& operator=(const ControlView&) = delete;

  QWidget* Widget() const { return widget_; }

  // Brings the display in step with one change of the control. The base handles place and
  // visibility; the kinds add their own properties.
  virtual void Apply(const Control& control, const Change& change);

 protected:
  // Hands a user action to the model, unless the window has been destroyed in the meantime.
  void ToModel(const std::function<void(Window&, Control&)>& action);

  // The control as the model holds it now, or nullptr once the window has been destroyed.
  Control* ModelControl() const;

 private:
  WindowFrame& frame_;
  int index_;
  QWidget* widget_;
};

// A control is shown on screen while its own flag is set and, on a tab page, while that page is
// the current one; Qt hides the children of hidden containers by itself.
bool IsShownInItsParent(const Control& control);

// The key state that the model's mouse events carry: left button 1, Shift 4, Ctrl 8.
int MouseKeyState(const QMouseEvent& event);

std::unique_ptr<ControlView> MakeControlView(const ViewPlace& place, Control& control,
                                             ViewServices& services);

}  // namespace platform
