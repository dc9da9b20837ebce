#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "lock_held_elsewhere.h"
#include "paper_window_fixture.h"

namespace quorvane {
namespace {

class UnusableDatabaseTest : public PaperWindowFixture {
 protected:
  // A paper shown as an empty half: no question listed, no page, no answer-sheet row, no
  // progress.
  static void ExpectEmptyHalf(Window& paper) {
    EXPECT_EQ(paper.Find("题目列表框").List().ItemCount(), 0);
    EXPECT_EQ(paper.Find("web").Address(), "");
    EXPECT_EQ(RowsShown(paper), std::vector<bool>(5, false));
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "0/75");
  }
};

// The window names the problem once, by the file's path from the program's folder, and the file
// stays exactly as it was.
TEST_F(UnusableDatabaseTest, ThePaperWindowSaysOnceWhyItCannotUseTheDatabase) {
  const std::string database = FileBytes(DatabaseFile());
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string says;
  } cases[] = {
      {"missing", [&] { std::filesystem::remove(DatabaseFile()); }, "找不到这个文件"},
      {"empty", [&] { WriteBytes(DatabaseFile(), ""); }, "这个文件不是数据库"},
      {"truncated", [&] { WriteBytes(DatabaseFile(), database.substr(0, 3000)); },
       "这个文件已损坏"},
      {"not a database", [&] { WriteBytes(DatabaseFile(), std::string(4096, 'x')); },
       "这个文件不是数据库"},
      {"a folder",
       [&] {
         std::filesystem::remove(DatabaseFile());
         std::filesystem::create_directory(DatabaseFile());
       },
       "这个文件无法读取"},
      {"without its tables", [&] { TestDatabase(DatabaseFile()).Execute("DROP TABLE biao"); },
       "数据库中没有表 biao"},
  };
  ChoosePaperOne();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    c.arrange();
    const bool isFile = std::filesystem::is_regular_file(DatabaseFile());
    const std::string before = isFile ? FileBytes(DatabaseFile()) : "";
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    // After OK the window goes on as ever: no paper to list, the chosen paper where it is.
    InPaperWindow(
        [&](Window& paper) { EXPECT_EQ(paper.Find("试卷列表框").List().ItemCount(), 0); });
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法打开数据库");
    EXPECT_EQ(runtime.MessageBoxes().back().text, "数据库/data.mdb：" + c.says);
    EXPECT_EQ(std::filesystem::is_regular_file(DatabaseFile()), isFile);
    if (isFile) {
      EXPECT_EQ(FileBytes(DatabaseFile()), before);
    }
  }
}

