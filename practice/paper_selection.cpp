// Choosing another paper in the paper list, which ends a running test only when the user agrees.
#include <string_view>

#include "platform/settings/settings.h"
#include "platform/window/program.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/locations.h"
#include "practice/practice_window.h"

namespace quorvane {
namespace {

// The last paper of each type is remembered under that type's own keys, name and folder in one
// write so that they never part; a paper list of no known type remembers nothing.
platform::Result<> RememberPaper(std::string_view paperListTable, std::string_view name,
                                 std::string_view folder) {
  auto remember = [&](std::string_view nameKey, std::string_view folderKey) {
    return platform::Settings::Write(Locations::SettingsFile(), names::kPaperSection,
                                     {{nameKey, name}, {folderKey, folder}});
  };
  if (paperListTable == names::kMockPapers) {
    return remember(names::kMockPaperNameKey, names::kMockPaperFolderKey);
  }
  if (paperListTable == names::kRealPapers) {
    return remember(names::kRealPaperNameKey, names::kRealPaperFolderKey);
  }
  return {};
}

}  // namespace

void PracticeWindow::OnPaperListDoubleClicked() {
  const platform::ListView& papers = paperList_.List();
  int row = papers.Selection();
  if (papers.GetCellText(row, 1).empty()) return;
  if (TestRuns()) {
    int answer = platform::Dialog::MessageBox("是否结束当前测试？",
                                              platform::Dialog::kYesNoQuestion, "结束测试");
    if (answer != platform::Dialog::kYes) return;
    EndTestWithoutResult();
  }
  practiceState.pageFolder = papers.GetCellText(row, 0);
  platform::Result<> usable = UseQuestionTable(papers.GetCellText(row, 1));
  platform::Result<> remembered = RememberPaper(
      practiceState.paperListTable, practiceState.questionTable, practiceState.pageFolder);
  platform::Result<> loaded = LoadMorningHalfAfresh();
  if (usable) usable = loaded;
  listTabs_.Tabs().SetCurrentTab(1);
  // A paper whose question table cannot be used or read is named to the user once; it then shows
  // as an empty half, with no page of the paper shown before.
  if (!usable) ReportFailure(kCannotOpenDatabase, usable.Error());
  // A paper that cannot be remembered still loads; the user learns, once the paper is on screen,
  // that the next opening starts on the paper remembered before.
  if (!remembered) {
    ReportFailure(kCannotRememberPaper, remembered.Error(), "",
                  "试卷照常打开，但下次打开时不会回到这份试卷");
  }
}

// The tip stands just right of and below the pointer: the list's origin lies at 9, 128 in the skin.
void PracticeWindow::OnPaperListMousePressed(int x, int y, int) {
  paperListTip_.ShowTip(skin_.Left() + x + 30, skin_.Top() + y + 130, "双击选取该试卷");
}

void PracticeWindow::OnPaperListMouseReleased(int, int, int) {}

void PracticeWindow::OnPaperListNotified() {}

}  // namespace quorvane
