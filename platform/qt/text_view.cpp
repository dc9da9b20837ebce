// Labels, transparent labels and edit boxes: texts the program writes and reads back.
#include <QLabel>
#include <QLineEdit>
#include <memory>
#include <string>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"
#include "platform/text/text.h"

namespace platform {
namespace {

// A label or edit box is one line that shows fewer characters than a person reads, and laying out
// a caption of megabytes (a damaged settings file can hold such a paper name) would freeze the
// window for seconds. The model keeps the caption whole.
QString Shown(const std::string& caption) {
  return ToQString(Text::Shortened(caption, Text::kReadableLength));
}

// Shows the control's caption in a QLabel or a QLineEdit.
template <class TextWidget>
class TextView : public ControlView {
 public:
  TextView(const ViewPlace& place, TextWidget* widget)
      : ControlView(place, widget), text_(widget) {}

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::Caption) {
      text_->setText(Shown(control.Caption()));
    } else {
      ControlView::Apply(control, change);
    }
  }

 private:
  TextWidget* text_;
};

}  // namespace

std::unique_ptr<ControlView> MakeTextView(const ViewPlace& place, Control& control) {
  QString name = ToQString(control.Name());
  QString text = Shown(control.Caption());
  if (control.Kind() == ControlKind::EditBox) {
    // Read-only: the program fills the result boxes and reads the score back, so the user must
    // not change what it reads.
    auto* edit = new QLineEdit(text, place.parent);
    edit->setObjectName(name);
    edit->setReadOnly(true);
    ApplyLook(*edit, control.Definition());
    return std::make_unique<TextView<QLineEdit>>(place, edit);
  }
  // Captions are plain text: nothing in them is markup or a shortcut.
  auto* label = new QLabel(place.parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label->setText(text);
  ApplyLook(*label, control.Definition());
  // A plain label is opaque only where its definition gives a background colour; a transparent
  // one always shows its container.
  if (control.Kind() == ControlKind::TransparentLabel) label->setAutoFillBackground(false);
  return std::make_unique<TextView<QLabel>>(place, label);
}

}  // namespace platform
