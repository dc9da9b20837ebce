#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontInfo>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/qt/page_engine.h"
#include "platform/qt/program_module.h"
#include "platform/qt/qt_runtime.h"
#include "platform/qt/sound_output.h"
#include "platform/text/text.h"
#include "platform/window/program.h"
#include "platform/window/window.h"
#include "process_tree.h"

namespace platform {
namespace {

using Events = std::vector<std::string>;

// The browser engine starts with the first page box: generous, as a cold start on a busy machine
// can take seconds.
constexpr int kPageWait = 30000;

// Records every event that reaches a handler.
class RuntimeTestWindow : public Window {
 public:
  RuntimeTestWindow() : Window("runtime_test") {
    Bind("关闭按钮", Event::Clicked, [this] {
      events.push_back("close");
      Destroy();
    });
    for (const char* name : {"行1A", "行1B"}) {
      Bind(name, Event::OptionChosen, [this, name] { events.push_back(name); });
    }
    Bind("选项卡", Event::TabChanged,
         [this] { events.push_back("tab " + std::to_string(Find("选项卡").Tabs().CurrentTab())); });
    Bind("列表", Event::SelectionChanged,
         [this] { events.push_back("select " + std::to_string(Find("列表").List().Selection())); });
    Bind("列表", Event::DoubleClicked, [this] { events.push_back("double"); });
    Bind("列表", Event::MousePressed, [this](int x, int y, int) {
      events.push_back("press " + std::to_string(x) + "," + std::to_string(y));
    });
    Bind(Event::SizeChanged, [this] { events.push_back("size " + std::to_string(Width())); });
    Bind("时钟", Event::Tick, [this] {
      events.push_back("tick");
      if (events.size() == 3) Find("时钟").SetPeriod(0);
    });
  }
  Events events;
};

template <class T>
T& WidgetOf(QWidget& frame, const char* control) {
  T* widget = frame.findChild<T*>(QString::fromUtf8(control));
  if (!widget) throw std::runtime_error(std::string("no widget for ") + control);
  return *widget;
}

// Runs the event loop until `done` holds or the time is up. (QTest's waits sleep between rounds of
// events, which slows the browser engine, whose work arrives in many small steps.)
bool LoopUntil(const std::function<bool()>& done, int milliseconds = kPageWait) {
  QEventLoop loop;
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  check.start(5);
  QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
  if (!done()) loop.exec();
  return done();
}

QColor ScreenColourAt(QWidget& widget, QPoint at) {
  QPoint onScreen = widget.mapToGlobal(at);
  QImage pixel = widget.screen()->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
  return pixel.pixelColor(0, 0);
}

std::string TestPage() {
  return (Program::RunDirectory() / "resources" / "pages" / "page.mht").string();
}

// The engine view of a page box, which comes once the box has been drawn with a page to show;
// nullptr if it does not come.
QWebEngineView* EngineViewOf(QWidget& frame, const char* box) {
  QWebEngineView* view = nullptr;
  LoopUntil([&] { return (view = WidgetOf<QWidget>(frame, box).findChild<QWebEngineView*>()); });
  return view;
}

bool ShowsTheTestPage(QWidget& box) {
  return ScreenColourAt(box, box.rect().center()) == QColor(0xc0, 0, 0);  // its background is red
}

QTabBar& TabBarOf(QWidget& frame, const char* control) {
  auto* bar = WidgetOf<QWidget>(frame, control).findChild<QTabBar*>();
  if (!bar) throw std::runtime_error(std::string("no tab bar in ") + control);
  return *bar;
}

QWidget* ShownFrame() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "RuntimeTest" && widget->isVisible()) return widget;
  }
  return nullptr;
}

// Opens the test window modally, as the program opens its windows, and runs `act` inside its
// event loop once the window is on screen; the window is destroyed afterwards unless `act` did.
void RunInWindow(const std::function<void(RuntimeTestWindow&, QWidget&)>& act) {
  QTimer::singleShot(0, [&] {
    auto* window = Window::OpenInstance<RuntimeTestWindow>();
    QWidget* frame = ShownFrame();
    if (window && frame && QTest::qWaitForWindowExposed(frame)) {
      try {
        act(*window, *frame);
      } catch (const std::exception& error) {  // must not pass through Qt's event handling
        ADD_FAILURE() << error.what();
      }
    } else {
      ADD_FAILURE() << "the test window did not come on screen";
    }
    if (window && !window->Destroyed()) window->Destroy();
  });
  Window::Load<RuntimeTestWindow>();
}

