/*
 * Tests the start window that ProgramStart shows under the fixture's runtime: its size and the
 * centred picture, the paper buttons storing the paper type in setting/setting.ini, what the user
 * is told when that file cannot be written, the topic button, and the two ways to end. Each test
 * queues a scene with AddScene before the click that opens the window the scene is for. It then
 * runs the program and checks the exit code, the message boxes, the opened addresses and the bytes
 * of the settings file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/program_start.h"
#include "platform/settings/settings.h"
#include "program_fixture.h"

namespace quorvane {
namespace {

using platform::Window;

class StartWindowTest : public ProgramFixture {
 protected:
  std::filesystem::path SettingsFile() const { return programDirectory / "setting/setting.ini"; }
};

TEST_F(StartWindowTest, FillsTheScreenAndCentresThePictureTruncatingTowardZero) {
  // The numbers fit an 800 by 600 picture centred in a window 30 pixels shorter than the screen.
  // For example (1365 − 800) / 2 = 282.5 gives 282, and (789 − 800) / 2 = −5.5 gives −5 rather
  // than −6. The top is (768 − 30 − 600) / 2 = 69.
  struct Case {
    int screenWidth, screenHeight;
    int pictureLeft, pictureTop;
  } cases[] = {
      {1024, 768, 112, 69}, {1366, 768, 283, 69}, {1365, 768, 282, 69},
      {800, 600, 0, -15},   {789, 600, -5, -15},
  };
  for (const Case& c : cases) {
    runtime.SetScreenSize(c.screenWidth, c.screenHeight);
    runtime.AddScene([&](Window& start) {
      EXPECT_EQ(start.Left(), 0);
      EXPECT_EQ(start.Top(), 0);
      EXPECT_EQ(start.Width(), c.screenWidth);
      EXPECT_EQ(start.Height(), c.screenHeight - 30);
      EXPECT_EQ(start.Find("主容器").Left(), c.pictureLeft) << c.screenWidth;
      EXPECT_EQ(start.Find("主容器").Top(), c.pictureTop) << c.screenHeight;
    });
    // Each case runs the program afresh with its own screen size.
    EXPECT_EQ(runtime.Run(ProgramStart), 0);
  }
}

TEST_F(StartWindowTest, PaperButtonsRecordThePaperTypeBeforeTheWindowOpens) {
  std::vector<std::string> typesSeenByPaperWindow;
  auto paperWindow = [&](Window& paper) {
    EXPECT_EQ(paper.Definition().name, "PaperPracticeWindow");
    // The type is read while the paper window is open, so it shows what was stored before that
    // window appeared.
    typesSeenByPaperWindow.push_back(platform::Settings::Read(SettingsFile(), "试卷类型", "类型"));
  };
  runtime.AddScene([&](Window& start) {
    runtime.AddScene(paperWindow);
    runtime.Click(start, "真题演练按钮");
    runtime.AddScene(paperWindow);
    runtime.Click(start, "模拟测试按钮");
  });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  EXPECT_EQ(typesSeenByPaperWindow, (std::vector<std::string>{"biao", "mbiao"}));
  // The file is GBK: 类型 is C0E0 D0CD.
  EXPECT_NE(FileBytes(SettingsFile()).find("\xc0\xe0\xd0\xcd=mbiao"), std::string::npos);
}

// A paper type the settings file cannot take: the user is told before the paper window opens (which
// then says that this program folder has no database), and the settings folder is not made anew.
TEST_F(StartWindowTest, APaperTypeThatCannotBeStoredIsSaidBeforeThePaperWindowOpens) {
  // Without the setting folder the write of the paper type fails as a folder that cannot be found.
  std::filesystem::remove_all(programDirectory / "setting");
  runtime.AddScene([&](Window& start) {
    runtime.AddScene([&](Window&) {});
    runtime.Click(start, "模拟测试按钮");
  });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  ASSERT_EQ(runtime.MessageBoxes().size(), 2u);
  EXPECT_EQ(runtime.MessageBoxes()[1].title, "无法打开数据库");
  // The settings box comes first, before the paper window reports its database, so the user is
  // told before that window opens.
  EXPECT_EQ(runtime.MessageBoxes()[0].title, "无法保存试卷类型");
  EXPECT_EQ(runtime.MessageBoxes()[0].text,
            "setting/setting.ini：找不到这个文件所在的文件夹。\n"
            "练习窗口将按这个文件中原有的试卷类型打开。");
  // The failed write must not make the folder anew.
  EXPECT_FALSE(std::filesystem::exists(programDirectory / "setting"));
}

TEST_F(StartWindowTest, TopicButtonOpensTheCourseWindowAndLeavesTheSettingsAlone) {
  // Written as raw bytes with CRLF line ends so that the file can be compared byte for byte
  // afterwards; any rewrite by the topic button would show there.
  const std::string settings = "[\xca\xd4\xbe\xed\xc0\xe0\xd0\xcd]\r\n\xc0\xe0\xd0\xcd=mbiao\r\n";
  WriteBytes(SettingsFile(), settings);
  std::string opened;
  runtime.AddScene([&](Window& start) {
    runtime.AddScene([&](Window& course) { opened = course.Definition().name; });
    runtime.Click(start, "分类练习按钮");
  });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  EXPECT_EQ(opened, "CourseSelectWindow");
  EXPECT_EQ(FileBytes(SettingsFile()), settings);
}

TEST_F(StartWindowTest, WithoutASettingFolderThePaperWindowStillOpens) {
  std::filesystem::remove_all(programDirectory / "setting");
  bool opened = false;
  runtime.AddScene([&](Window& start) {
    runtime.AddScene([&](Window&) { opened = true; });
    runtime.Click(start, "真题演练按钮");
  });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  EXPECT_TRUE(opened);
  EXPECT_FALSE(std::filesystem::exists(programDirectory / "setting"));
}

TEST_F(StartWindowTest, ExitButtonOpensTheLinkAndEndsWithCodeZero) {
  runtime.AddScene([&](Window& start) {
    runtime.Click(start, "退出软件按钮");
    // The click ends the program, so reaching this line is a failure.
    ADD_FAILURE() << "the program went on after its end";
  });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  EXPECT_EQ(runtime.OpenedAddresses(), (std::vector<std::string>{"resources/pages/about.html"}));
}

TEST_F(StartWindowTest, ClosingTheStartWindowEndsWithCodeZeroWithoutOpeningTheLink) {
  runtime.AddScene([&](Window& start) { runtime.Close(start); });
  EXPECT_EQ(runtime.Run(ProgramStart), 0);
  // Only the exit button opens the about page; closing the window ends with code 0 and opens
  // nothing.
  EXPECT_TRUE(runtime.OpenedAddresses().empty());
}

}  // namespace
}  // namespace quorvane
