/*
 * Keeps the live state of one control: the constructor copies place, visibility, caption and
 * address from its definition, and each setter stores the new value, then reports a Change through
 * the owning window's ControlChanged with this control's index. Setters report even when the value
 * did not change. The list and tab parts get this control, so their writes take the same path.
 */
#include "platform/window/control.h"

#include <string_view>

#include "platform/window/runtime.h"
#include "platform/window/window.h"

namespace platform {

// Only a reference to the definition is kept, so the definition must outlive the control; the
// column and tab counts fix the sizes of the list and tab parts.
Control::Control(Window& window, int index, const ControlDefinition& definition)
    : window_(window),
      index_(index),
      definition_(definition),
      left_(definition.left),
      top_(definition.top),
      width_(definition.width),
      height_(definition.height),
      visible_(definition.visible),
      caption_(definition.caption),
      address_(definition.address),
      list_(*this, static_cast<int>(definition.columns.size())),
      tabs_(*this, static_cast<int>(definition.tabs.size())) {}

ControlRef Control::Ref() const { return {window_.Id(), index_}; }

void Control::SetLeft(int left) { SetPlace(left_, left); }
void Control::SetTop(int top) { SetPlace(top_, top); }
void Control::SetWidth(int width) { SetPlace(width_, width); }
void Control::SetHeight(int height) { SetPlace(height_, height); }

void Control::SetPlace(int& field, int value) {
  field = value;
  Changed({Property::Place});
}

void Control::SetVisible(bool visible) {
  visible_ = visible;
  Changed({Property::Visible});
}

void Control::SetCaption(std::string_view caption) {
  caption_ = caption;
  Changed({Property::Caption});
}

void Control::SetChecked(bool checked) {
  checked_ = checked;
  Changed({Property::Checked});
}

void Control::SetAddress(std::string_view address) {
  address_ = address;
  ++addressWrites_;
  Changed({Property::Address});
}

void Control::OpenLink() { CurrentRuntime().OpenAddress(address_); }

void Control::ShowTip(int x, int y, std::string_view text) {
  lastTip_ = {x, y, std::string(text)};
  Changed({Property::BalloonTip});
}

void Control::SetPeriod(int milliseconds) {
  period_ = milliseconds < 0 ? 0 : milliseconds;
  Changed({Property::Period});
}

void Control::Changed(const Change& change) { window_.ControlChanged(index_, change); }

}  // namespace platform
