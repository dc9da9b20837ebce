// Balloon tips: a text pops up at a point of the window's client area and goes away by itself.
#include <QLabel>
#include <QTimer>
#include <memory>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"
#include "platform/qt/window_frame.h"

namespace platform {
namespace {

// Qt's own tool tip hides at the next mouse release, and the tips pop up on a mouse press; this
// one stays for its time whatever the mouse does.
constexpr int kShownMilliseconds = 3000;

class BalloonTipView : public ControlView {
 public:
  BalloonTipView(const ViewPlace& place, QLabel* tip)
      : ControlView(place, nullptr), frame_(place.frame), tip_(tip) {
    expiry_.setSingleShot(true);
    QObject::connect(&expiry_, &QTimer::timeout, tip, &QWidget::hide);
  }

  void Apply(const Control& control, const Change& change) override {
    if (change.property != Property::BalloonTip) return;
    const BalloonText& shown = control.LastTip();
    tip_->setText(ToQString(shown.text));
    tip_->adjustSize();
    tip_->move(frame_.mapToGlobal(QPoint(shown.x, shown.y)));
    tip_->show();
    tip_->raise();
    expiry_.start(kShownMilliseconds);
  }

 private:
  QWidget& frame_;
  QLabel* tip_;
  QTimer expiry_;
};

}  // namespace

std::unique_ptr<ControlView> MakeBalloonTipView(const ViewPlace& place, Control& control) {
  auto* tip = new QLabel(&place.frame, Qt::ToolTip);
  tip->setObjectName(ToQString(control.Name()));
  tip->setTextFormat(Qt::PlainText);
  tip->setMargin(4);
  tip->setForegroundRole(QPalette::ToolTipText);
  tip->setBackgroundRole(QPalette::ToolTipBase);
  tip->setAutoFillBackground(true);
  tip->setFrameStyle(QFrame::Box | QFrame::Plain);
  return std::make_unique<BalloonTipView>(place, tip);
}

}  // namespace platform
