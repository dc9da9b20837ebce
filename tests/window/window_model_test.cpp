/*
 * Tests the headless window model. A scene queued with runtime.AddScene runs against the next
 * window that Window::Load opens, and Load blocks until that window is destroyed, so each test
 * acts as the user from inside a scene. The runtime's Click, Choose, SwitchTab and list calls
 * raise the bound handlers, which ModelTestWindow logs as strings for comparison afterwards.
 * Faults go to a callback that fills the fixture's faults list; the destructor requires it to be
 * empty, so tests that provoke faults check the list and then clear it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/headless/headless_runtime.h"
#include "platform/window/program.h"
#include "platform/window/window.h"
#include "temporary_folder.h"

namespace platform {
namespace {

// Records every event that reaches a handler, as "control:event".
class ModelTestWindow : public Window {
 public:
  // Every handler is bound in the constructor, before the window opens, so even Created is logged;
  // each loop name is captured by value into its own handler.
  ModelTestWindow() : Window("model_test") {
    Bind(Event::Created, [this] { events.push_back("created"); });
    Bind(Event::SizeChanged, [this] { events.push_back("size"); });
    for (const char* name : {"按钮", "隐藏按钮", "第二页按钮"}) {
      Bind(name, Event::Clicked, [this, name] { events.push_back(std::string(name) + ":click"); });
    }
    // Logging both before and after Destroy shows that a handler keeps running to its end once its
    // window is destroyed.
    Bind("关闭按钮", Event::Clicked, [this] {
      events.push_back("关闭按钮:click");
      Destroy();
      events.push_back("after destroy");
    });
    for (const char* name : {"行1A", "行1B", "行2A"}) {
      Bind(name, Event::OptionChosen, [this, name] { events.push_back(std::string(name)); });
    }
    Bind("选项卡", Event::TabChanged,
         [this] { events.push_back("tab " + std::to_string(Find("选项卡").Tabs().CurrentTab())); });
    Bind("列表", Event::SelectionChanged,
         [this] { events.push_back("select " + std::to_string(Find("列表").List().Selection())); });
    Bind("列表", Event::DoubleClicked, [this] { events.push_back("double"); });
    Bind("列表", Event::MousePressed, [this](int x, int y, int) {
      events.push_back("press " + std::to_string(x) + "," + std::to_string(y));
    });
    Bind("时钟", Event::Tick, [this] { events.push_back("tick"); });
  }
  std::vector<std::string> events;
};

class PlainTestWindow : public Window {
 public:
  PlainTestWindow() : Window("plain_test") {}
};

class WindowModel : public ::testing::Test {
 protected:
  // Opens a model window modally; `act` runs inside it as the user, then the window is closed.
  std::vector<std::string> RunInWindow(const std::function<void(ModelTestWindow&)>& act) {
    // events is copied inside the scene, before Load returns and while the window still exists.
    std::vector<std::string> events;
    runtime.AddScene([&](Window& window) {
      auto& model = static_cast<ModelTestWindow&>(window);
      act(model);
      events = model.events;
    });
    Window::Load<ModelTestWindow>();
    return events;
  }

  // Faults the runtime reported; a test that provokes some checks and clears them.
  std::vector<std::string> faults;
  // gtest streams the message only when the expectation fails, so faults.front() is reached only
  // when the list is non-empty.
  ~WindowModel() override { EXPECT_TRUE(faults.empty()) << faults.front(); }

  // programFolder is declared before runtime, so the folder exists when the runtime is built from
  // its path; faults is declared earlier still, so it outlives the callback that writes to it.
  const quorvane::TemporaryFolder programFolder{"window"};
  HeadlessRuntime runtime{programFolder.Path(), TEST_RESOURCES,
                          [this](const std::string& fault) { faults.push_back(fault); }};
};

using Events = std::vector<std::string>;

TEST_F(WindowModel, ControlsStartAtTheirDefinition) {
  RunInWindow([](ModelTestWindow& w) {
    EXPECT_EQ(w.Width(), 400);
    EXPECT_EQ(w.Find("标签").Caption(), "初始");
    EXPECT_FALSE(w.Find("隐藏组").Visible());
    EXPECT_EQ(w.Find("时钟").Period(), 0);
    EXPECT_EQ(w.Find("列表").List().ItemCount(), 0);
    // The second member of a ControlRef is the control's index in the window's definition.
    EXPECT_EQ(w.Find("列表").Ref(), (ControlRef{7, w.Definition().IndexOf("列表")}));
  });
}

// A hidden group box and a tab page that is not current both hide their children from the user.
// The two clicks before the tab switch and the click after SetVisible(false) raise nothing.
TEST_F(WindowModel, UserReachesOnlyWhatIsSeen) {
  Events events = RunInWindow([&](ModelTestWindow& w) {
    runtime.Click(w, "按钮");
    runtime.Click(w, "隐藏按钮");    // inside a hidden group box
    runtime.Click(w, "第二页按钮");  // on a tab page not shown
    runtime.SwitchTab(w, "选项卡", 1);
    runtime.Click(w, "第二页按钮");
    w.Find("按钮").SetVisible(false);
    runtime.Click(w, "按钮");
  });
  EXPECT_EQ(events, (Events{"created", "按钮:click", "tab 1", "第二页按钮:click"}));
}

// Only a user switch raises TabChanged, and only to an existing, enabled tab other than the
// current one. SetCurrentTab from the program never raises it and can still select a disabled tab.
TEST_F(WindowModel, TabChangedOnlyForTheUsersSwitchToAnEnabledOtherTab) {
  Events events = RunInWindow([&](ModelTestWindow& w) {
    w.Find("选项卡").Tabs().SetCurrentTab(2);  // program write: no event
    runtime.SwitchTab(w, "选项卡", 2);         // already current
    w.Find("选项卡").Tabs().DisableTab(0);
    runtime.SwitchTab(w, "选项卡", 0);  // switched off
    runtime.SwitchTab(w, "选项卡", 1);
    runtime.SwitchTab(w, "选项卡", 5);         // no such tab
    w.Find("选项卡").Tabs().SetCurrentTab(0);  // the program still reaches a disabled tab
    EXPECT_EQ(w.Find("选项卡").Tabs().CurrentTab(), 0);
  });
  EXPECT_EQ(events, (Events{"created", "tab 1"}));
}

// Choosing 行1B unchecks 行1A, so the two share a row, while 行2A keeps its own choice. OptionChosen
// fires only when the user chooses an unchecked option; after a program uncheck, the next choice
// counts again.
TEST_F(WindowModel, AnOptionRecordsWhenTheUserChoosesItUnchecked) {
  Events events = RunInWindow([&](ModelTestWindow& w) {
    runtime.Choose(w, "行1A");
    runtime.Choose(w, "行1A");  // already chosen: nothing new
    runtime.Choose(w, "行2A");  // another row keeps row 1's choice
    runtime.Choose(w, "行1B");
    EXPECT_FALSE(w.Find("行1A").Checked());
    EXPECT_TRUE(w.Find("行2A").Checked());
    w.Find("行1B").SetChecked(false);  // the program unchecks: no answer
    runtime.Choose(w, "行1B");         // chosen again after that: a new answer
  });
  EXPECT_EQ(events, (Events{"created", "行1A", "行2A", "行1B", "行1B"}));
}

// Writes to rows that do not exist are dropped, and reads outside the rows or the three columns
// give an empty string. Images default to -1. A double-click on row 0 first selects it, logging
// select 0 before double. Clear also resets the selection to -1.
TEST_F(WindowModel, ListViewCellsRowsAndSelection) {
  Events events = RunInWindow([&](ModelTestWindow& w) {
    ListView& list = w.Find("列表").List();
    EXPECT_EQ(list.GetCellText(0, 0), "");
    list.SetCellText(0, 0, "x");  // no row yet: nothing changes
    list.AppendItem();
    list.AppendItem();
    list.SetCellText(list.ItemCount() - 1, 0, "2");
    list.SetCellText(1, 3, "beyond the columns");
    list.SetCellImage(1, 2, 1);
    for (int row : {-1, 2, 99}) EXPECT_EQ(list.GetCellText(row, 0), "") << row;
    EXPECT_EQ(list.GetCellText(1, 0), "2");
    EXPECT_EQ(list.GetCellText(1, 3), "");
    EXPECT_EQ(list.CellImage(1, 2), 1);
    EXPECT_EQ(list.CellImage(0, 2), -1);
    EXPECT_EQ(list.Selection(), -1);
    runtime.SelectRow(w, "列表", 1);
    runtime.SelectRow(w, "列表", 1);  // same row: no second event
    runtime.DoubleClickRow(w, "列表", 0);
    runtime.MousePress(w, "列表", 5, 6);
    list.Clear();
    EXPECT_EQ(list.ItemCount(), 0);
    EXPECT_EQ(list.Selection(), -1);
    EXPECT_EQ(w.Find("列表").Definition().columns.size(), 3u);
  });
  EXPECT_EQ(events, (Events{"created", "select 1", "select 0", "double", "press 5,6"}));
}

// SetLeft and SetTop log nothing here. SetWidth and SetHeight each log one size event even when
// the value is unchanged: 400 is the starting width.
TEST_F(WindowModel, EverySizeWriteRaisesSizeChanged) {
  Events events = RunInWindow([](ModelTestWindow& w) {
    w.SetLeft(0);
    w.SetTop(0);
    w.SetWidth(400);  // the same width still counts
    w.SetHeight(200);
    EXPECT_EQ(w.Height(), 200);
  });
  EXPECT_EQ(events, (Events{"created", "size", "size"}));
}

TEST_F(WindowModel, LabelsKeepTheirCaptionsByteForByte) {
  RunInWindow([](ModelTestWindow& w) {
    // The explicit length keeps the zero byte, which a constructor from a C string would stop at,
    // so the caption must hold the bytes past it.
    const std::string bytes("\xff\x00第1题：", 11);
    w.Find("标签").SetCaption(bytes);
    EXPECT_EQ(w.Find("标签").Caption(), bytes);
  });
}

// Load nests: the inner scene runs while the outer Load is still blocked. The outer window takes
// no input meanwhile, so its log keeps only created. Each Load returns only after its own window
// is destroyed, which gives the order checked at the end.
TEST_F(WindowModel, LoadReturnsOnlyOnceTheWindowIsDestroyed) {
  std::vector<std::string> log;
  runtime.AddScene([&](Window& outer) {
    log.push_back("outer open");
    EXPECT_EQ(Window::OpenInstance<ModelTestWindow>(), &outer);
    runtime.AddScene([&](Window& inner) {
      log.push_back("inner open");
      runtime.Click(outer, "按钮");  // the window below receives no input
      EXPECT_TRUE(static_cast<ModelTestWindow&>(outer).events.size() == 1);
      runtime.Click(inner, "关闭按钮");
      EXPECT_TRUE(inner.Destroyed());
      EXPECT_EQ(static_cast<ModelTestWindow&>(inner).events.back(), "after destroy");
    });
    Window::Load<ModelTestWindow>();
    log.push_back("inner returned");
  });
  Window::Load<ModelTestWindow>();
  log.push_back("outer returned");
  EXPECT_EQ(log, (Events{"outer open", "inner open", "inner returned", "outer returned"}));
  EXPECT_EQ(Window::OpenInstance<ModelTestWindow>(), nullptr);
}

// Nothing carries over between openings: the next Load builds the window anew from its definition.
TEST_F(WindowModel, EachOpeningStartsFromTheDefinition) {
  RunInWindow([](ModelTestWindow& w) {
    w.Find("标签").SetCaption("changed");
    w.Find("列表").List().AppendItem();
  });
  RunInWindow([](ModelTestWindow& w) {
    EXPECT_EQ(w.Find("标签").Caption(), "初始");
    EXPECT_EQ(w.Find("列表").List().ItemCount(), 0);
  });
}

// On ModelTestWindow, closing the frame acts as a click on 关闭按钮, whose handler destroys the
// window. PlainTestWindow binds nothing and is destroyed by the close itself.
TEST_F(WindowModel, ClosingTheFrameUsesTheCloseButtonOrDestroys) {
  Events events = RunInWindow([&](ModelTestWindow& w) { runtime.Close(w); });
  EXPECT_EQ(events, (Events{"created", "关闭按钮:click", "after destroy"}));

  bool destroyed = false;
  runtime.AddScene([&](Window& w) {
    runtime.Close(w);
    destroyed = w.Destroyed();
  });
  Window::Load<PlainTestWindow>();
  EXPECT_TRUE(destroyed);
}

// With a 1000 ms period, 2500 ms of clock gives ticks at 1000 and 2000, two in all. SetPeriod(0)
// stops the timer before the next 5000 ms.
TEST_F(WindowModel, TimersTickByPeriodAndStopAtOnce) {
  Events events = RunInWindow([&](ModelTestWindow& w) {
    Control& clock = w.Find("时钟");
    runtime.AdvanceClock(5000);  // period 0: no ticks
    clock.SetPeriod(1000);
    runtime.AdvanceClock(2500);
    clock.SetPeriod(0);
    runtime.AdvanceClock(5000);
  });
  EXPECT_EQ(events, (Events{"created", "tick", "tick"}));
}

// The handler stops the timer on its second tick, so none of the further ticks that 10000 ms would
// bring are delivered. Restarting the timer and then destroying the window adds none.
TEST_F(WindowModel, ATickHandlerThatStopsItsTimerGetsNoQueuedTick) {
  int ticks = 0;
  runtime.AddScene([&](Window& w) {
    Control& clock = w.Find("时钟");
    w.Bind("时钟", Event::Tick, [&] {
      if (++ticks == 2) clock.SetPeriod(0);
    });
    clock.SetPeriod(1000);
    runtime.AdvanceClock(10000);
    clock.SetPeriod(1000);
    w.Destroy();  // a destroyed window's timer is stopped
    runtime.AdvanceClock(10000);
  });
  Window::Load<ModelTestWindow>();
  EXPECT_EQ(ticks, 2);
}

// Find with an unknown name, and At with an unknown window number or an index past the definition,
// each report one fault. They return a control with an empty name; writes to it do nothing
// further, and SetPeriod on it starts no timer.
TEST_F(WindowModel, UnknownNamesAndReferencesGiveAStandIn) {
  RunInWindow([&](ModelTestWindow& w) {
    w.Find("没有这个控件").SetCaption("x");
    w.Find("没有这个时钟").SetPeriod(1000);  // reaches no runtime and no real control
    runtime.AdvanceClock(2000);
    EXPECT_EQ(w.At(ControlRef{99, 0}).Name(), "");
    EXPECT_EQ(w.At(ControlRef{7, 1000}).Name(), "");
    EXPECT_EQ(w.At(w.Find("标签").Ref()).Name(), "标签");
  });
  EXPECT_EQ(faults, (Events{"window ModelTest has no control 没有这个控件",
                            "window ModelTest has no control 没有这个时钟",
                            "window ModelTest has no control 99:0",
                            "window ModelTest has no control 7:1000"}));
  faults.clear();
}

// A queued scene that never runs is reported when the scene that queued it ends, or when its
// runtime is destroyed. The second runtime lives only in the inner block, and InstallRuntime then
// puts the fixture's runtime back for later calls.
TEST_F(WindowModel, AScenePreparedForAWindowThatNeverOpensIsAFault) {
  RunInWindow([&](ModelTestWindow&) {
    runtime.AddScene([](Window&) {});  // no window opens from this scene
  });
  Events leftOver;
  {
    HeadlessRuntime ending(programFolder.Path(), TEST_RESOURCES,
                           [&](const std::string& fault) { leftOver.push_back(fault); });
    ending.AddScene([](Window&) {});  // nor before this runtime ends
  }
  InstallRuntime(&runtime);
  EXPECT_EQ(faults, (Events{"1 prepared scene(s) never ran when the scene of window ModelTest "
                            "ended: the window they were for never opened"}));
  EXPECT_EQ(leftOver, (Events{"1 prepared scene(s) never ran when the test ended: the window "
                              "they were for never opened"}));
  faults.clear();
}

TEST_F(WindowModel, AWindowThatOpensWithoutASceneIsAFault) {
  Window::Load<PlainTestWindow>();
  EXPECT_EQ(faults, (Events{"window PlainTest opened, but no scene was prepared for it"}));
  faults.clear();
}

// AnswerNextMessageBox answers only the next box, so the second box finds no queued answer and
// does not get yes. Both boxes are recorded with their text and style.
TEST_F(WindowModel, MessageBoxesAnswerFromTheQueueAndDefaultToNo) {
  runtime.AnswerNextMessageBox(Dialog::kYes);
  EXPECT_EQ(Dialog::MessageBox("结束测试？", Dialog::kYesNoQuestion, "提示"), Dialog::kYes);
  EXPECT_NE(Dialog::MessageBox("再问一次", Dialog::kYesNoQuestion, "提示"), Dialog::kYes);
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  EXPECT_EQ(runtime.MessageBoxes()[0].text, "结束测试？");
  EXPECT_EQ(runtime.MessageBoxes()[0].style, 0x24);
}

// Run executes the body under the runtime and returns the code passed to Program::End; the
// registered exit callback runs exactly once.
TEST_F(WindowModel, ProgramEndRunsTheExitRoutineOnceAndCarriesTheCode) {
  int exits = 0;
  int code = runtime.Run([&] {
    Program::RegisterExitCallback([&] { ++exits; });
    Program::End(3);
  });
  EXPECT_EQ(code, 3);
  EXPECT_EQ(exits, 1);
}

}  // namespace
}  // namespace platform