TEST(QtRuntime, WidgetsFollowTheModel) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    EXPECT_EQ(frame.geometry(), QRect(0, 0, 640, 480));
    EXPECT_EQ(frame.windowTitle(), "运行时测试");
    EXPECT_FALSE(WidgetOf<QLabel>(frame, "组内标签").isVisible());  // inside a hidden group

    auto& label = WidgetOf<QLabel>(frame, "标签");
    EXPECT_EQ(label.text(), "初始");
    EXPECT_TRUE(QFontInfo(label.font()).family().startsWith("Noto")) << "宋体 is substituted";
    w.Find("标签").SetCaption("第1题：");
    EXPECT_EQ(label.text(), "第1题：");
    w.Find("标签").SetVisible(false);
    EXPECT_FALSE(label.isVisible());
    w.Find("标签").SetLeft(-5);
    EXPECT_EQ(label.x(), -5);

    w.Find("得分框").SetCaption("60");
    EXPECT_EQ(WidgetOf<QLineEdit>(frame, "得分框").text(), "60");
    EXPECT_TRUE(WidgetOf<QLineEdit>(frame, "得分框").isReadOnly());

    auto& list = WidgetOf<QTreeWidget>(frame, "列表");
    ListView& rows = w.Find("列表").List();
    for (const char* number : {"1", "2"}) {
      rows.AppendItem();
      rows.SetCellText(rows.ItemCount() - 1, 0, number);
    }
    rows.SetCellImage(1, 2, 1);
    ASSERT_EQ(list.topLevelItemCount(), 2);
    EXPECT_EQ(list.topLevelItem(1)->text(0), "2");
    EXPECT_FALSE(list.topLevelItem(1)->icon(2).isNull());
    EXPECT_TRUE(list.topLevelItem(0)->icon(2).isNull());
    rows.Clear();
    EXPECT_EQ(list.topLevelItemCount(), 0);
    EXPECT_EQ(list.headerItem()->text(1), "选择");

    // Only the controls of the current page are shown; a program switch raises nothing.
    EXPECT_TRUE(list.isVisible());
    EXPECT_FALSE(WidgetOf<QWidget>(frame, "页面").isVisible());
    w.Find("选项卡").Tabs().SetCurrentTab(1);
    EXPECT_EQ(TabBarOf(frame, "选项卡").currentIndex(), 1);
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(WidgetOf<QWidget>(frame, "页面").isVisible());

    w.SetVisible(false);  // as the course window hides while the topic window is open
    EXPECT_FALSE(frame.isVisible());
    w.SetVisible(true);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_EQ(w.events, Events{});
  });
}

// A caption of megabytes (a paper name from a damaged settings file) shows its beginning at once;
// the model keeps it whole.
TEST(QtRuntime, ACaptionOfMegabytesShowsItsBeginning) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    std::string name;
    for (int i = 0; i < (1 << 20) / 3; ++i) name += "卷";
    for (const char* control : {"标签", "得分框"}) {
      w.Find(control).SetCaption(name);
      EXPECT_EQ(w.Find(control).Caption(), name);
    }
    const QString shown = QString(platform::Text::kReadableLength, QChar(u'卷')) + QChar(u'…');
    EXPECT_EQ(WidgetOf<QLabel>(frame, "标签").text(), shown);
    EXPECT_EQ(WidgetOf<QLineEdit>(frame, "得分框").text(), shown);
  });
}

