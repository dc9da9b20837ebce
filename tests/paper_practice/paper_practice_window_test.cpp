/*
 * Loads the paper practice window on its own and checks three things: its size and skin position
 * for each screen size, the row arrays it fills in practiceState on each opening, and its exit
 * button. Each scene is added before Window::Load, which runs it in the window it loads.
 */
#include <gtest/gtest.h>
#include <string>

#include "paper_practice/paper_practice_window.h"
#include "program_fixture.h"

namespace quorvane {
namespace {

using platform::Window;
using PaperPracticeWindowTest = ProgramFixture;

// The width is the screen's and the height is 30 less. The skin is centred by halves that truncate
// toward zero: 1365 gives 241, half a pixel under the 242 of 1366, and 801 gives -40 where
// flooring would give -41.
TEST_F(PaperPracticeWindowTest, FillsTheScreenAndCentresTheSkinTruncatingTowardZero) {
  struct Case {
    int screenWidth, screenHeight;
    int skinLeft, skinTop;
  } cases[] = {
      {1024, 768, 71, 27},  {1366, 768, 242, 27}, {1365, 768, 241, 27},
      {800, 600, -41, -57}, {801, 600, -40, -57},
  };
  for (const Case& c : cases) {
    runtime.SetScreenSize(c.screenWidth, c.screenHeight);
    runtime.AddScene([&](Window& paper) {
      EXPECT_EQ(paper.Width(), c.screenWidth);
      EXPECT_EQ(paper.Height(), c.screenHeight - 30);
      EXPECT_EQ(paper.Find("主容器").Left(), c.skinLeft) << c.screenWidth;
      EXPECT_EQ(paper.Find("主容器").Top(), c.skinTop) << c.screenHeight;
      EXPECT_EQ(paper.Find("功能选择夹").Tabs().CurrentTab(), 0);
    });
    Window::Load<PaperPracticeWindow>();
  }
}

TEST_F(PaperPracticeWindowTest, EachOpeningPointsTheRowArraysAtItsOwnRows) {
  const char* panels[] = {"选择题区1", "选择题区2", "选择题区3", "选择题区4", "选择题区5"};
  const char* captions[] = {"选择题区1标签", "选择题区1标签1", "选择题区1标签2", "选择题区1标签3",
                            "选择题区1标签4"};
  // Opening twice checks that each load points the arrays, indexed 1 to 5, at the new window's own
  // controls and leaves the topic arrays empty.
  for (int opening = 0; opening < 2; ++opening) {
    runtime.AddScene([&](Window& paper) {
      ASSERT_EQ(practiceState.paperRowPanels.Count(), 5);
      for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(&paper.At(practiceState.paperRowPanels[row]), &paper.Find(panels[row - 1]));
        EXPECT_EQ(&paper.At(practiceState.paperRowCaptions[row]), &paper.Find(captions[row - 1]));
        EXPECT_EQ(paper.At(practiceState.paperRowNumberLabels[row]).Name(),
                  "当前题号标签" + std::to_string(row));
      }
      EXPECT_EQ(practiceState.topicRowPanels.Count(), 0);
    });
    Window::Load<PaperPracticeWindow>();
  }
}

TEST_F(PaperPracticeWindowTest, ExitButtonClosesTheWindow) {
  bool destroyed = false;
  runtime.AddScene([&](Window& paper) {
    runtime.Click(paper, "退出软件按钮");
    destroyed = paper.Destroyed();
  });
  Window::Load<PaperPracticeWindow>();
  // The click alone destroys the window, inside the scene.
  EXPECT_TRUE(destroyed);
}

}  // namespace
}  // namespace quorvane
