#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "course_database.h"
#include "practice/practice_state.h"
#include "practice_database.h"
#include "program_fixture.h"
#include "topic_practice/course_select_window.h"
#include "topic_practice/topic_practice_window.h"

namespace quorvane {
namespace {

using platform::Window;
using Texts = std::vector<std::string>;

class TopicPracticeTest : public ProgramFixture {
 protected:
  TopicPracticeTest() { WriteCourseDatabase(DatabaseFile()); }

  std::filesystem::path DatabaseFile() const { return programDirectory / "数据库/data.mdb"; }

  static Texts Column(Window& window, const char* list, int column) {
    Texts cells;
    const platform::ListView& rows = window.Find(list).List();
    for (int row = 0; row < rows.ItemCount(); ++row) cells.push_back(rows.GetCellText(row, column));
    return cells;
  }

  // Opens the course window, picks the category in `categoryRow` and double-clicks the first
  // course; `act` runs in the topic practice window.
  void InCourse(int categoryRow, const std::function<void(Window& courses, Window& topic)>& act) {
    runtime.AddScene([&](Window& courses) {
      runtime.SelectRow(courses, "专题类别框", categoryRow);
      runtime.AddScene([&](Window& topic) { act(courses, topic); });
      runtime.DoubleClickRow(courses, "课程列表框", 0);
    });
    Window::Load<CourseSelectWindow>();
  }
};

TEST_F(TopicPracticeTest, CourseWindowListsCategoriesAndTheirCourses) {
  runtime.AddScene([&](Window& courses) {
    EXPECT_EQ(Column(courses, "专题类别框", 0), (Texts{"网络基础", "空类别", "案例分析"}));
    EXPECT_EQ(Column(courses, "专题类别框", 1), (Texts{"s1", "s3", "s8"}));
    for (int pass = 0; pass < 2; ++pass) {
      runtime.SelectRow(courses, "专题类别框", 1);
      runtime.SelectRow(courses, "专题类别框", 0);  // selecting it again lists it once
    }
    EXPECT_EQ(Column(courses, "课程列表框", 0), (Texts{"1号课程"}));
    EXPECT_EQ(Column(courses, "课程列表框", 1), (Texts{"c1"}));
    EXPECT_EQ(Column(courses, "课程列表框", 2), (Texts{"s1"}));
    EXPECT_EQ(courses.Find("kb标签").Caption(), "s1");
    courses.Find("专题类别框").List().SetCellText(2, 0, "");
    runtime.SelectRow(courses, "专题类别框", 2);  // a row without a title changes nothing
    EXPECT_EQ(Column(courses, "课程列表框", 0), (Texts{"1号课程"}));
  });
  Window::Load<CourseSelectWindow>();
}

TEST_F(TopicPracticeTest, TheCourseWindowSaysOnceWhyItCannotUseTheDatabase) {
  struct Case {
    const char* name;
    std::string arrange;  // a statement on the file, or none to remove it
    std::string says;
  } cases[] = {
      {"missing", "", "数据库/data.mdb：找不到这个文件"},
      {"without the catalogue", "DROP TABLE ztml", "数据库/data.mdb：数据库中没有表 ztml"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabaseFile());
    WriteCourseDatabase(DatabaseFile());
    if (c.arrange.empty()) {
      std::filesystem::remove(DatabaseFile());
    } else {
      TestDatabase(DatabaseFile()).Execute(c.arrange);
    }
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    runtime.AddScene(
        [&](Window& courses) { EXPECT_EQ(courses.Find("专题类别框").List().ItemCount(), 0); });
    Window::Load<CourseSelectWindow>();
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法打开数据库");
    EXPECT_EQ(runtime.MessageBoxes().back().text, c.says);
    EXPECT_EQ(std::filesystem::exists(DatabaseFile()), !c.arrange.empty());  // never created
  }
}

// The topic window finds for itself what became of the database after the course window listed
// the courses, says it once, and opens empty; the file is never created or changed.
TEST_F(TopicPracticeTest, TheTopicWindowSaysOnceWhyItCannotUseTheCourse) {
  struct Case {
    const char* name;
    std::string arrange;  // a statement on the file, or none to remove it
    std::string says;
  } cases[] = {
      {"gone", "", "数据库/data.mdb：找不到这个文件"},
      {"without the course's table", "DROP TABLE \"1号课程\"",
       "数据库/data.mdb：数据库中没有表 1号课程"},
      {"without its category field", "ALTER TABLE \"1号课程\" DROP COLUMN 分类",
       "数据库/data.mdb：表 1号课程 中没有字段 分类"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(DatabaseFile());
    WriteCourseDatabase(DatabaseFile());
    std::string before;
    runtime.AddScene([&](Window& courses) {
      runtime.SelectRow(courses, "专题类别框", 0);
      if (c.arrange.empty()) {
        std::filesystem::remove(DatabaseFile());
      } else {
        TestDatabase(DatabaseFile()).Execute(c.arrange);
        before = FileBytes(DatabaseFile());
      }
      runtime.AddScene([&](Window& topic) {
        EXPECT_EQ(topic.Find("题目列表框").List().ItemCount(), 0);
        EXPECT_EQ(topic.Find("web").Address(), "");
        EXPECT_FALSE(topic.Find("选择题区1").Visible());
      });
      runtime.DoubleClickRow(courses, "课程列表框", 0);
    });
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    Window::Load<CourseSelectWindow>();
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法打开数据库");
    EXPECT_EQ(runtime.MessageBoxes().back().text, c.says);
    EXPECT_EQ(std::filesystem::exists(DatabaseFile()), !c.arrange.empty());  // never created
    if (!c.arrange.empty()) {
      EXPECT_EQ(FileBytes(DatabaseFile()), before);
    }
  }
}

TEST_F(TopicPracticeTest, ACourseOpensOnItsOwnQuestionsAndClosesBackToTheCourses) {
  InCourse(0, [&](Window& courses, Window& topic) {
    EXPECT_FALSE(courses.Visible());
    EXPECT_EQ(practiceState.topicCategory, "s1");
    EXPECT_EQ(Column(topic, "题目列表框", 0),
              (Texts{"6", "7", "8", "9", "10", "16", "17", "18", "19", "20"}));
    EXPECT_EQ(Column(topic, "题目列表框", 3).at(5), "16");
    EXPECT_EQ(practiceState.firstQuestionNo, 6);
    EXPECT_EQ(practiceState.lastQuestionNo, 20);
    EXPECT_EQ(topic.Find("选择题区1标签").Caption(), "第6题：");
    EXPECT_EQ(topic.Find("web").Address(), (programDirectory / "试题库/c1/6.mht").string());
    EXPECT_TRUE(topic.Find("功能选择夹").Visible());
    // The switched-off tabs cannot be reached.
    runtime.SwitchTab(topic, "真题测试的选择夹框", 2);
    runtime.SwitchTab(topic, "真题测试选择夹", 0);
    runtime.SwitchTab(topic, "功能选择夹", 1);
    EXPECT_EQ(topic.Find("真题测试的选择夹框").Tabs().CurrentTab(), 0);
    EXPECT_EQ(topic.Find("真题测试选择夹").Tabs().CurrentTab(), 1);
    EXPECT_EQ(topic.Find("功能选择夹").Tabs().CurrentTab(), 0);
    runtime.Click(topic, "退出软件按钮");
    EXPECT_TRUE(courses.Visible());
    EXPECT_EQ(courses.Find("专题类别框").List().Selection(), 0);
  });
}

TEST_F(TopicPracticeTest, AnswersMarkTheirRowAndPagesFollowTheCoursesList) {
  InCourse(0, [&](Window&, Window& topic) {
    runtime.Choose(topic, "选择题区2选项2");  // question 7 is B: right
    EXPECT_EQ(StoredAnswer(DatabaseFile(), "7", "1号课程"), (Texts{"B", "答对"}));
    EXPECT_EQ(topic.Find("题目列表框").List().GetCellText(1, 1), "B");
    EXPECT_EQ(topic.Find("题目列表框").List().CellImage(1, 2), 1);
    runtime.Click(topic, "下一大题按钮");  // page 6 holds five: the next listed page is 16
    EXPECT_EQ(topic.Find("题号页面是否变化标记号标签").Caption(), "16");
    EXPECT_EQ(topic.Find("选择题区1标签").Caption(), "第16题：");
    runtime.Click(topic, "下一大题按钮");  // 16 + 5 passes the last question, 20
    EXPECT_EQ(topic.Find("题号页面是否变化标记号标签").Caption(), "16");
    runtime.Choose(topic, "选择题区5选项1");  // question 20 is B: wrong, in row 9
    EXPECT_EQ(topic.Find("题目列表框").List().CellImage(9, 2), 0);
  });
}

// Question 6 stands alone on the first listed page; 7 to 10 belong to another category, so the
// next listed page after page 6 is page 16, which does not begin at question 7.
TEST_F(TopicPracticeTest, PageStepsGoToListedPagesOnly) {
  TestDatabase(DatabaseFile())
      .Execute(
          "UPDATE \"1号课程\" SET 动态常量 = '1' WHERE bianhao = '6';"
          "UPDATE \"1号课程\" SET 分类 = 's2' WHERE bianhao IN ('7','8','9','10')");
  InCourse(0, [&](Window&, Window& topic) {
    auto page = [&] { return topic.Find("题号页面是否变化标记号标签").Caption(); };
    ASSERT_EQ(Column(topic, "题目列表框", 0), (Texts{"6", "16", "17", "18", "19", "20"}));
    runtime.Click(topic, "下一大题按钮");
    EXPECT_EQ(page(), "16");
    // The previous-page button is never shown in this window; shown here, it still keeps to the
    // course's own pages.
    topic.Find("上一大题按钮").SetVisible(true);
    runtime.Click(topic, "上一大题按钮");
    EXPECT_EQ(page(), "6");
    runtime.Click(topic, "上一大题按钮");  // before the course's first question: no step
    EXPECT_EQ(page(), "6");
  });
}

TEST_F(TopicPracticeTest, ClosingTheTopicWindowByItsFrameShowsTheCoursesAgain) {
  InCourse(0, [&](Window& courses, Window& topic) {
    runtime.Close(topic);
    EXPECT_TRUE(topic.Destroyed());
    EXPECT_TRUE(courses.Visible());
  });
}

TEST_F(TopicPracticeTest, ClearingResetsOnlyTheCoursesCategory) {
  InCourse(0, [&](Window&, Window& topic) {
    runtime.Choose(topic, "选择题区1选项1");
    runtime.Click(topic, "下一大题按钮");
    runtime.Click(topic, "清除作答按钮");
    EXPECT_EQ(Column(topic, "题目列表框", 1), Texts(10, "未答"));
    EXPECT_EQ(topic.Find("题号页面是否变化标记号标签").Caption(), "6");
  });
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "6", "1号课程"), (Texts{"未答", ""}));
  EXPECT_EQ(StoredAnswer(DatabaseFile(), "11", "1号课程"), (Texts{"B", "答对"}));
}

TEST_F(TopicPracticeTest, AnAfternoonCourseIsReadWithoutAnAnswerSheet) {
  InCourse(2, [&](Window&, Window& topic) {
    EXPECT_EQ(practiceState.examHalf, "下午");
    EXPECT_FALSE(topic.Find("功能选择夹").Visible());
    EXPECT_EQ(Column(topic, "题目列表框", 0), (Texts{"1", "2"}));
    EXPECT_EQ(topic.Find("web").Address(), (programDirectory / "试题库/c8/1.mht").string());
  });
}

TEST_F(TopicPracticeTest, ADoubleClickWithoutACourseOpensNothing) {
  practiceState.questionTable = "卷一";  // what a paper window left
  runtime.AddScene([&](Window& courses) {
    runtime.SelectRow(courses, "专题类别框", 0);
    runtime.DoubleClickRow(courses, "课程列表框", -1);  // no course selected
    courses.Find("课程列表框").List().SetCellText(0, 0, "");
    runtime.DoubleClickRow(courses, "课程列表框", 0);  // a row without a title
    EXPECT_TRUE(courses.Visible());
    EXPECT_EQ(Window::OpenInstance<TopicPracticeWindow>(), nullptr);
  });
  Window::Load<CourseSelectWindow>();
  EXPECT_EQ(practiceState.questionTable, "卷一");
}

}  // namespace
}  // namespace quorvane
