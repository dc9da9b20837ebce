// Option buttons: the four of one panel form a group; the model keeps which one is checked.
#include <QRadioButton>
#include <memory>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"

namespace platform {
namespace {

// A radio button that never checks itself: a click or Space only reports the choice, and the
// model writes the checked state back. It takes no part in Qt's own exclusive groups, so moving
// the focus with the keyboard chooses nothing.
class ChoiceButton : public QRadioButton {
 public:
  explicit ChoiceButton(QWidget* parent) : QRadioButton(parent) {
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
  }

 protected:
  void nextCheckState() override {}
};

class OptionButtonView : public ControlView {
 public:
  OptionButtonView(const ViewPlace& place, QRadioButton* option)
      : ControlView(place, option), option_(option) {
    QObject::connect(option, &QAbstractButton::clicked, option, [this] {
      ToModel([](Window& window, Control& control) { window.UserChooseOption(control); });
    });
  }

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::Checked) {
      option_->setChecked(control.Checked());
    } else if (change.property == Property::Caption) {
      option_->setText(CaptionText(control));
    } else {
      ControlView::Apply(control, change);
    }
  }

  // "&" in a caption is a letter, not a keyboard shortcut.
  static QString CaptionText(const Control& control) {
    return ToQString(control.Caption()).replace("&", "&&");
  }

 private:
  QRadioButton* option_;
};

}  // namespace

std::unique_ptr<ControlView> MakeOptionButtonView(const ViewPlace& place, Control& control) {
  auto* option = new ChoiceButton(place.parent);
  option->setObjectName(ToQString(control.Name()));
  option->setText(OptionButtonView::CaptionText(control));
  option->setChecked(control.Checked());
  ApplyLook(*option, control.Definition());
  return std::make_unique<OptionButtonView>(place, option);
}

}  // namespace platform
