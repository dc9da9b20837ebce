// Tab controls: a tab bar over a page area that holds the controls of every page.
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QWidget>
#include <memory>
#include <string>

#include "platform/qt/control_views.h"
#include "platform/qt/look.h"

namespace platform {
namespace {

// The definitions place the pages' controls from the tab control's top-left corner and leave
// this much room above them for the tab bar.
constexpr int kTabBarHeight = 24;

// The page controls are children of this widget itself; the frame shows those of the current
// page only.
class TabSurface : public QWidget {
 public:
  explicit TabSurface(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
  }

  QTabBar& Bar() { return *bar_; }

 protected:
  void resizeEvent(QResizeEvent*) override { bar_->setGeometry(0, 0, width(), kTabBarHeight); }

  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame pane;
    pane.initFrom(this);
    pane.rect = rect().adjusted(0, kTabBarHeight - 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, this);
  }

 private:
  QTabBar* bar_;
};

class TabControlView : public ControlView {
 public:
  TabControlView(const ViewPlace& place, TabSurface* surface)
      : ControlView(place, surface), bar_(surface->Bar()) {
    QObject::connect(&bar_, &QTabBar::currentChanged, &bar_, [this](int tab) {
      if (applying_) return;
      ToModel([tab](Window& window, Control& control) { window.UserSwitchTab(control, tab); });
      // The model may refuse the switch; the bar shows what the model holds.
      if (Control* control = ModelControl()) ShowCurrentTab(*control);
    });
  }

  void Apply(const Control& control, const Change& change) override {
    if (change.property == Property::CurrentTab) {
      ShowCurrentTab(control);
    } else if (change.property == Property::TabEnabled) {
      // Qt moves off a current tab that is switched off; the model keeps it, and so does the bar.
      applying_ = true;
      bar_.setTabEnabled(change.row, control.Tabs().IsTabEnabled(change.row));
      applying_ = false;
      ShowCurrentTab(control);
    } else {
      ControlView::Apply(control, change);
    }
  }

 private:
  // A program write of the current tab raises nothing: the bar's own signal is ignored meanwhile.
  void ShowCurrentTab(const Control& control) {
    applying_ = true;
    bar_.setCurrentIndex(control.Tabs().CurrentTab());
    applying_ = false;
  }

  QTabBar& bar_;
  bool applying_ = false;
};

}  // namespace

std::unique_ptr<ControlView> MakeTabControlView(const ViewPlace& place, Control& control) {
  auto* surface = new TabSurface(place.parent);
  surface->setObjectName(ToQString(control.Name()));
  ApplyLook(*surface, control.Definition());
  QTabBar& bar = surface->Bar();
  for (const std::string& text : control.Definition().tabs) bar.addTab(ToQString(text));
  bar.setCurrentIndex(control.Tabs().CurrentTab());
  return std::make_unique<TabControlView>(place, surface);
}

}  // namespace platform