TEST(QtRuntime, AnOptionIsChosenByTheUserOnly) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    // The window's first focus is never on an option button.
    EXPECT_EQ(qobject_cast<QRadioButton*>(QApplication::focusWidget()), nullptr);
    auto& optionA = WidgetOf<QRadioButton>(frame, "行1A");
    auto& optionB = WidgetOf<QRadioButton>(frame, "行1B");
    QTest::mouseClick(&optionA, Qt::LeftButton);
    QTest::mouseClick(&optionA, Qt::LeftButton);  // already chosen: no second answer
    EXPECT_TRUE(optionA.isChecked());
    optionB.setFocus();  // focus alone chooses nothing
    QTest::keyClick(&optionB, Qt::Key_Space);
    EXPECT_FALSE(optionA.isChecked());
    EXPECT_TRUE(optionB.isChecked());
    w.Find("行1B").SetChecked(false);  // the program unchecks: no answer
    EXPECT_FALSE(optionB.isChecked());
    QTest::mouseClick(&optionB, Qt::LeftButton);  // the focused option, unchecked, clicked again
    EXPECT_EQ(w.events, (Events{"行1A", "行1B", "行1B"}));
  });
}

TEST(QtRuntime, TheUserSwitchesToEnabledTabsOnly) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    auto& bar = TabBarOf(frame, "选项卡");
    w.Find("选项卡").Tabs().DisableTab(2);
    EXPECT_FALSE(bar.isTabEnabled(2));
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(2).center());
    EXPECT_EQ(w.Find("选项卡").Tabs().CurrentTab(), 0);
    EXPECT_EQ(bar.currentIndex(), 0);
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(w.Find("选项卡").Tabs().CurrentTab(), 1);
    EXPECT_TRUE(WidgetOf<QWidget>(frame, "页面").isVisible());
    EXPECT_EQ(w.events, Events{"tab 1"});
  });
}

// The program switches off the tab in view as a window sets itself up: the tab stays the current
// one, in the model and on screen, and the user has switched nothing.
TEST(QtRuntime, SwitchingOffTheCurrentTabRaisesNoTabChange) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    auto& bar = TabBarOf(frame, "选项卡");
    w.Find("选项卡").Tabs().DisableTab(0);
    EXPECT_FALSE(bar.isTabEnabled(0));
    EXPECT_EQ(w.Find("选项卡").Tabs().CurrentTab(), 0);
    EXPECT_EQ(bar.currentIndex(), 0);
    EXPECT_TRUE(WidgetOf<QTreeWidget>(frame, "列表").isVisible());
    EXPECT_EQ(w.events, Events{});
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.tabRect(1).center());
    EXPECT_EQ(w.events, Events{"tab 1"});
  });
}

TEST(QtRuntime, ListReportsTheUsersPicksAndPresses) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    ListView& rows = w.Find("列表").List();
    for (int row = 0; row < 3; ++row) rows.AppendItem();
    auto& list = WidgetOf<QTreeWidget>(frame, "列表");
    QCoreApplication::processEvents();  // lays the new rows out
    // Presses are reported from the list's own corner, on the rows and on the header. Inside the
    // list's 1 pixel frame stands the header, 25 pixels high, and below it the rows, 23 pixels
    // high each, room for a picture: the rows' area begins at 1,26 in the list and is 143 pixels
    // high.
    QPoint row1(80, 31);  // the middle of row 1, the second row
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(w.events, (Events{"press 81,57", "select 1"}));
    EXPECT_EQ(rows.Selection(), 1);

    w.events.clear();
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row1);
    EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "double"), 1);
    EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "select 1"), 0);

    w.events.clear();
    QPoint empty(5, 138);  // below the three rows, 5 pixels above the bottom of the rows' area
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(w.events.front(), "press 6,164");
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, empty);
    EXPECT_EQ(list.selectedItems().size(), rows.Selection() < 0 ? 0 : 1);

    w.events.clear();
    // 10 pixels right of the header's left edge, at its middle height.
    QTest::mouseClick(list.header()->viewport(), Qt::LeftButton, {}, QPoint(10, 12));
    EXPECT_EQ(w.events, Events{"press 11,13"});
  });
}

