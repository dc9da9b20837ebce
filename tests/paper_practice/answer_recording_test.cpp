/*
 * Tests how choosing an answer in the paper window reaches the practice database and the window:
 * the question list row, its image, the progress label and the option's check mark. Each test
 * first arranges the paper's table through TestDatabase and then opens the window with
 * InPaperWindow. Inside the window it drives choices through runtime and checks the controls.
 * Afterward StoredAnswer reads back the ni and duicuo of a record. The cases are a deleted
 * question, an update the database aborts, tables whose own columns shadow SQLite's row-key names,
 * and the progress label at its edge counts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <string>

#include "paper_window_fixture.h"

namespace quorvane {
namespace {

using AnswerRecordingTest = PaperWindowFixture;

// Question 3 is gone from the paper: its answer-sheet row still carries the number 3, and list
// row 2 now holds question 4.
TEST_F(AnswerRecordingTest, AQuestionTheHalfLacksIsNeitherStoredNorMarked) {
  ChoosePaperOne();
  // Deleting question 3 moves every later question up one list row, while answer area 3 still
  // refers to number 3.
  TestDatabase(DatabaseFile()).Execute("DELETE FROM 卷一 WHERE bianhao = '3'");
  InPaperWindow([&](Window& paper) {
    const platform::ListView& questions = paper.Find("题目列表框").List();
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "3/75");
    runtime.Choose(paper, "选择题区3选项1");
    EXPECT_EQ(questions.GetCellText(2, 0), "4");
    // Question 4's answer survives the choice, so no write landed on its record.
    EXPECT_EQ(questions.GetCellText(2, 1), "A");  // question 4's own answer, not this one
    EXPECT_EQ(questions.CellImage(2, 2), 0);
    // The progress is unchanged because nothing was stored.
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "3/75");
    EXPECT_FALSE(paper.Find("选择题区3选项1").Checked());
  });
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "4"), (Texts{"A", "答错"}));
}

TEST_F(AnswerRecordingTest, AnAnswerTheDatabaseRefusesIsReportedAndNotShown) {
  ChoosePaperOne();
  // The trigger aborts every update of question 3's record with a message, and no other record is
  // affected.
  TestDatabase(DatabaseFile())
      .Execute(
          "CREATE TRIGGER refuse BEFORE UPDATE ON 卷一 WHEN OLD.bianhao = '3' "
          "BEGIN SELECT RAISE(ABORT, 'the disk is full'); END");
  InPaperWindow([&](Window& paper) {
    const platform::ListView& questions = paper.Find("题目列表框").List();
    // Stderr is captured only around the choice, so the report can be matched exactly.
    testing::internal::CaptureStderr();
    runtime.Choose(paper, "选择题区3选项4");
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_THAT(reported, testing::StartsWith("quorvane: 无法保存答案: "));
    // The report ends with SQLite's own abort message.
    EXPECT_THAT(reported, testing::EndsWith("the disk is full\n"));
    ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
    EXPECT_EQ(runtime.MessageBoxes()[0].title, "无法保存答案");
    EXPECT_EQ(runtime.MessageBoxes()[0].text,
              "第3题的答案没有保存。数据库/data.mdb：这个文件无法写入");
    // The refused answer leaves no trace in the window: the row stays 未答, its image stays -1 and
    // the option stays unchecked.
    EXPECT_EQ(questions.GetCellText(2, 1), "未答");
    EXPECT_EQ(questions.CellImage(2, 2), -1);
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "2/75");
    EXPECT_FALSE(paper.Find("选择题区3选项4").Checked());

    // Once the trigger is dropped, the same choice goes through without a second message box.
    TestDatabase(DatabaseFile()).Execute("DROP TRIGGER refuse");
    runtime.Choose(paper, "选择题区3选项4");  // the same choice again, now stored
    EXPECT_EQ(runtime.MessageBoxes().size(), 1u);
    EXPECT_EQ(questions.GetCellText(2, 1), "D");
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "3/75");
  });
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "3"), (Texts{"D", "答对"}));
}

// A table's own column may take the name SQLite's row key goes by; an answer still changes the
// chosen question alone, or, where no key is left to address it by, nothing at all.
TEST_F(AnswerRecordingTest, AnAnswerChangesTheChosenQuestionAloneWhateverTheTablesColumns) {
  struct Case {
    const char* name;
    std::string columns;  // added to the paper's table, with the same value in every record
    bool stored;
  } cases[] = {
      {"its own rowid", "'7' AS rowid", true},
      {"its own rowid, _rowid_ and oid", "'7' AS rowid, '7' AS _rowid_, '7' AS oid", false},
  };
  ChoosePaperOne();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    // CREATE TABLE AS copies every record and appends the shadowing columns. In SQLite a column
    // named rowid hides that alias, but _rowid_ and oid still reach the real key. When all three
    // names are taken, nothing reaches the key and the answer is refused.
    TestDatabase(DatabaseFile())
        .Execute("CREATE TABLE copy AS SELECT *, " + c.columns +
                 " FROM 卷一; DROP TABLE 卷一; ALTER TABLE copy RENAME TO 卷一");
    // Message boxes accumulate across cases, so each case counts only the boxes shown after this
    // point.
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    InPaperWindow([&](Window& paper) {
      runtime.Choose(paper, "选择题区3选项4");
      EXPECT_EQ(paper.Find("题目列表框").List().GetCellText(2, 1), c.stored ? "D" : "未答");
    });
    EXPECT_EQ(StoredAnswer(DatabaseFile(), "3"),
              c.stored ? (Texts{"D", "答对"}) : (Texts{"未答", ""}));
    // Question 7 is checked alongside the others, so an update keyed on the columns' shared value
    // '7' would show up.
    for (const char* other : {"1", "5", "7", "75"}) {
      EXPECT_EQ(StoredAnswer(DatabaseFile(), other), (Texts{"未答", ""})) << other;
    }
    EXPECT_EQ(runtime.MessageBoxes().size(), shownBefore + (c.stored ? 0 : 1));
  }
}

TEST_F(AnswerRecordingTest, ProgressReadsNothingAnsweredForAnEmptyHalfAndKeepsTheBarInItsLabel) {
  struct Case {
    const char* name;
    std::string arrange;  // statements on the paper's table before the window opens
    bool paperChosen;
    std::string label;
    // Expected width of the progress bar, which stays 0 unless the count is positive.
    int barWidth;
  } cases[] = {
      {"no paper chosen yet", "", false, "0/75", 0},
      {"a morning half without records", "DELETE FROM 卷一 WHERE biaoshi = '上午'", true, "0/75",
       0},
      {"more unanswered records than 75",
       "INSERT INTO 卷一 SELECT bianhao || 'x', biaoshi, biaoshi2, 动态常量, daan, '未答', '' FROM "
       "卷一 WHERE biaoshi = '上午' AND CAST(bianhao AS INTEGER) BETWEEN 60 AND 66",
       true, "-5/75", 0},
      {"every question answered", "UPDATE 卷一 SET ni = 'A' WHERE biaoshi = '上午'", true, "75/75",
       482},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    // An empty arrange string runs nothing.
    if (!c.arrange.empty()) TestDatabase(DatabaseFile()).Execute(c.arrange);
    WriteSetting("类型", "biao");
    // An empty paper name opens the window with no paper chosen.
    WriteSetting("试卷名称", c.paperChosen ? "卷一" : "");
    InPaperWindow([&](Window& paper) {
      EXPECT_EQ(paper.Find("答题进度标签").Caption(), c.label);
      EXPECT_EQ(paper.Find("答题进度条").Width(), c.barWidth);
    });
  }
}

}  // namespace
}  // namespace quorvane
