// Timers: tick on the GUI thread at the model's period; period 0 stops them at once.
#include <QTimer>
#include <memory>

#include "platform/qt/control_views.h"
#include "platform/qt/window_frame.h"

namespace platform {
namespace {

class TimerView : public ControlView {
 public:
  TimerView(const ViewPlace& place, QTimer* timer) : ControlView(place, nullptr), timer_(timer) {
    QObject::connect(timer, &QTimer::timeout, timer, [this] {
      ToModel([](Window& window, Control& control) { window.TimerTick(control); });
    });
  }

  void Apply(const Control& control, const Change& change) override {
    // Only the period counts here; the Place and Visible changes the frame sends to every view are
    // ignored.
    if (change.property != Property::Period) return;
    if (control.Period() > 0) {
      // A running timer is restarted, so the new period counts from now.
      timer_->start(control.Period());
    } else {
      timer_->stop();
    }
  }

 private:
  QTimer* timer_;
};

}  // namespace

std::unique_ptr<ControlView> MakeTimerView(const ViewPlace& place, Control& control) {
  // Parented to the frame, not to a control widget, so Qt deletes it with the frame.
  auto* timer = new QTimer(&place.frame);
  auto view = std::make_unique<TimerView>(place, timer);
  // A definition that already has a period starts ticking at once; at zero the timer stays
  // stopped.
  view->Apply(control, {Property::Period});
  return view;
}

}  // namespace platform
