/*
 * Tests the page-step buttons of the paper window. As the steps below show, 上一大题按钮 moves back a
 * page and 上一大题按钮1 moves forward. Each test edits the paper's table so that a step meets a missing
 * page, a refused back step, an afternoon boundary or an oversized page. It then compares
 * PageInView snapshots taken before and after the step.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "paper_window_fixture.h"

namespace quorvane {
namespace {

using PageStepsTest = PaperWindowFixture;

// What a step may change; a step to a page no record holds changes none of it.
struct PageInView {
  std::string page;
  int questions;
  // This counts address writes to the web view rather than reading its address, so a reload of the
  // same page still shows as a change.
  int questionPageLoads;
  int afternoonPageLoads;

  // The defaulted equality compares all four fields, so any change at all fails a step that should
  // change nothing.
  friend bool operator==(const PageInView&, const PageInView&) = default;
};

PageInView InView(Window& paper) {
  return {paper.Find("题号页面是否变化标记号标签").Caption(), practiceState.pageQuestionCount,
          paper.Find("web").AddressWrites(), paper.Find("web下").AddressWrites()};
}

// Lets gtest print a readable snapshot when two of them differ.
void PrintTo(const PageInView& v, std::ostream* out) {
  *out << "page " << v.page << " of " << v.questions << ", loads " << v.questionPageLoads << "/"
       << v.afternoonPageLoads;
}

TEST_F(PageStepsTest, AStepToAPageNoRecordHoldsChangesNothing) {
  ChoosePaperOne();
  // From page 1 the next morning page would start at question 6, and on the afternoon tab the step
  // after 102 would reach page 103.
  TestDatabase(DatabaseFile()).Execute("DELETE FROM 卷一 WHERE bianhao IN ('6', '大题3')");
  InPaperWindow([&](Window& paper) {
    PageInView before = InView(paper);
    // The refused step must not touch the answer sheet either: its first label still reads
    // question 1.
    runtime.Click(paper, "上一大题按钮1");  // question 6 is gone
    EXPECT_EQ(InView(paper), before);
    EXPECT_EQ(paper.Find("选择题区1标签").Caption(), "第1题：");

    runtime.SwitchTab(paper, "真题测试的选择夹框", 2);
    runtime.Click(paper, "上一大题按钮1");
    before = InView(paper);
    EXPECT_EQ(before.page, "102");
    // A refused step leaves no state behind, so both buttons still respond.
    runtime.Click(paper, "上一大题按钮1");  // page 103 is gone
    EXPECT_EQ(InView(paper), before);
    runtime.Click(paper, "上一大题按钮");  // both buttons still work
    EXPECT_EQ(InView(paper).page, "101");
  });
}

TEST_F(PageStepsTest, NoBackStepFromTheSecondPage) {
  ChoosePaperOne();
  // Question 1 gets a page to itself, and questions 2 to 5 share page 2.
  TestDatabase(DatabaseFile())
      .Execute(
          "UPDATE 卷一 SET 动态常量 = '1' WHERE bianhao = '1';"
          "UPDATE 卷一 SET biaoshi2 = '2', 动态常量 = '4' WHERE bianhao IN ('2','3','4','5')");
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "上一大题按钮1");
    ASSERT_EQ(InView(paper).page, "2");
    PageInView before = InView(paper);
    // Page 2 is not left backwards, even though page 1 exists.
    runtime.Click(paper, "上一大题按钮");
    EXPECT_EQ(InView(paper), before);
  });
}

TEST_F(PageStepsTest, TheAfternoonStepsForwardOnlyPastPageEighty) {
  ChoosePaperOne();
  // substr(bianhao, 3) takes the number after 大题, so 大题1 becomes 78 + 1 = 79, 大题2 becomes 80 and
  // 大题3 becomes 81.
  TestDatabase(DatabaseFile())
      .Execute(
          "UPDATE 卷一 SET biaoshi2 = CAST(78 + CAST(substr(bianhao, 3) AS INTEGER) AS TEXT) "
          "WHERE biaoshi = '下午'");  // 大题1 to 大题3 on pages 79 to 81
  InPaperWindow([&](Window& paper) {
    runtime.SwitchTab(paper, "真题测试的选择夹框", 2);
    ASSERT_EQ(InView(paper).page, "79");
    runtime.Click(paper, "上一大题按钮1");  // 80 is not past 80
    EXPECT_EQ(InView(paper).page, "79");
    // Selecting list row 1 jumps straight to page 80 without a step, and from there a forward step
    // may go past 80.
    runtime.SelectRow(paper, "题目列表框", 1);
    ASSERT_EQ(InView(paper).page, "80");
    runtime.Click(paper, "上一大题按钮1");
    EXPECT_EQ(InView(paper).page, "81");
    EXPECT_EQ(paper.Find("web下").Address(), Page("f1/81.mht"));
  });
}

TEST_F(PageStepsTest, AnAnswerSheetShowsAtMostFiveRows) {
  ChoosePaperOne();
  // Question 1's 动态常量 is raised to 7, yet the sheet still shows five rows, the fifth labelled
  // question 5.
  TestDatabase(DatabaseFile()).Execute("UPDATE 卷一 SET 动态常量 = '7' WHERE bianhao = '1'");
  InPaperWindow([&](Window& paper) {
    EXPECT_EQ(RowsShown(paper), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(paper.Find("选择题区1标签4").Caption(), "第5题：");
  });
}

}  // namespace
}  // namespace quorvane
