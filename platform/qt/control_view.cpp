/*
 * Keeps a control's widget in step with the model and hands user actions back to it. A view
 * remembers only its frame and index, and looks the control up anew through LiveWindow on each
 * use.
 */
#include "platform/qt/control_view.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>
#include <functional>

#include "platform/qt/window_frame.h"

namespace platform {

ControlView::ControlView(const ViewPlace& place, QWidget* widget)
    : frame_(place.frame), index_(place.index), widget_(widget) {}

ControlView::~ControlView() = default;

void ControlView::Apply(const Control& control, const Change& change) {
  // Without a widget there is nothing to place or show.
  if (!widget_) return;
  if (change.property == Property::Place) {
    // Widths written as negative numbers (a progress bar at zero) draw nothing.
    widget_->setGeometry(control.Left(), control.Top(), std::max(control.Width(), 0),
                         std::max(control.Height(), 0));
  } else if (change.property == Property::Visible) {
    widget_->setVisible(IsShownInItsParent(control));
  }
}

void ControlView::ToModel(const std::function<void(Window&, Control&)>& action) {
  // The control is found by index at call time, so a destroyed window's view reaches nothing.
  if (Window* window = frame_.LiveWindow()) action(*window, window->At(index_));
}

Control* ControlView::ModelControl() const {
  Window* window = frame_.LiveWindow();
  return window ? &window->At(index_) : nullptr;
}

bool IsShownInItsParent(const Control& control) {
  if (!control.Visible()) return false;
  const ControlDefinition& definition = control.Definition();
  if (definition.tabPage < 0) return true;
  Window& window = control.Owner();
  int parent = window.Definition().IndexOf(definition.parent);
  // For example, a control on tab page 2 shows only while its parent's current tab is 2, and a
  // parent name not found (-1) hides it.
  return parent >= 0 && window.At(parent).Tabs().CurrentTab() == definition.tabPage;
}

int MouseKeyState(const QMouseEvent& event) {
  // For example, the left button with Shift held gives 1 | 4 = 5.
  int keys = (event.buttons() & Qt::LeftButton) ? 1 : 0;
  if (event.modifiers() & Qt::ShiftModifier) keys |= 4;
  if (event.modifiers() & Qt::ControlModifier) keys |= 8;
  return keys;
}

}  // namespace platform
