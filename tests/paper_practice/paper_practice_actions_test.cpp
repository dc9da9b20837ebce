/*
 * Tests the paper practice window's actions. They cover the content tabs and the view state each
 * tab sets, and choosing a paper from the list, including how it is remembered in setting.ini.
 * They also cover page steps in each half, the timed test with its clock, scoring and pass mark,
 * and clearing answers. Every test arranges settings and the database before InPaperWindow opens
 * the window. Inside, runtime drives the controls and answers message boxes. After the window
 * closes, the database or the settings file is read back.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "paper_window_fixture.h"
#include "platform/window/program.h"
#include "system_gbk.h"

namespace quorvane {
namespace {

using PaperPracticeActionsTest = PaperWindowFixture;

TEST_F(PaperPracticeActionsTest, ContentTabsFollowTheirStateTable) {
  ChoosePaperOne();
  struct Step {
    int tab;
    // The practiceState.viewState expected right after the switch.
    ViewState state;
    std::size_t listed;  // questions in the list after the switch
    // The clear button is expected on tab 0 only.
    bool clearButtonShown;
  } steps[] = {
      {1, ViewState::AnalysisLoaded, 75, false},
      {0, ViewState::QuestionsLoaded, 75, true},
      {2, ViewState::AfternoonQuestionsLoaded, 5, false},
      {3, ViewState::AfternoonAnalysisLoaded, 5, false},
      {4, ViewState::AfternoonAnalysisLoaded, 5, false},
      {3, ViewState::AnalysisLoaded, 5, false},   // entering tab 3 again: state 1, nothing loaded
      {0, ViewState::QuestionsLoaded, 75, true},  // tab 0 still takes the morning half back
      {2, ViewState::AfternoonQuestionsLoaded, 5, false},
      {0, ViewState::QuestionsLoaded, 75, true},
  };
  // Each step checks right after its own switch, so the order of the table matters: tab 4 keeps
  // state 3, and the later entry to tab 3 keeps the afternoon's 5 rows listed.
  InPaperWindow([&](Window& paper) {
    for (const Step& step : steps) {
      runtime.SwitchTab(paper, "真题测试的选择夹框", step.tab);
      EXPECT_EQ(practiceState.viewState, step.state) << "tab " << step.tab;
      EXPECT_EQ(Column(paper, "题目列表框", 0).size(), step.listed) << "tab " << step.tab;
      EXPECT_EQ(paper.Find("清除作答按钮").Visible(), step.clearButtonShown) << "tab " << step.tab;
    }
    // The web views keep the pages the earlier tabs loaded, all from the paper's folder f1.
    EXPECT_EQ(paper.Find("web上答").Address(), Page("f1/1a.mht"));
    EXPECT_EQ(paper.Find("web下").Address(), Page("f1/101.mht"));
    EXPECT_EQ(paper.Find("web下答").Address(), Page("f1/101a.mht"));
    EXPECT_EQ(paper.Find("web大纲").Address(), Page("dg.mht"));
    // Visiting the afternoon tabs does not move examHalf.
    EXPECT_EQ(practiceState.examHalf, "上午");
    // Outside a test the answer sheet hidden by the afternoon tabs stays hidden.
    EXPECT_FALSE(paper.Find("答题区选择区").Visible());
  });
}

TEST_F(PaperPracticeActionsTest, AnswersDuringATestGoToTheMorningQuestionsWhateverTheTabsDid) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    // The sequence ends on tab 0, but the check applies whatever tabs were visited during a test.
    for (int tab : {2, 3, 4, 3, 0}) runtime.SwitchTab(paper, "真题测试的选择夹框", tab);
    EXPECT_EQ(practiceState.examHalf, "上午");
    runtime.Choose(paper, "选择题区1选项2");  // question 1 is B
    EXPECT_EQ(paper.Find("题目列表框").List().GetCellText(0, 1), "B");
  });
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "1"), (Texts{"B", "答对"}));
}

TEST_F(PaperPracticeActionsTest, ChoosingAPaperRemembersItUnderItsTypeAndLoadsIt) {
  WriteSetting("类型", "mbiao");
  // With type mbiao, the paper list shows the mbiao table's rows of folder and paper name.
  TestDatabase(DatabaseFile()).Execute("INSERT INTO mbiao VALUES ('f1', '卷一')");
  InPaperWindow([&](Window& paper) {
    EXPECT_EQ(Column(paper, "题目列表框", 0).size(), 0u);
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    runtime.DoubleClickRow(paper, "试卷列表框", -1);  // nothing selected: nothing happens
    EXPECT_EQ(Column(paper, "题目列表框", 0).size(), 0u);
    // Row 1 here is 卷一 in folder f1. Loading it turns to tab 1 and reads the paper's two stored
    // answers as 2/75.
    runtime.DoubleClickRow(paper, "试卷列表框", 1);
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷一");
    EXPECT_EQ(Column(paper, "题目列表框", 0).size(), 75u);
    EXPECT_EQ(paper.Find("web").Address(), Page("f1/1.mht"));
    EXPECT_EQ(paper.Find("真题测试选择夹").Tabs().CurrentTab(), 1);
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "2/75");
  });
  const auto settings = programDirectory / "setting/setting.ini";
  // The remembered keys take the m suffix of type mbiao, and the unsuffixed key stays empty.
  EXPECT_EQ(platform::Settings::Read(settings, "试卷类型", "试卷名称m"), "卷一");
  EXPECT_EQ(platform::Settings::Read(settings, "试卷类型", "试卷文本夹号m"), "f1");
  EXPECT_EQ(platform::Settings::Read(settings, "试卷类型", "试卷名称"), "");
}

// A paper whose name GBK cannot hold still loads, but is not remembered: both keys keep the paper
// remembered before, and setting.ini stays the GBK file it was, byte for byte.
TEST_F(PaperPracticeActionsTest, APaperNamedOutsideGbkLoadsAndLeavesTheSettingsAsTheyWere) {
  WriteSetting("类型", "mbiao");
  WriteSetting("试卷名称m", "模拟一");
  WriteSetting("试卷文本夹号m", "m1");
  // The paper name holds a character outside GBK, and its table is a copy of 卷一's, so it loads
  // like 卷一.
  TestDatabase(DatabaseFile())
      .Execute(
          "INSERT INTO mbiao VALUES ('f9', '卷😀');"
          "CREATE TABLE \"卷😀\" AS SELECT * FROM 卷一;");
  const auto settings = programDirectory / "setting/setting.ini";
  // The raw bytes are kept for a byte-for-byte comparison after the window closes.
  const std::string before = FileBytes(settings);
  // Capturing stderr across the whole window catches the report whenever it is written.
  testing::internal::CaptureStderr();
  InPaperWindow([&](Window& paper) {
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    runtime.DoubleClickRow(paper, "试卷列表框", 1);
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷😀");
    EXPECT_EQ(Column(paper, "题目列表框", 0).size(), 75u);
    EXPECT_EQ(paper.Find("web").Address(), Page("f9/1.mht"));
  });
  EXPECT_NE(testing::internal::GetCapturedStderr().find("quorvane: 无法记住试卷: "),
            std::string::npos);
  EXPECT_EQ(FileBytes(settings), before);
  // The file still decodes as system GBK, so no UTF-8 text was written into it.
  EXPECT_TRUE(SystemGbkToUtf8(FileBytes(settings)));
  EXPECT_EQ(platform::Settings::Read(settings, "试卷类型", "试卷名称m"), "模拟一");
  EXPECT_EQ(platform::Settings::Read(settings, "试卷类型", "试卷文本夹号m"), "m1");
}

TEST_F(PaperPracticeActionsTest, ChoosingAPaperDuringATestAsksFirst) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    // With no answer queued, the question is answered No, and the test and paper stay as they
    // were.
    runtime.DoubleClickRow(paper, "试卷列表框", 1);  // answered No: the test goes on
    EXPECT_TRUE(paper.Find("结束交卷按钮").Visible());
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷一");
    // Queues Yes for the next message box only.
    runtime.AnswerNextMessageBox(platform::Dialog::kYes);
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    // Row 1 in this list is 卷二.
    runtime.DoubleClickRow(paper, "试卷列表框", 1);
    EXPECT_FALSE(paper.Find("结束交卷按钮").Visible());
    // A period of 0 means the test clock is stopped, and the score is cleared with it.
    EXPECT_EQ(paper.Find("答题时间时钟").Period(), 0);
    EXPECT_EQ(paper.Find("答题得分显示框").Caption(), "");
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷二");
  });
  // Only the first box, the question before ending the test, has its text and title checked.
  ASSERT_EQ(runtime.MessageBoxes().size(), 3u);  // the third: 卷二 has no question table
  EXPECT_EQ(runtime.MessageBoxes()[0].text, "是否结束当前测试？");
  EXPECT_EQ(runtime.MessageBoxes()[0].title, "结束测试");
}

TEST_F(PaperPracticeActionsTest, PressingThePaperListShowsTheTipBesideThePointer) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    // The expected tip position is the main container's corner offset by 40 and 150.
    runtime.MousePress(paper, "试卷列表框", 10, 20);
    const platform::BalloonText& tip = paper.Find("气球提示框1").LastTip();
    EXPECT_EQ(tip.text, "双击选取该试卷");
    EXPECT_EQ(tip.x, paper.Find("主容器").Left() + 40);
    EXPECT_EQ(tip.y, paper.Find("主容器").Top() + 150);
  });
}

TEST_F(PaperPracticeActionsTest, PageStepsMoveByQuestionInTheMorningAndByPageIdInTheAfternoon) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    // The caption of 题号页面是否变化标记号标签 names the first question of the page in the morning and the
    // page id in the afternoon.
    auto page = [&] { return paper.Find("题号页面是否变化标记号标签").Caption(); };
    struct Step {
      const char* button;
      std::string page;
    } morning[] = {
        {"上一大题按钮", "1"}, {"上一大题按钮1", "6"}, {"上一大题按钮1", "9"},
        {"上一大题按钮", "6"}, {"上一大题按钮", "1"},  {"上一大题按钮1", "6"},
    };
    for (const Step& step : morning) {
      runtime.Click(paper, step.button);
      EXPECT_EQ(page(), step.page) << step.button;
    }
    EXPECT_EQ(paper.Find("web").Address(), Page("f1/6.mht"));
    EXPECT_EQ(paper.Find("web上答").Address(), Page("f1/6a.mht"));
    // Twenty forward steps are more than the morning's pages, so the step is refused at the end.
    for (int step = 0; step < 20; ++step) runtime.Click(paper, "上一大题按钮1");
    EXPECT_EQ(page(), "74");  // the last page holds 74 and 75: no step beyond it

    runtime.SwitchTab(paper, "真题测试的选择夹框", 1);
    // On the analysis tab both buttons do nothing.
    runtime.Click(paper, "上一大题按钮");  // the analysis tab: no step
    EXPECT_EQ(page(), "74");

    runtime.SwitchTab(paper, "真题测试的选择夹框", 2);
    // The afternoon pages are 101 to 105. A forward step on 105 stays put, and a back step still
    // works.
    Step afternoon[] = {{"上一大题按钮", "101"},  {"上一大题按钮1", "102"},
                        {"上一大题按钮1", "103"}, {"上一大题按钮1", "104"},
                        {"上一大题按钮1", "105"}, {"上一大题按钮1", "105"},
                        {"上一大题按钮", "104"}};
    for (const Step& step : afternoon) {
      runtime.Click(paper, step.button);
      EXPECT_EQ(page(), step.page) << step.button;
    }
    EXPECT_EQ(paper.Find("web下").Address(), Page("f1/104.mht"));
    EXPECT_EQ(paper.Find("web下答").Address(), Page("f1/104a.mht"));
  });
}

TEST_F(PaperPracticeActionsTest, ATimedTestCountsTheClockAndScoresTheStoredVerdicts) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    EXPECT_FALSE(paper.Find("开始测试按钮").Visible());
    EXPECT_EQ(paper.Find("答题提示标签").Caption(),
              "点击【结束交卷】按钮结束答题并交卷自动计算得分");
    // AdvanceClock counts milliseconds: 125 000 ms is 2 minutes 5 seconds, shown as 02:05:00.
    runtime.AdvanceClock(125'000);
    EXPECT_EQ(paper.Find("时间显示标签").Caption(), "02:05:00");
    runtime.Choose(paper, "选择题区1选项2");  // question 1 is B: right
    runtime.Click(paper, "结束交卷按钮");
    // The score is 2, from question 1 just answered plus question 2, right before the test. The
    // count of 3 adds question 1 to the two answers already stored.
    EXPECT_EQ(paper.Find("答题得分显示框").Caption(), "2");  // question 2 was right before
    EXPECT_EQ(paper.Find("答题数量显示框").Caption(), "3");
    EXPECT_EQ(paper.Find("答题用时显示框").Caption(), "02:05:00");
    // 不及格 because 2 is below the pass mark of 45.
    EXPECT_EQ(paper.Find("作答情况显示框").Caption(), "不及格");
    // Ending the test turns 功能选择夹 to tab 1.
    EXPECT_EQ(paper.Find("功能选择夹").Tabs().CurrentTab(), 1);
    runtime.AdvanceClock(5'000);
    EXPECT_EQ(paper.Find("时间显示标签").Caption(), "02:05:00");  // stopped
  });
}

TEST_F(PaperPracticeActionsTest, ATestIsScoredOnTheMorningHalfCountedAfresh) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    runtime.Choose(paper, "选择题区1选项2");  // question 1 is B: right
    runtime.SwitchTab(paper, "真题测试的选择夹框", 2);
    // Answered meanwhile, and not counted by the progress yet.
    TestDatabase(DatabaseFile()).Execute("UPDATE 卷一 SET ni = 'C' WHERE bianhao = '10'");
    runtime.Click(paper, "结束交卷按钮");
    EXPECT_EQ(paper.Find("答题得分显示框").Caption(), "2");
    EXPECT_EQ(paper.Find("答题数量显示框").Caption(), "4");
  });
}

TEST_F(PaperPracticeActionsTest, TheTimeLimitEndsATestWithoutAResult) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    // 5 401 seconds is 90 minutes 1 second, and the test still runs. One more second ends it with
    // no score shown and the clock stopped.
    runtime.AdvanceClock(5401'000);
    EXPECT_EQ(paper.Find("时间显示标签").Caption(), "90:01:00");
    EXPECT_TRUE(paper.Find("结束交卷按钮").Visible());
    runtime.AdvanceClock(1'000);
    EXPECT_FALSE(paper.Find("结束交卷按钮").Visible());
    EXPECT_TRUE(paper.Find("开始测试按钮").Visible());
    EXPECT_EQ(paper.Find("答题得分显示框").Caption(), "");
    EXPECT_EQ(paper.Find("时间显示标签").Caption(), "90:01:00");
  });
}

TEST_F(PaperPracticeActionsTest, FortyFiveRightAnswersPass) {
  ChoosePaperOne();
  // Only the first 44 or the first 45 morning questions are marked 答对, the rest blank. This checks
  // both sides of the pass mark.
  for (int right : {44, 45}) {
    TestDatabase(DatabaseFile())
        .Execute("UPDATE 卷一 SET duicuo = CASE WHEN CAST(bianhao AS INTEGER) <= " +
                 std::to_string(right) + " THEN '答对' ELSE '' END WHERE biaoshi = '上午'");
    InPaperWindow([&](Window& paper) {
      runtime.Click(paper, "开始测试按钮");
      runtime.Click(paper, "结束交卷按钮");
      EXPECT_EQ(paper.Find("答题得分显示框").Caption(), std::to_string(right));
      EXPECT_EQ(paper.Find("作答情况显示框").Caption(), right >= 45 ? "及格" : "不及格");
    });
  }
}

TEST_F(PaperPracticeActionsTest, ClearingResetsTheMorningHalfOnly) {
  ChoosePaperOne();
  // An afternoon answer is set up so that clearing can be shown to leave it alone.
  TestDatabase(DatabaseFile())
      .Execute("UPDATE 卷一 SET ni = 'A', duicuo = '答对' WHERE bianhao = '大题1'");
  InPaperWindow([&](Window& paper) {
    runtime.Choose(paper, "选择题区3选项1");
    // Moving to question 7 on page 6 shows that clearing also returns the view to page 1.
    runtime.SelectRow(paper, "题目列表框", 6);  // question 7 on page 6
    runtime.Click(paper, "清除作答按钮");
    EXPECT_EQ(Column(paper, "题目列表框", 1), Texts(75, "未答"));
    EXPECT_EQ(paper.Find("题目列表框").List().CellImage(1, 2), -1);
    EXPECT_EQ(paper.Find("题号页面是否变化标记号标签").Caption(), "1");
    // Every morning record is 未答 again, so the progress reads zero.
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "0/75");
  });
  for (const char* number : {"2", "3", "4"}) {
    EXPECT_EQ(StoredAnswer(DatabaseFile(), number), (Texts{"未答", ""})) << number;
  }
  // The afternoon record 大题1 keeps both its answer and its verdict.
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "大题1"), (Texts{"A", "答对"}));
}

}  // namespace
}  // namespace quorvane
