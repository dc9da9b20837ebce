// The pages module: the page boxes' engine views, Qt WebEngine views on one browser profile.
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QUrl>
#include <QWebEngineView>

#include "platform/qt/page_engine.h"
#include "platform/qt/pages/page_profile.h"

namespace platform {
namespace {

QLoggingCategory::CategoryFilter ruleFilter = nullptr;

// The engine describes its graphics set-up as it starts, on the info level of this category, and
// reads for it the shared OpenGL context that the application makes only when the engine is linked
// from the start: loaded later, as this module is, the description crashes. So it stays off,
// whatever logging rules the user gives; the user has no use for it anyway.
void KeepSetUpDescriptionOff(QLoggingCategory* category) {
  if (ruleFilter) ruleFilter(category);  // unset while the filter is first run, when installed
  if (qstrcmp(category->categoryName(), "qt.webenginecontext") == 0) {
    category->setEnabled(QtInfoMsg, false);
  }
}

class WebEnginePages : public PageEngine {
 public:
  // The pages are static and drawn well by the processor; the engine's scene graph is told so
  // before its first view (the application runs without OpenGL, see StartApplication).
  WebEnginePages() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    ruleFilter = QLoggingCategory::installFilter(KeepSetUpDescriptionOff);
  }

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
