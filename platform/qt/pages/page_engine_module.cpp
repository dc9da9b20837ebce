// The pages module: the page boxes' engine views, Qt WebEngine views on one browser profile.
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineView>

#include "platform/qt/page_engine.h"
#include "platform/qt/pages/page_profile.h"

namespace platform {
namespace {

class WebEnginePages : public PageEngine {
 public:
  // The pages are static and drawn well by the processor; the engine's scene graph is told so
  // before its first view (the application runs without OpenGL, see StartApplication).
  WebEnginePages() { QQuickWindow::setGraphicsApi(QSGRendererInterface::Software); }

  QWidget* NewView(QWidget* box) override {
    auto* view = new QWebEngineView(box);
    view->setPage(profile_.NewPage(view));
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
  }

  void Load(QWidget* view, const QUrl& page) override {
    static_cast<QWebEngineView*>(view)->load(page);
  }

 private:
  PageProfile profile_;  // outlives the views: the runtime closes every window first
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::PageEngine* QuorvaneMakePageEngine() {
  return new platform::WebEnginePages();
}
