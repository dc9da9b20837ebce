// Page boxes: show a local MHTML page; nothing is reported back to the model.
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <system_error>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"
#include "platform/qt/page_engine.h"

namespace platform {
namespace {

// A blank page, until an engine view covers it. It reports its first paint: the window it stands
// in is then on screen.
class PageBox : public QWidget {
 public:
  explicit PageBox(QWidget* parent) : QWidget(parent) { ApplyBackground(*this, {255, 255, 255}); }

  std::function<void()> onFirstPaint;

 protected:
  void paintEvent(QPaintEvent*) override {
    if (painted_) return;
    painted_ = true;
    if (onFirstPaint) onFirstPaint();
  }

  // The engine view fills the box.
  void resizeEvent(QResizeEvent*) override {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      child->setGeometry(rect());
    }
  }

 private:
  bool painted_ = false;
};

// The largest file a page box loads. The largest page of the sample bank, the syllabus, is 17 KB,
// and a real exam page with its pictures inside is a few megabytes; a file ten times that is no
// page, and loading one of hundreds of megabytes takes the program and the engine's page process
// gigabytes of memory for half a minute before showing nothing.
constexpr std::uintmax_t kLargestPage = 32 << 20;

// Only an .mht file that is there and no larger than a page can be is shown; an empty address (a
// page the program refuses), a missing file or any other address shows a blank page rather than
// the engine's report of a failed load. A file too large is said on standard error.
bool IsPage(const std::string& address) {
  std::error_code unreadable;
  if (!address.ends_with(".mht") || !std::filesystem::is_regular_file(address, unreadable)) {
    return false;
  }
  std::uintmax_t size = std::filesystem::file_size(address, unreadable);
  if (unreadable) return false;
  if (size > kLargestPage) {
    std::fprintf(stderr, "quorvane: %s is not shown: %ju bytes, more than a page may have (%ju)\n",
                 address.c_str(), size, kLargestPage);
    return false;
  }
  return true;
}

// The engine view is made once the box has been drawn with a page to show, so that the window is
// on screen before the engine starts, and boxes nobody has looked at cost nothing. From then on
// every write loads the page again, also the same path and also while the box is hidden.
class PageBoxView : public ControlView {
 public:
  PageBoxView(const ViewPlace& place, PageBox* box, ProgramModule<PageEngine>& engine)
      : ControlView(place, box), box_(box), engine_(engine) {
    // Right after the paint that put the window on screen.
    box->onFirstPaint = [this] {
      QTimer::singleShot(0, box_, [this] {
        seen_ = true;
        if (Control* control = ModelControl()) ShowPage(*control);
      });
    };
  }

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::Address) {
      ShowPage(control);
    } else {
      ControlView::Apply(control, change);
    }
  }

 private:
  void ShowPage(const Control& control) {
    if (!view_ && !seen_) return;
    const std::string& address = control.Address();
    bool isPage = IsPage(address);
    if (!view_ && !isPage) return;
    PageEngine* engine = engine_.Get();
    if (!engine) return;
    if (!view_) {
      view_ = engine->NewView(box_);
      view_->setGeometry(box_->rect());
      view_->show();
    }
    engine->Load(view_, isPage ? QUrl::fromLocalFile(ToQString(address)) : QUrl("about:blank"));
  }

  PageBox* box_;
  ProgramModule<PageEngine>& engine_;
  QWidget* view_ = nullptr;
  bool seen_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakePageBoxView(const ViewPlace& place, Control& control,
                                             ProgramModule<PageEngine>& engine) {
  auto* box = new PageBox(place.parent);
  box->setObjectName(ToQString(control.Name()));
  return std::make_unique<PageBoxView>(place, box, engine);
}

}  // namespace platform
