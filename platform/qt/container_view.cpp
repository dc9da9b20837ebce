// Picture boxes and group boxes: the containers of a window.
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"

namespace platform {
namespace {

// A panel showing its picture at its top-left corner, unscaled, over its background colour;
// without either it lets its container show through.
class PictureSurface : public QWidget {
 public:
  PictureSurface(QWidget* parent, QPixmap picture) : QWidget(parent), picture_(picture) {}

  std::function<void(QMouseEvent&)> onLeftPress;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
  }

  // The press belongs to this box alone, not to the containers below it.
  void mousePressEvent(QMouseEvent* event) override {
    event->accept();
    if (event->button() == Qt::LeftButton && onLeftPress) onLeftPress(*event);
  }

 private:
  QPixmap picture_;
};

class ContainerView : public ControlView {
 public:
  ContainerView(const ViewPlace& place, PictureSurface* surface) : ControlView(place, surface) {
    surface->onLeftPress = [this](QMouseEvent& event) {
      QPoint at = event.position().toPoint();
      int keys = MouseKeyState(event);
      ToModel([&](Window& window, Control& box) {
        window.UserMouse(box, Event::MousePressed, at.x(), at.y(), keys);
      });
    };
  }
};

}  // namespace

std::unique_ptr<ControlView> MakeContainerView(const ViewPlace& place, Control& control) {
  const ControlDefinition& definition = control.Definition();
  QPixmap picture;
  if (control.Kind() == ControlKind::PictureBox && !definition.pictures.empty()) {
    picture = Picture(definition.pictures.front());
  }
  auto* surface = new PictureSurface(place.parent, picture);
  surface->setObjectName(ToQString(control.Name()));
  ApplyLook(*surface, definition);
  if (control.Kind() == ControlKind::GroupBox) return std::make_unique<ControlView>(place, surface);
  return std::make_unique<ContainerView>(place, surface);
}

}  // namespace platform
