// Failures of the data as the user meets them, each made to happen for real: the message box names
// the true cause, and the table or field it is about.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "as_ordinary_user.h"
#include "damaged_page.h"
#include "lock_held_elsewhere.h"
#include "platform/text/text.h"
#include "small_disk.h"
#include "tests/paper_practice/paper_window_fixture.h"
#include "topic_practice/course_select_window.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

class FailureCausesTest : public PaperWindowFixture {
 protected:
  FailureCausesTest() { ChoosePaperOne(); }

  void Execute(const std::string& sql) { TestDatabase(DatabaseFile()).Execute(sql); }

  // Answers question 1 with B (right).
  void Answer() {
    InPaperWindow([&](Window& paper) { runtime.Choose(paper, "选择题区1选项2"); });
  }

  // The same after `failing` made the database fail; question 1 was answered A before, so that
  // the answer's statements are compiled and kept when it fails.
  void AnswerAgainAfter(const std::function<void()>& failing) {
    InPaperWindow([&](Window& paper) {
      runtime.Choose(paper, "选择题区1选项1");
      failing();
      runtime.Choose(paper, "选择题区1选项2");
    });
  }

  // A paper window that could not read the half it lists shows it as empty: no question, a blank
  // page, nothing answered.
  static void ExpectEmptyHalf(Window& paper, const char* pageBox) {
    EXPECT_EQ(Column(paper, "题目列表框", 0), Texts{});
    EXPECT_EQ(paper.Find(pageBox).Address(), "");
    EXPECT_EQ(paper.Find("答题进度标签").Caption(), "0/75");
  }

  // The one message box the user was shown, as "title: text".
  std::string TheOneBox(std::size_t shownBefore) const {
    const auto& boxes = runtime.MessageBoxes();
    if (boxes.size() != shownBefore + 1) {
      return std::to_string(boxes.size() - shownBefore) + " message boxes";
    }
    return boxes.back().title + ": " + boxes.back().text;
  }
};

constexpr const char* kFile = "数据库/data.mdb：";