// The first mark in a list with pictures leaves every row as high as before: the rows stay where
// they are under the user's pointer.
TEST(QtRuntime, ARowKeepsItsHeightWhenMarked) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    ListView& rows = w.Find("列表").List();
    for (int row = 0; row < 3; ++row) rows.AppendItem();
    rows.SetCellText(0, 0, "1");
    auto& list = WidgetOf<QTreeWidget>(frame, "列表");
    QCoreApplication::processEvents();  // lays the new rows out
    int unmarked = list.visualItemRect(list.topLevelItem(0)).height();
    int below = list.visualItemRect(list.topLevelItem(2)).top();
    rows.SetCellImage(0, 2, 1);
    QCoreApplication::processEvents();
    ASSERT_FALSE(list.topLevelItem(0)->icon(2).isNull());
    EXPECT_EQ(list.visualItemRect(list.topLevelItem(0)).height(), unmarked);
    EXPECT_EQ(list.visualItemRect(list.topLevelItem(2)).top(), below);
  });
}

// A column defined 1 pixel wide keeps what it holds out of sight, however far the list is
// scrolled sideways.
TEST(QtRuntime, AColumnOnePixelWideShowsNothing) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    ListView& rows = w.Find("列表").List();
    rows.AppendItem();
    rows.SetCellText(0, 3, "第一课的键");
    auto& list = WidgetOf<QTreeWidget>(frame, "列表");
    EXPECT_EQ(list.topLevelItem(0)->text(3), "第一课的键");
    EXPECT_EQ(list.header()->sectionSize(3), 1);
    list.horizontalScrollBar()->setValue(list.horizontalScrollBar()->maximum());
    QRect row = list.visualItemRect(list.topLevelItem(0));
    row.setLeft(list.header()->sectionViewportPosition(3));
    QImage shown = list.viewport()->grab(row).toImage();
    QColor background = shown.pixelColor(shown.width() - 1, 0);
    int drawn = 0;
    for (int y = 0; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) drawn += shown.pixelColor(x, y) != background;
    }
    EXPECT_EQ(drawn, 0);
  });
}

// A page box nobody has looked at has no engine view; its tab shown, the box shows the page last
// written. From then on every write loads the page again, also while its tab is hidden. The
// address is written again once each load has finished: a write that follows another at once
// replaces the load still under way, as a new navigation does.
TEST(QtRuntime, EveryAddressWriteLoadsThePageAgain) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    auto& box = WidgetOf<QWidget>(frame, "页面");
    w.Find("页面").SetAddress("");
    w.Find("页面").SetAddress(TestPage());  // its tab is not the current one
    LoopUntil([] { return false; }, 300);
    EXPECT_EQ(box.findChild<QWebEngineView*>(), nullptr);
    w.Find("选项卡").Tabs().SetCurrentTab(1);
    QWebEngineView* view = EngineViewOf(frame, "页面");
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(LoopUntil([&] { return ShowsTheTestPage(box); }));

    w.Find("选项卡").Tabs().SetCurrentTab(0);
    QSignalSpy loads(view, &QWebEngineView::loadFinished);
    for (int load = 1; load <= 2; ++load) {
      w.Find("页面").SetAddress(TestPage());
      EXPECT_TRUE(LoopUntil([&] { return loads.count() == load; })) << load;
    }
    ASSERT_EQ(loads.count(), 2);
    EXPECT_TRUE(loads.at(1).at(0).toBool());
    EXPECT_EQ(view->url(), QUrl::fromLocalFile(QString::fromStdString(TestPage())));
    w.Find("页面").SetAddress("");
    EXPECT_TRUE(LoopUntil([&] { return loads.count() == 3; }));
    EXPECT_EQ(view->url(), QUrl("about:blank"));
  });
}

// Whether the page box shows one plain white area on screen, as a blank page does.
bool ShowsABlankPage(QWidget& view) {
  QPoint corner = view.mapToGlobal(QPoint(0, 0));
  QImage shown =
      view.screen()->grabWindow(0, corner.x(), corner.y(), view.width(), view.height()).toImage();
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixelColor(x, y) != Qt::white) return false;
    }
  }
  return true;
}

