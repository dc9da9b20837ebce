// The topic window finds the list row of an answered question by its whole number: the first row
// that holds it, none when no row does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "practice/practice_state.h"
#include "program_fixture.h"
#include "test_database.h"
#include "topic_practice/topic_practice_window.h"

namespace quorvane {
namespace {

using platform::Window;
using Texts = std::vector<std::string>;

// One course of category s1 on page 6 (five questions): its list holds 6, 7 twice, 8.9 and 9.
// Questions 8 and 10 are stored under another category, so their answers are stored but listed
// in no row of their own.
class TopicRowLookupTest : public ProgramFixture {
 protected:
  TopicRowLookupTest() {
    std::string sql =
        "CREATE TABLE biao (biaoshi TEXT, bianhao TEXT);"
        "CREATE TABLE 课程 (bianhao TEXT, biaoshi TEXT, biaoshi2 TEXT, 动态常量 TEXT, daan TEXT,"
        " ni TEXT, duicuo TEXT, 分类 TEXT);";
    for (const char* number : {"6", "7", "7", "8.9", "9"}) {
      sql += std::string("INSERT INTO 课程 VALUES ('") + number +
             "', '上午', '6', '5', 'B', '未答', '', 's1');";
    }
    for (const char* number : {"8", "10"}) {
      sql += std::string("INSERT INTO 课程 VALUES ('") + number +
             "', '上午', '6', '5', 'B', '未答', '', 's2');";
    }
    TestDatabase::Create(programDirectory / "数据库/data.mdb").Execute(sql);
    practiceState.questionTable = "课程";
    practiceState.pageFolder = "c1";
    practiceState.topicCategory = "s1";
  }

  static Texts Column(Window& window, int column) {
    Texts cells;
    const platform::ListView& rows = window.Find("题目列表框").List();
    for (int row = 0; row < rows.ItemCount(); ++row) cells.push_back(rows.GetCellText(row, column));
    return cells;
  }
};

TEST_F(TopicRowLookupTest, AnswerMarksTheFirstRowOfItsWholeNumber) {
  runtime.AddScene([&](Window& topic) {
    ASSERT_EQ(Column(topic, 0), (Texts{"6", "7", "7", "8.9", "9"}));
    runtime.Choose(topic, "选择题区2选项2");  // question 7: the first of its two rows
    runtime.Choose(topic, "选择题区3选项3");  // question 8: the row of 8.9
    runtime.Choose(topic, "选择题区4选项1");  // question 9
    runtime.Choose(topic, "选择题区5选项4");  // question 10: stored, in no row
    EXPECT_EQ(Column(topic, 1), (Texts{"未答", "B", "未答", "C", "A"}));
    const platform::ListView& list = topic.Find("题目列表框").List();
    EXPECT_EQ(list.CellImage(1, 2), 1);
    EXPECT_EQ(list.CellImage(2, 2), -1);
    EXPECT_EQ(list.CellImage(0, 2), -1);
  });
  Window::Load<TopicPracticeWindow>();
}

}  // namespace
}  // namespace quorvane