// Every field the window reads or writes, taken from the question table in turn: the opening
// names the table and the field once, and the paper shows as an empty half, so that no answer is
// judged or marked. The file stays as it was.
TEST_F(UnusableDatabaseTest, AQuestionTableWithoutAFieldIsNamedAndShowsNothing) {
  ChoosePaperOne();
  for (const char* field : {"bianhao", "biaoshi", "biaoshi2", "动态常量", "daan", "ni", "duicuo"}) {
    SCOPED_TRACE(field);
    std::filesystem::remove(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    TestDatabase(DatabaseFile()).Execute(std::string("ALTER TABLE 卷一 DROP COLUMN ") + field);
    const std::string before = FileBytes(DatabaseFile());
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    InPaperWindow([&](Window& paper) { ExpectEmptyHalf(paper); });
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法打开数据库");
    EXPECT_EQ(runtime.MessageBoxes().back().text,
              std::string("数据库/data.mdb：表 卷一 中没有字段 ") + field);
    EXPECT_EQ(FileBytes(DatabaseFile()), before);
  }
}

// A field that goes missing while the window is open: the answer is neither judged nor stored,
// and the user is told which field is missing.
TEST_F(UnusableDatabaseTest, AnAnswerToATableThatLostAFieldIsNotStoredNorMarked) {
  ChoosePaperOne();
  for (const char* field : {"daan", "ni", "duicuo"}) {
    SCOPED_TRACE(field);
    std::filesystem::remove(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    std::string before;
    InPaperWindow([&](Window& paper) {
      TestDatabase(DatabaseFile()).Execute(std::string("ALTER TABLE 卷一 DROP COLUMN ") + field);
      before = FileBytes(DatabaseFile());
      runtime.Choose(paper, "选择题区1选项2");
      const platform::ListView& questions = paper.Find("题目列表框").List();
      EXPECT_EQ(questions.GetCellText(0, 1), "未答");
      EXPECT_EQ(questions.CellImage(0, 2), -1);
      EXPECT_EQ(paper.Find("答题进度标签").Caption(), "2/75");
      EXPECT_FALSE(paper.Find("选择题区1选项2").Checked());
    });
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法保存答案");
    EXPECT_EQ(runtime.MessageBoxes().back().text,
              std::string("第1题的答案没有保存。数据库/data.mdb：表 卷一 中没有字段 ") + field);
    EXPECT_EQ(FileBytes(DatabaseFile()), before);
  }
}

constexpr const char* kBusy = "数据库/data.mdb：这个文件正被其他程序占用，请稍后再试";

// Another program keeps everyone out of the file: an answer chosen meanwhile is said not to be
// stored because the file is busy, and a window opened meanwhile calls the file busy.
TEST_F(UnusableDatabaseTest, AFileAnotherProgramHoldsIsCalledBusy) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    LockHeldElsewhere lock(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
    runtime.Choose(paper, "选择题区1选项2");
    EXPECT_EQ(paper.Find("题目列表框").List().GetCellText(0, 1), "未答");
    EXPECT_EQ(paper.Find("题目列表框").List().CellImage(0, 2), -1);
    EXPECT_FALSE(paper.Find("选择题区1选项2").Checked());
    lock.Release();
    runtime.Choose(paper, "选择题区1选项2");  // the same choice, once the file is free
    EXPECT_EQ(paper.Find("题目列表框").List().GetCellText(0, 1), "B");
  });
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].title, "无法保存答案");
  EXPECT_EQ(runtime.MessageBoxes()[0].text, std::string("第1题的答案没有保存。") + kBusy);
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "1"), (Texts{"B", "答对"}));

  LockHeldElsewhere lock(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
  InPaperWindow([&](Window&) {});
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  EXPECT_EQ(runtime.MessageBoxes()[1].title, "无法打开数据库");
  EXPECT_EQ(runtime.MessageBoxes()[1].text, kBusy);
}

// A clearing the file does not take clears nothing, says so, and leaves the list and the progress
// showing the answers the file still holds, also while no one can read it.
TEST_F(UnusableDatabaseTest, AClearingTheFileDoesNotTakeIsSaidAndChangesNothing) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    LockHeldElsewhere lock(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
    const std::string before = FileBytes(DatabaseFile());
    runtime.Click(paper, "清除作答按钮");
    EXPECT_EQ(Column(paper, "题目列表框", 1)[1], "B");
    EXPECT_EQ(Column(paper, "题目列表框", 1)[3], "A");
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "2/75");
    EXPECT_EQ(FileBytes(DatabaseFile()), before);
  });
  ASSERT_EQ(runtime.MessageBoxes().size(), 1u);
  EXPECT_EQ(runtime.MessageBoxes()[0].title, "无法清除作答");
  EXPECT_EQ(runtime.MessageBoxes()[0].text, std::string("作答没有清除。") + kBusy);
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "2"), (Texts{"B", "答对"}));
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "4"), (Texts{"A", "答错"}));
}

// 卷二 is listed but has no question table: choosing it, or opening on it, names the table once
// and shows no page of the paper shown before.
TEST_F(UnusableDatabaseTest, APaperWithoutItsQuestionTableIsNamedAndShowsNoOtherPaper) {
  ChoosePaperOne();
  InPaperWindow([&](Window& paper) {
    runtime.SwitchTab(paper, "真题测试选择夹", 0);
    runtime.DoubleClickRow(paper, "试卷列表框", 1);
    EXPECT_EQ(paper.Find("试卷名称标签").Caption(), "卷二");
    ExpectEmptyHalf(paper);
    runtime.SwitchTab(paper, "真题测试的选择夹框", 1);
    EXPECT_EQ(paper.Find("web上答").Address(), "");
  });
  WriteSetting("试卷名称", "卷二");
  InPaperWindow([&](Window& paper) { ExpectEmptyHalf(paper); });
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  for (const auto& box : runtime.MessageBoxes()) {
    EXPECT_EQ(box.title, "无法打开数据库");
    EXPECT_EQ(box.text, "数据库/data.mdb：数据库中没有表 卷二");
  }
}

}  // namespace
}  // namespace quorvane
