// The pages module: the page boxes' engine views, Qt WebEngine views on one browser profile.
#include <QUrl>
#include <QWebEngineView>

#include "platform/qt/page_engine.h"
#include "platform/qt/pages/engine_settings.h"
#include "platform/qt/pages/page_profile.h"

namespace platform {
namespace {

// What the engine asks for before the application object exists is set by StartApplication, so
// that loading this module after start-up is an order Qt supports; what its views need before the
// first of them is set by the module's entry.
class WebEnginePages : public PageEngine {
 public:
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
  platform::ChooseEngineSettings();
  return new platform::WebEnginePages();
}
