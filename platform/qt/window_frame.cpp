#include "platform/qt/window_frame.h"

#include <QCloseEvent>
#include <QResizeEvent>
#include <algorithm>

#include "platform/qt/look.h"

namespace platform {

WindowFrame::WindowFrame(Window& window, ViewServices& services) : window_(&window) {
  const WindowDefinition& definition = window.Definition();
  setWindowTitle(ToQString(definition.caption));
  setObjectName(ToQString(definition.name));
  setFocusPolicy(Qt::ClickFocus);
  if (definition.background) ApplyBackground(*this, *definition.background);
  for (int index = 0; index < window.ControlCount(); ++index) {
    Control& control = window.At(index);
    ViewPlace place{*this, index, ContainerFor(control.Definition())};
    views_.push_back(MakeControlView(place, control, services));
    views_.back()->Apply(control, {Property::Place});
    views_.back()->Apply(control, {Property::Visible});
  }
  ApplyToWindow({Property::Place});
}

// The widgets go before the views: a widget being torn down must find the view it reports to.
WindowFrame::~WindowFrame() { qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly)); }

// Definitions name parents before their children, so the container's widget already exists.
QWidget* WindowFrame::ContainerFor(const ControlDefinition& definition) {
  int parent = window_->Definition().IndexOf(definition.parent);
  if (parent < 0 || parent >= static_cast<int>(views_.size())) return this;
  QWidget* container = views_[parent]->Widget();
  return container ? container : this;
}

void WindowFrame::Apply(int control, const Change& change) {
  if (!window_) return;
  if (control < 0) {
    ApplyToWindow(change);
    return;
  }
  if (control >= static_cast<int>(views_.size())) return;
  Control& changed = window_->At(control);
  views_[control]->Apply(changed, change);
  if (change.property == Property::CurrentTab) RefreshPageVisibility(changed);
}

void WindowFrame::ApplyToWindow(const Change& change) {
  if (change.property == Property::Place) {
    move(window_->Left(), window_->Top());
    resize(std::max(window_->Width(), 1), std::max(window_->Height(), 1));
  } else if (change.property == Property::Visible && opened_) {
    setVisible(window_->Visible());
  }
}

// The controls on the pages of a tab control are shown while their page is the current one.
void WindowFrame::RefreshPageVisibility(const Control& tabControl) {
  for (int index = 0; index < window_->ControlCount(); ++index) {
    Control& control = window_->At(index);
    if (control.Definition().tabPage >= 0 && control.Definition().parent == tabControl.Name()) {
      views_[index]->Apply(control, {Property::Visible});
    }
  }
}

void WindowFrame::ShowAsOpened() {
  opened_ = true;
  if (!window_ || !window_->Visible()) return;
  show();
  setFocus(Qt::OtherFocusReason);
  activateWindow();
  raise();
}

// The views stay until the frame is deleted: the handler that destroyed the window may have been
// called from one of them, which is still running.
void WindowFrame::Detach() {
  window_ = nullptr;
  hide();
  deleteLater();
}

// The frame's close button stands for the window's own exit button; the model decides and
// destroys the window, so Qt's close is always refused.
void WindowFrame::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (window_) window_->UserClose();
}

// Sizes the program wrote come back here too; only a size the model does not hold is the user's.
void WindowFrame::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!window_ || !isVisible()) return;
  QSize size = event->size();
  if (size.width() != window_->Width() || size.height() != window_->Height()) {
    window_->UserResize(size.width(), size.height());
  }
}

}  // namespace platform
