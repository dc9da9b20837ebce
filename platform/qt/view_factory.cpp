/*
 * Picks the view maker for each kind of control, and hands the sound player and the page module
 * only to the makers that use them.
 */
#include <memory>

#include "platform/qt/control_views.h"

namespace platform {

std::unique_ptr<ControlView> MakeControlView(const ViewPlace& place, Control& control,
                                             ViewServices& services) {
  switch (control.Kind()) {
    case ControlKind::PictureBox:
    case ControlKind::GroupBox:
      return MakeContainerView(place, control);
    case ControlKind::Label:
    case ControlKind::TransparentLabel:
    case ControlKind::EditBox:
      return MakeTextView(place, control);
    // Buttons get the sound player; picture buttons go through the same maker without one.
    case ControlKind::Button:
      return MakeImageButtonView(place, control, &services.sounds);
    case ControlKind::PictureButton:
      return MakeImageButtonView(place, control, nullptr);
    case ControlKind::OptionButton:
      return MakeOptionButtonView(place, control);
    case ControlKind::TabControl:
      return MakeTabControlView(place, control);
    case ControlKind::ListView:
      return MakeListView(place, control);
    case ControlKind::Browser:
      return MakePageBoxView(place, control, services.pages);
    case ControlKind::Timer:
      return MakeTimerView(place, control);
    case ControlKind::BalloonTip:
      return MakeBalloonTipView(place, control);
    case ControlKind::Hyperlink:
      break;  // never seen: the runtime opens its address
  }
  // The frame keeps its views at the controls' own indexes, so a Hyperlink, or any kind not named
  // above, still gets a bare view without a widget.
  return std::make_unique<ControlView>(place, nullptr);
}

}  // namespace platform
