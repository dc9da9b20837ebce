// Page boxes: show a local MHTML page; nothing is reported back to the model.
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <system_error>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"
#include "platform/qt/page_profile.h"

namespace platform {
namespace {

// Every write loads the page again, also the same path and also while the box is hidden. Only an
// .mht file that is there is loaded; an empty address (a page the program refuses), a missing
// file or any other address shows a blank page rather than the engine's report of a failed load.
void Load(QWebEngineView& view, const std::string& address) {
  QString path = ToQString(address);
  std::error_code unreadable;
  if (path.endsWith(".mht") && std::filesystem::is_regular_file(address, unreadable)) {
    view.load(QUrl::fromLocalFile(path));
  } else {
    view.load(QUrl("about:blank"));
  }
}

class BrowserView : public ControlView {
 public:
  BrowserView(const ViewPlace& place, QWebEngineView* view)
      : ControlView(place, view), view_(view) {}

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::Address) {
      Load(*view_, control.Address());
    } else {
      ControlView::Apply(control, change);
    }
  }

 private:
  QWebEngineView* view_;
};

}  // namespace

std::unique_ptr<ControlView> MakeBrowserView(const ViewPlace& place, Control& control,
                                             PageProfile& pages) {
  auto* view = new QWebEngineView(place.parent);
  view->setObjectName(ToQString(control.Name()));
  view->setPage(pages.NewPage(view));
  view->setContextMenuPolicy(Qt::NoContextMenu);
  if (!control.Address().empty()) Load(*view, control.Address());
  return std::make_unique<BrowserView>(place, view);
}

}  // namespace platform
