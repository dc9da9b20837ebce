// Choosing another paper in the paper list, which ends a running test only when the user agrees.
#include "platform/settings/settings.h"
#include "platform/window/program.h"
#include "practice/data_names.h"
#include "practice/locations.h"
#include "practice/practice_window.h"

namespace quorvane {

void PracticeWindow::OnPaperListDoubleClicked() {
  const platform::ListView& papers = Find("试卷列表框").List();
  int row = papers.Selection();
  if (papers.GetCellText(row, 1).empty()) return;
  if (TestRuns()) {
    int answer = platform::Dialog::MessageBox("是否结束当前测试？",
                                              platform::Dialog::kYesNoQuestion, "结束测试");
    if (answer != platform::Dialog::kYes) return;
    EndTestWithoutResult();
  }
  practiceState.pageFolder = papers.GetCellText(row, 0);
  platform::Control& paperName = Find("试卷名称标签");
  paperName.SetCaption(papers.GetCellText(row, 1));
  // The last paper of each type is remembered under that type's own keys.
  auto remember = [&](std::string_view nameKey, std::string_view folderKey) {
    platform::Settings::Write(Locations::SettingsFile(), names::kPaperSection, nameKey,
                              paperName.Caption());
    platform::Settings::Write(Locations::SettingsFile(), names::kPaperSection, folderKey,
                              practiceState.pageFolder);
  };
  if (practiceState.paperListTable == names::kMockPapers) {
    remember(names::kMockPaperNameKey, names::kMockPaperFolderKey);
  } else if (practiceState.paperListTable == names::kRealPapers) {
    remember(names::kRealPaperNameKey, names::kRealPaperFolderKey);
  }
  LoadMorningHalfAfresh();
  Find("真题测试选择夹").Tabs().SetCurrentTab(1);
  UpdateAnswerProgress();
}

// The tip stands just right of and below the pointer: the list's origin lies at 9, 128 in the skin.
void PracticeWindow::OnPaperListMousePressed(int x, int y, int) {
  platform::Control& skin = Find("主容器");
  Find("气球提示框1").ShowTip(skin.Left() + x + 30, skin.Top() + y + 130, "双击选取该试卷");
}

void PracticeWindow::OnPaperListMouseReleased(int, int, int) {}

void PracticeWindow::OnPaperListNotified() {}

}  // namespace quorvane