TEST_F(FailureCausesTest, EachFailureIsSaidForItsTrueCause) {
  struct Case {
    const char* name;
    std::function<void()> run;  // makes the failure happen as the user meets it
    std::string says;           // "title: text"
  } cases[] = {
      {"a field the statements filter on, dropped while the window is open",
       [&] { AnswerAgainAfter([&] { Execute("ALTER TABLE 卷一 DROP COLUMN biaoshi"); }); },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "表 卷一 中没有字段 biaoshi"},
      {"a field the answer writes, dropped while the window is open",
       [&] { AnswerAgainAfter([&] { Execute("ALTER TABLE 卷一 DROP COLUMN duicuo"); }); },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "表 卷一 中没有字段 duicuo"},
      {"the question table dropped while the window is open",
       [&] { AnswerAgainAfter([&] { Execute("DROP TABLE 卷一"); }); },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "数据库中没有表 卷一"},
      // SQLite's message names a table of the main schema "main.<name>": a table really named
      // so is named whole.
      {"a question table named main.卷一, dropped while the window is open",
       [&] {
         Execute(
             "ALTER TABLE 卷一 RENAME TO \"main.卷一\";"
             "UPDATE biao SET bianhao = 'main.卷一' WHERE bianhao = '卷一'");
         WriteSetting("试卷名称", "main.卷一");
         AnswerAgainAfter([&] { Execute("DROP TABLE \"main.卷一\""); });
         ChoosePaperOne();
       },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "数据库中没有表 main.卷一"},
      {"a damaged page of the question table",
       [&] { AnswerAgainAfter([&] { DamageRootPageOf(DatabaseFile(), "卷一"); }); },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "这个文件已损坏"},
      {"the file read-only to the user",
       [&] {
         fs::permissions(DatabaseFile(), fs::perms(0444));
         AsOrdinaryUser user(programDirectory);
         Answer();
       },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "这个文件无法写入（只读）"},
      {"the file deleted while the window is open",
       [&] { AnswerAgainAfter([&] { fs::remove(DatabaseFile()); }); },
       std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "找不到这个文件"},
      {"the file held by another program past the wait at a page step",
       [&] {
         InPaperWindow([&](Window& paper) {
           LockHeldElsewhere lock(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
           runtime.Click(paper, "上一大题按钮1");
           EXPECT_EQ(paper.Find("题号页面是否变化标记号标签").Caption(), "1");
         });
       },
       std::string("无法翻页: 没有翻到下一大题。") + kFile +
           "这个文件正被其他程序占用，请稍后再试"},
      {"the file held by another program past the wait at a pick in the question list",
       [&] {
         InPaperWindow([&](Window& paper) {
           LockHeldElsewhere lock(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
           runtime.SelectRow(paper, "题目列表框", 10);
         });
       },
       std::string("无法显示题目: 第11题没有显示。") + kFile +
           "这个文件正被其他程序占用，请稍后再试"},
      {"a paper list without a field it shows",
       [&] {
         Execute("ALTER TABLE biao DROP COLUMN biaoshi");
         InPaperWindow([](Window&) {});
       },
       std::string("无法打开数据库: ") + kFile + "表 biao 中没有字段 biaoshi"},
      {"a catalogue without the field that marks its categories",
       [&] {
         Execute("CREATE TABLE ztml (biaoti TEXT, ni TEXT, biaoshi TEXT, wjj TEXT)");
         runtime.AddScene(
             [](Window& courses) { EXPECT_EQ(courses.Find("专题类别框").List().ItemCount(), 0); });
         Window::Load<CourseSelectWindow>();
       },
       std::string("无法打开数据库: ") + kFile + "表 ztml 中没有字段 jieshi"},
      {"a paper name of a megabyte in a damaged setting.ini",
       [&] {
         WriteSetting("试卷名称", std::string(1 << 20, 'x'));
         InPaperWindow([](Window&) {});
       },
       std::string("无法打开数据库: ") + kFile + "数据库中没有表 " +
           std::string(platform::Text::kReadableLength, 'x') + "…"},
  };
  const std::string database = FileBytes(DatabaseFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(DatabaseFile());
    WriteBytes(DatabaseFile(), database);
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    c.run();
    EXPECT_EQ(TheOneBox(shownBefore), c.says);
  }
}

// A catalogue of two categories, each with one course: 卷一 in s1, 卷二 in s2.
constexpr const char* kCatalogue =
    "CREATE TABLE ztml (jieshi TEXT, biaoti TEXT, ni TEXT, biaoshi TEXT, wjj TEXT);"
    "INSERT INTO ztml VALUES ('s','网络基础','s1','',''),('s','路由','s2','',''),"
    "('','卷一','','s1','f1'),('','卷二','','s2','f2');";

// Every read the user waits on, made to fail as another program or a failing disk makes it: the
// user is told once, in a box for that action, and what the window then shows agrees with itself.
TEST_F(FailureCausesTest, EachReadTheUserWaitsOnSaysWhyItFailed) {
  constexpr const char* kContentTabs = "真题测试的选择夹框";
  const std::string busy = std::string(kFile) + "这个文件正被其他程序占用，请稍后再试";
  const std::string damaged = std::string(kFile) + "这个文件已损坏";
  auto holdTheFile = [&] {
    return std::make_unique<LockHeldElsewhere>(DatabaseFile(), LockHeldElsewhere::Lock::Exclusive);
  };
  struct Case {
    const char* name;
    std::function<void()> run;  // makes the read fail, and checks what the window then shows
    std::string says;           // "title: text"
  } cases[] = {
      {"the question table dropped by another program, then 下午试题内容",
       [&] {
         InPaperWindow([&](Window& paper) {
           Execute("DROP TABLE 卷一");
           runtime.SwitchTab(paper, kContentTabs, 2);
           ExpectEmptyHalf(paper, "web下");
         });
       },
       "无法显示题目: 下午试题没有显示。" + std::string(kFile) + "数据库中没有表 卷一"},
      {"the question table dropped by another program, then back on 上午试题内容",
       [&] {
         InPaperWindow([&](Window& paper) {
           runtime.SwitchTab(paper, kContentTabs, 2);
           Execute("DROP TABLE 卷一");
           runtime.SwitchTab(paper, kContentTabs, 0);
           ExpectEmptyHalf(paper, "web");
         });
       },
       "无法显示题目: 上午试题没有显示。" + std::string(kFile) + "数据库中没有表 卷一"},
      {"the file held busy past the wait, then 下午试题内容",
       [&] {
         InPaperWindow([&](Window& paper) {
           auto lock = holdTheFile();
           runtime.SwitchTab(paper, kContentTabs, 2);
           ExpectEmptyHalf(paper, "web下");
         });
       },
       "无法显示题目: 下午试题没有显示。" + busy},
      {"the file held busy past the wait, then back on 上午试题内容",
       [&] {
         InPaperWindow([&](Window& paper) {
           runtime.SwitchTab(paper, kContentTabs, 2);
           auto lock = holdTheFile();
           runtime.SwitchTab(paper, kContentTabs, 0);
           ExpectEmptyHalf(paper, "web");
         });
       },
       "无法显示题目: 上午试题没有显示。" + busy},
      {"the question table's page damaged, the paper window opens",
       [&] {
         DamageRootPageOf(DatabaseFile(), "卷一");
         InPaperWindow([&](Window& paper) { ExpectEmptyHalf(paper, "web"); });
       },
       "无法打开数据库: " + damaged},
      {"the question table's page damaged, the paper chosen in the list",
       [&] {
         WriteSetting("试卷名称", "");
         DamageRootPageOf(DatabaseFile(), "卷一");
         InPaperWindow([&](Window& paper) {
           runtime.SwitchTab(paper, "真题测试选择夹", 0);
           runtime.DoubleClickRow(paper, "试卷列表框", 0);
           ExpectEmptyHalf(paper, "web");
         });
       },
       "无法打开数据库: " + damaged},
      {"the catalogue's page damaged, the course window opens",
       [&] {
         Execute(kCatalogue);
         DamageRootPageOf(DatabaseFile(), "ztml");
         runtime.AddScene([&](Window& courses) {
           EXPECT_EQ(Column(courses, "专题类别框", 0), Texts{});
           EXPECT_EQ(Column(courses, "课程列表框", 0), Texts{});
         });
         Window::Load<CourseSelectWindow>();
       },
       "无法打开数据库: " + damaged},
      {"the file held busy past the wait, a category picked",
       [&] {
         Execute(kCatalogue);
         runtime.AddScene([&](Window& courses) {
           runtime.SelectRow(courses, "专题类别框", 0);
           EXPECT_EQ(Column(courses, "课程列表框", 0), Texts{"卷一"});
           auto lock = holdTheFile();
           runtime.SelectRow(courses, "专题类别框", 1);
           EXPECT_EQ(Column(courses, "课程列表框", 0), Texts{});
         });
         Window::Load<CourseSelectWindow>();
       },
       "无法显示课程: 这一类别的课程没有显示。" + busy},
      {"a course's question table page damaged, the course opens",
       [&] {
         Execute(std::string(kCatalogue) +
                 "ALTER TABLE 卷一 ADD COLUMN 分类 TEXT; UPDATE 卷一 SET 分类 = 's1';");
         DamageRootPageOf(DatabaseFile(), "卷一");
         runtime.AddScene([&](Window& courses) {
           runtime.SelectRow(courses, "专题类别框", 0);
           runtime.AddScene([&](Window& topic) {
             EXPECT_EQ(Column(topic, "题目列表框", 0), Texts{});
             EXPECT_EQ(topic.Find("web").Address(), "");
           });
           runtime.DoubleClickRow(courses, "课程列表框", 0);
         });
         Window::Load<CourseSelectWindow>();
       },
       "无法打开数据库: " + damaged},
  };
  const std::string database = FileBytes(DatabaseFile());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove(DatabaseFile());
    WriteBytes(DatabaseFile(), database);
    ChoosePaperOne();
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    c.run();
    EXPECT_EQ(TheOneBox(shownBefore), c.says);
  }
}

// The disk of the database is full: a small disk of its own, filled.
TEST_F(FailureCausesTest, AFullDiskIsSaidToBeFull) {
  SmallDisk disk(DatabaseFile().parent_path(), "256k");
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk here: " << disk.WhyNotMounted();
  AnswerAgainAfter([&] { disk.Fill(); });
  EXPECT_EQ(TheOneBox(0), std::string("无法保存答案: 第1题的答案没有保存。") + kFile + "磁盘已满");
}

// A question table the window cannot use has no score: the test ends with the cause named and the
// four result boxes empty, though the table holds a right and a wrong answer. Without a paper there
// is no score either, and nothing failed to be said.
TEST_F(FailureCausesTest, ATableTheWindowCannotUseIsNotScored) {
  struct Case {
    const char* name;
    std::function<void(Window& paper)> choose;  // opens the paper the window cannot use
    std::string says;
  } cases[] = {
      {"a table without a field the window reads", [&](Window&) {},
       std::string(kFile) + "表 卷一 中没有字段 动态常量"},
      {"a paper without its question table",
       [&](Window& paper) {
         runtime.SwitchTab(paper, "真题测试选择夹", 0);
         runtime.DoubleClickRow(paper, "试卷列表框", 1);
       },
       std::string(kFile) + "数据库中没有表 卷二"},
  };
  Execute("ALTER TABLE 卷一 DROP COLUMN 动态常量");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InPaperWindow([&](Window& paper) {
      c.choose(paper);
      runtime.Click(paper, "开始测试按钮");
      const std::size_t shownBefore = runtime.MessageBoxes().size();
      runtime.Click(paper, "结束交卷按钮");
      EXPECT_EQ(TheOneBox(shownBefore), "无法计算成绩: 测试成绩没有算出。" + c.says);
      EXPECT_EQ(
          Captions(paper, {"答题得分显示框", "答题数量显示框", "答题用时显示框", "作答情况显示框"}),
          Texts(4, ""));
    });
  }
}

// With no paper chosen yet there is nothing to score: the result boxes stay empty, and as nothing
// failed, no box is shown.
TEST_F(FailureCausesTest, ATestEndedWithoutAPaperHasNoScore) {
  WriteSetting("试卷名称", "");
  InPaperWindow([&](Window& paper) {
    runtime.Click(paper, "开始测试按钮");
    runtime.Click(paper, "结束交卷按钮");
    EXPECT_EQ(
        Captions(paper, {"答题得分显示框", "答题数量显示框", "答题用时显示框", "作答情况显示框"}),
        Texts(4, ""));
    EXPECT_EQ(runtime.MessageBoxes().size(), 0u);
  });
}

}  // namespace
}  // namespace quorvane
