/*
 * Opens the paper practice window over the small practice database and checks what it lists, shows
 * and stores. Each test first writes the paper type, paper name and folder to setting.ini.
 * InPaperWindow then loads the window and runs the lambda inside it as the user. State checked
 * after the lambda, such as practiceState or the database file, outlives the window. Rows of the
 * question list count from zero, so row n is question n+1.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "paper_window_fixture.h"

namespace quorvane {
namespace {

using PaperPracticeLoadTest = PaperWindowFixture;

// These are the five answer-sheet rows from top to bottom, with the caption label and the number
// label of each, read in this order by Captions.
const std::vector<std::string> kRowCaptions{"选择题区1标签", "选择题区1标签1", "选择题区1标签2",
                                            "选择题区1标签3", "选择题区1标签4"};
const std::vector<std::string> kNumberLabels{"当前题号标签1", "当前题号标签2", "当前题号标签3",
                                             "当前题号标签4", "当前题号标签5"};

TEST_F(PaperPracticeLoadTest, OpensOnTheLastRealPaperAtQuestionOne) {
  WriteSetting("类型", "biao");
  WriteSetting("试卷名称", "卷一");
  WriteSetting("试卷文本夹号", "f1");
  InPaperWindow([&](Window& paper) {
    EXPECT_EQ(Column(paper, "试卷列表框", 0), (Texts{"f1", "f2", "f3"}));
    EXPECT_EQ(Column(paper, "试卷列表框", 1), (Texts{"卷一", "卷二", "2024上"}));
    Texts numbers = Column(paper, "题目列表框", 0);
    ASSERT_EQ(numbers.size(), 75u);
    EXPECT_EQ(numbers.front(), "1");
    EXPECT_EQ(numbers.back(), "75");
    const platform::ListView& questions = paper.Find("题目列表框").List();
    // Column 1 holds the stored answer and column 2's image marks it: 1 for right, 0 for wrong and
    // -1 for unanswered. The data has question 2 right and question 4 wrong, hence the progress of
    // 2/75 below.
    EXPECT_EQ(questions.GetCellText(1, 1), "B");
    EXPECT_EQ(questions.CellImage(1, 2), 1);
    EXPECT_EQ(questions.GetCellText(3, 1), "A");
    EXPECT_EQ(questions.CellImage(3, 2), 0);
    EXPECT_EQ(questions.GetCellText(0, 1), "未答");
    EXPECT_EQ(questions.CellImage(0, 2), -1);
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷一");
    EXPECT_EQ(Captions(paper, kRowCaptions),
              (Texts{"第1题：", "第2题：", "第3题：", "第4题：", "第5题："}));
    EXPECT_EQ(Captions(paper, kNumberLabels), (Texts{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(RowsShown(paper), (std::vector<bool>{true, true, true, true, true}));
    EXPECT_EQ(paper.Find("web").Address(), Page("f1/1.mht"));
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "2/75");
    EXPECT_EQ(paper.Find("答题进度条").Width(), 12);
    EXPECT_EQ(paper.Find("真题测试选择夹").Tabs().CurrentTab(), 1);
    EXPECT_EQ(paper.Find("真题测试的选择夹框").Tabs().CurrentTab(), 0);
  });
  // practiceState still holds the half and the question table after the window has closed.
  EXPECT_EQ(practiceState.examHalf, "上午");
  EXPECT_EQ(practiceState.questionTable, "卷一");
}

// The setting key for the paper name follows the type exactly. 'mbiao' reads 试卷名称m and 'biao'
// reads 试卷名称, while 'Biao' still lists the three papers but finds no name. The question list stays
// empty in every case.
TEST_F(PaperPracticeLoadTest, ThePaperKeysFollowThePaperTypeExactly) {
  struct Case {
    std::string type;
    std::size_t papers;
    std::string name;
  } cases[] = {
      // Table names match without regard to case, the paper type exactly.
      {"mbiao", 1, "模拟名"},
      {"biao", 3, "真题名"},
      {"Biao", 3, ""},
      {"", 0, ""},
  };
  WriteSetting("试卷名称", "真题名");
  WriteSetting("试卷名称m", "模拟名");
  for (const Case& c : cases) {
    WriteSetting("类型", c.type);
    InPaperWindow([&](Window& paper) {
      EXPECT_EQ(paper.Find("试卷列表框").List().ItemCount(), static_cast<int>(c.papers)) << c.type;
      EXPECT_EQ(paper.Find("试卷名称标签").Caption(), c.name) << c.type;
      EXPECT_EQ(paper.Find("题目列表框").List().ItemCount(), 0) << c.type;
    });
  }
}

TEST_F(PaperPracticeLoadTest, EachChosenAnswerIsJudgedStoredAndCounted) {
  WriteSetting("类型", "biao");
  WriteSetting("试卷名称", "卷一");
  InPaperWindow([&](Window& paper) {
    runtime.Choose(paper, "选择题区3选项3");  // question 3 is D: wrong
    EXPECT_EQ(StoredAnswer(DatabaseFile(), "3"), (Texts{"C", "答错"}));
    const platform::ListView& questions = paper.Find("题目列表框").List();
    EXPECT_EQ(questions.GetCellText(2, 1), "C");
    EXPECT_EQ(questions.CellImage(2, 2), 0);
    // A first answer to question 3 raises the count from two to three.
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "3/75");

    runtime.Choose(paper, "选择题区3选项4");  // changed to D: right, still one answer
    EXPECT_EQ(StoredAnswer(DatabaseFile(), "3"), (Texts{"D", "答对"}));
    EXPECT_EQ(questions.CellImage(2, 2), 1);
    // Changing the answer replaces it, so the count stays at three.
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "3/75");
    EXPECT_EQ(paper.Find("答题进度条").Width(), 19);
  });
  // A fresh opening reads D back from the file, so the change was stored.
  InPaperWindow(
      [&](Window& paper) { EXPECT_EQ(paper.Find("题目列表框").List().GetCellText(2, 1), "D"); });
}

TEST_F(PaperPracticeLoadTest, ALetterStoredInLowerCaseNeverMatches) {
  WriteSetting("类型", "biao");
  WriteSetting("试卷名称", "卷一");
  InPaperWindow([&](Window& paper) {
    runtime.SelectRow(paper, "题目列表框", 12);  // question 13, stored as "c"
    runtime.SwitchTab(paper, "真题测试选择夹", 1);
    runtime.Choose(paper, "选择题区5选项3");  // row 5 of the page 9-13 is question 13
    // C is judged wrong against the stored c, so the comparison keeps case.
    EXPECT_EQ(StoredAnswer(DatabaseFile(), "13"), (Texts{"C", "答错"}));
  });
}

TEST_F(PaperPracticeLoadTest, APickDrawsANewPageButKeepsTheCurrentOne) {
  WriteSetting("类型", "biao");
  WriteSetting("试卷名称", "卷一");
  WriteSetting("试卷文本夹号", "f1");
  InPaperWindow([&](Window& paper) {
    runtime.Choose(paper, "选择题区2选项2");
    runtime.SelectRow(paper, "题目列表框", 5);  // question 6: page 6 of three questions
    // Drawing the new page clears the option that was checked on the page before.
    EXPECT_FALSE(paper.Find("选择题区2选项2").Checked());
    EXPECT_EQ(Captions(paper, kRowCaptions).at(2), "第8题：");
    // Hidden rows keep what the page before wrote into them.
    EXPECT_EQ(Captions(paper, kNumberLabels), (Texts{"6", "7", "8", "4", "5"}));
    // Question 6 starts a page of three questions, 6 to 8, so rows 4 and 5 are hidden.
    EXPECT_EQ(RowsShown(paper), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(paper.Find("web").Address(), Page("f1/6.mht"));
    EXPECT_EQ(paper.Find("web上答").Address(), Page("f1/6a.mht"));

    runtime.Choose(paper, "选择题区2选项2");
    // These load counts are taken before the pick below, so the pick can be measured against them.
    int pageLoads = paper.Find("web").AddressWrites();
    int analysisLoads = paper.Find("web上答").AddressWrites();
    runtime.SelectRow(paper, "题目列表框", 7);  // question 8, on the same page
    EXPECT_TRUE(paper.Find("选择题区2选项2").Checked());
    EXPECT_EQ(paper.Find("web").AddressWrites(), pageLoads);
    // A pick on the page already shown keeps the page and its checks, and it loads only the
    // analysis page, exactly once.
    EXPECT_EQ(paper.Find("web上答").AddressWrites(), analysisLoads + 1);
  });
}

TEST_F(PaperPracticeLoadTest, WithoutADatabaseTheListsStayEmpty) {
  std::filesystem::remove(DatabaseFile());
  WriteSetting("类型", "biao");
  WriteSetting("试卷名称", "卷一");
  InPaperWindow([&](Window& paper) {
    EXPECT_EQ(paper.Find("试卷列表框").List().ItemCount(), 0);
    EXPECT_EQ(paper.Find("题目列表框").List().ItemCount(), 0);
    runtime.Choose(paper, "选择题区1选项1");
  });
  // Choosing an answer without a database does not create the file.
  EXPECT_FALSE(std::filesystem::exists(DatabaseFile()));
}

}  // namespace
}  // namespace quorvane
