// Image buttons and picture buttons: drawn from two pictures, clicked by mouse or keyboard.
#include <QAbstractButton>
#include <QKeyEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"
#include "platform/qt/sound_player.h"

namespace platform {
namespace {

// Shows the first picture, the second while the mouse is over it or it is held down. The pictures
// carry the button's caption; a button without pictures shows the caption on a plain face.
// Space and Enter click it once it has the focus.
class PictureButtonWidget : public QAbstractButton {
 public:
  PictureButtonWidget(QWidget* parent, QPixmap normal, QPixmap highlighted)
      : QAbstractButton(parent), normal_(normal), highlighted_(highlighted) {
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
  }

  // Kept apart from the button's text, which Qt would read for a shortcut.
  void SetCaption(const QString& caption) {
    caption_ = caption;
    update();
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    bool lit = (underMouse() || isDown()) && !highlighted_.isNull();
    const QPixmap& picture = lit ? highlighted_ : normal_;
    if (picture.isNull()) {
      painter.fillRect(rect(), palette().button());
      painter.drawText(rect(), Qt::AlignCenter, caption_);
    } else {
      painter.drawPixmap(0, 0, picture);
    }
    if (hasFocus()) {
      QStyleOptionFocusRect focus;
      focus.initFrom(this);
      style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
  }

  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      click();
    } else {
      QAbstractButton::keyPressEvent(event);
    }
  }

 private:
  QPixmap normal_;
  QPixmap highlighted_;
  QString caption_;
};

class ImageButtonView : public ControlView {
 public:
  ImageButtonView(const ViewPlace& place, PictureButtonWidget* button, SoundPlayer* sounds,
                  std::string sound)
      : ControlView(place, button), button_(button) {
    QObject::connect(button, &QAbstractButton::clicked, button, [this, sounds, sound] {
      if (sounds) sounds->Play(sound);
      ToModel([](Window& window, Control& control) { window.UserClick(control); });
    });
  }

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::Caption) {
      button_->SetCaption(ToQString(control.Caption()));
    } else {
      ControlView::Apply(control, change);
    }
  }

 private:
  PictureButtonWidget* button_;
};

QPixmap PictureAt(const ControlDefinition& definition, size_t index) {
  return index < definition.pictures.size() ? Picture(definition.pictures[index]) : QPixmap();
}

}  // namespace

std::unique_ptr<ControlView> MakeImageButtonView(const ViewPlace& place, Control& control,
                                                 SoundPlayer* sounds) {
  const ControlDefinition& definition = control.Definition();
  auto* button =
      new PictureButtonWidget(place.parent, PictureAt(definition, 0), PictureAt(definition, 1));
  button->setObjectName(ToQString(control.Name()));
  button->SetCaption(ToQString(control.Caption()));
  button->setToolTip(ToQString(definition.tip));
  ApplyLook(*button, definition);
  return std::make_unique<ImageButtonView>(place, button, sounds, definition.sound);
}

}  // namespace platform