// A page that is not there, that the program refuses or that is far larger than any page leaves a
// blank page in place of the page shown before, not the engine's report of a failed load; the one
// too large is named on standard error.
TEST(QtRuntime, AMissingOrRefusedPageShowsABlankPage) {
  std::filesystem::path pages = Program::RunDirectory() / "resources" / "pages";
  std::filesystem::path oversized = pages / "oversized.mht";
  std::filesystem::copy_file(TestPage(), oversized,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::resize_file(oversized, (32 << 20) + 1);  // the page, then a sparse tail of zeros
  ::testing::internal::CaptureStderr();
  RunInWindow([&](RuntimeTestWindow& w, QWidget& frame) {
    w.Find("选项卡").Tabs().SetCurrentTab(1);
    auto& box = WidgetOf<QWidget>(frame, "页面");
    for (std::string address : {(pages / "missing.mht").string(), std::string(), pages.string(),
                                (pages / "page.mht.txt").string(), oversized.string()}) {
      w.Find("页面").SetAddress(TestPage());
      QWebEngineView* view = EngineViewOf(frame, "页面");
      ASSERT_NE(view, nullptr);
      EXPECT_TRUE(LoopUntil([&] { return ShowsTheTestPage(box); }));
      QSignalSpy loads(view, &QWebEngineView::loadFinished);
      w.Find("页面").SetAddress(address);
      EXPECT_TRUE(LoopUntil([&] { return loads.count() == 1; })) << address;
      LoopUntil([] { return false; }, 300);  // the failed load's report would be drawn meanwhile
      EXPECT_TRUE(LoopUntil([&] { return ShowsABlankPage(box); }, 3000)) << address;
    }
  });
  std::string said = ::testing::internal::GetCapturedStderr();
  std::filesystem::remove(oversized);
  EXPECT_NE(said.find(oversized.string() + " is not shown"), std::string::npos) << said;
}

TEST(QtRuntime, TimerStopsAtPeriodZeroAndBalloonTipPopsUp) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    w.Find("时钟").SetPeriod(10);
    EXPECT_TRUE(LoopUntil([&] { return w.events.size() == 3; }));
    LoopUntil([] { return false; }, 100);  // a queued tick would arrive meanwhile
    EXPECT_EQ(w.events, (Events{"tick", "tick", "tick"}));

    w.Find("提示").ShowTip(30, 40, "双击选取该试卷");
    auto& tip = WidgetOf<QLabel>(frame, "提示");
    EXPECT_TRUE(tip.isVisible());
    EXPECT_EQ(tip.text(), "双击选取该试卷");
    EXPECT_EQ(tip.pos(), frame.mapToGlobal(QPoint(30, 40)));
  });
}

// The engine's graphics and network services run inside the program, which starts no zygote for
// unsandboxed helpers: the engine's processes are the renderer and the zygote it was forked from.
TEST(QtRuntime, PageBoxesShareOneRendererProcess) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    w.Find("选项卡").Tabs().SetCurrentTab(1);
    std::vector<QWebEngineView*> views;
    for (const char* box : {"页面", "页面2"}) {
      w.Find(box).SetAddress(TestPage());
      views.push_back(EngineViewOf(frame, box));
      ASSERT_NE(views.back(), nullptr) << box;
    }
    EXPECT_TRUE(LoopUntil([&] {
      return views[0]->page()->renderProcessPid() > 0 && views[1]->page()->renderProcessPid() > 0;
    }));
    EXPECT_EQ(views[0]->page()->renderProcessPid(), views[1]->page()->renderProcessPid());
    std::istringstream helpers(ProcessTree::DescendantsText(getpid()));
    for (int pid; helpers >> pid;) {
      std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline");
      std::string command((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
      EXPECT_EQ(command.find("--no-zygote-sandbox"), std::string::npos) << command;
    }
  });
}

