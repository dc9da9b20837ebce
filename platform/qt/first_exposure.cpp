/*
 * Defers a callback until a widget's native window is first exposed, using a one-shot event filter
 * that the window owns and that deletes itself after scheduling the callback.
 */
#include "platform/qt/first_exposure.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <utility>

namespace platform {
namespace {

// Watches the window's events until the first exposure, then goes.
class ExposureWatch : public QObject {
 public:
  ExposureWatch(QWindow& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* window, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed()) {
      window->removeEventFilter(this);
      QTimer::singleShot(0, window, then_);
      deleteLater();
    }
    return false;
  }

 private:
  std::function<void()> then_;
};

}  // namespace

void AfterFirstExposure(QWidget& shown, std::function<void()> then) {
  // A widget that has not yet been made native has no window handle; then nothing is watched and
  // `then` is never called.
  if (QWindow* window = shown.windowHandle()) new ExposureWatch(*window, std::move(then));
}

}  // namespace platform