// Sizes the program writes reach the frame without coming back; the user's reach the model.
TEST(QtRuntime, WindowSizesGoBothWaysWithoutEchoes) {
  RunInWindow([](RuntimeTestWindow& w, QWidget& frame) {
    w.SetWidth(600);
    w.SetHeight(300);
    EXPECT_TRUE(LoopUntil([&] { return frame.size() == QSize(600, 300); }));
    LoopUntil([] { return false; }, 200);  // an echo would arrive meanwhile
    EXPECT_EQ(frame.size(), QSize(600, 300));
    EXPECT_EQ(w.events, (Events{"size 600", "size 600"}));
    EXPECT_EQ(w.Height(), 300);
    frame.resize(500, 400);  // as the window manager does for the user
    EXPECT_TRUE(LoopUntil([&] { return w.Width() == 500; }));
    EXPECT_EQ(w.Height(), 400);
    EXPECT_EQ(w.events, (Events{"size 600", "size 600", "size 500"}));
  });
}

TEST(QtRuntime, MessageBoxAnswersYesOrNo) {
  for (auto [button, answer] : {std::pair{QMessageBox::Yes, 5}, std::pair{QMessageBox::No, 7}}) {
    QTimer::singleShot(0, [button] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->icon(), QMessageBox::Question);
      EXPECT_EQ(box->windowTitle(), "结束测试");
      box->button(button)->click();
    });
    EXPECT_EQ(Dialog::MessageBox("是否结束当前测试？", Dialog::kYesNoQuestion, "结束测试"), answer);
  }
}

TEST(QtRuntime, AWarningHasAnOkButtonAndAWarningIcon) {
  bool shown = false;
  QTimer::singleShot(0, [&shown] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(box, nullptr);
    shown = true;
    EXPECT_EQ(box->icon(), QMessageBox::Warning);
    EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    box->button(QMessageBox::Ok)->click();
  });
  EXPECT_NE(
      Dialog::MessageBox("数据库/data.mdb：找不到这个文件", Dialog::kOkWarning, "无法打开数据库"),
      Dialog::kYes);
  EXPECT_TRUE(shown);
}

TEST(QtRuntime, TheFramesCloseButtonStandsForTheWindowsOwn) {
  Events events;
  RunInWindow([&](RuntimeTestWindow& w, QWidget& frame) {
    frame.close();
    events = w.events;
    EXPECT_TRUE(w.Destroyed());
    EXPECT_FALSE(frame.isVisible());
  });
  EXPECT_EQ(events, Events{"close"});
  EXPECT_EQ(Window::OpenInstance<RuntimeTestWindow>(), nullptr);
}

// A module loads on first use; one that cannot be loaded leaves its service undone, said once on
// standard error.
TEST(QtRuntime, AModuleServesFromItsFirstUse) {
  ProgramModule<SoundOutput> sounds(kSoundsModule, kSoundsModuleEntry);
  ProgramModule<PageEngine> missing("quorvane_missing.so", kPagesModuleEntry);
  EXPECT_NE(sounds.Get(), nullptr);  // where there is no sound server, Qt's audio says so
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(missing.Get(), nullptr);
  std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  EXPECT_NE(said.find("quorvane_missing.so"), std::string::npos) << said;
}

// Ends the program from inside a window with a loaded page; the exit code comes out and the
// browser engine's helper processes end with the program.
TEST(QtRuntimeDeathTest, EndProgramEndsWithItsCodeAndTakesThePageHelpersAlong) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The dying child is a fresh run of this program: it finds the list by a fixed name.
  std::filesystem::path helperList = Program::RunDirectory() / "page_helpers.txt";
  EXPECT_EXIT(RunInWindow([&](RuntimeTestWindow& w, QWidget& frame) {
                w.Find("页面2").SetAddress(TestPage());
                LoopUntil([&] { return ShowsTheTestPage(WidgetOf<QWidget>(frame, "页面2")); });
                std::ofstream(helperList) << ProcessTree::DescendantsText(getpid());
                Program::End(3);
              }),
              ::testing::ExitedWithCode(3), "");
  std::ifstream listed(helperList);
  std::vector<int> helpers;
  for (int pid; listed >> pid;) helpers.push_back(pid);
  std::filesystem::remove(helperList);
  EXPECT_FALSE(helpers.empty()) << "the page box started the browser engine's helpers";
  for (int pid : helpers) EXPECT_TRUE(ProcessTree::WaitUntilGone(pid)) << pid;
}

}  // namespace
}  // namespace platform

int main(int argc, char** argv) {
  platform::QtRuntime runtime(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
