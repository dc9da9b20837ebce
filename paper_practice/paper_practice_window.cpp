#include "paper_practice/paper_practice_window.h"

#include <string>
#include <utility>

#include "platform/settings/settings.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/locations.h"

namespace quorvane {

using platform::Event;

PaperPracticeWindow::PaperPracticeWindow()
    : PracticeWindow("paper_practice_window", "上一大题按钮1",
                     {practiceState.paperRowPanels, practiceState.paperRowCaptions,
                      practiceState.paperRowNumberLabels}) {
  Bind(Event::Created, [this] { OnWindowCreated(); });
  Bind(skin_, Event::MousePressed,
       [this](int x, int y, int keys) { OnMainContainerMousePressed(x, y, keys); });
  Bind(exitButton_, Event::Clicked, [this] { OnExitClicked(); });
  Bind(paperList_, Event::MouseReleased,
       [this](int x, int y, int keys) { OnPaperListMouseReleased(x, y, keys); });
}

void PaperPracticeWindow::OnWindowCreated() {
  LayOutFullScreen();
  FillRowArrays();
  functionTabs_.Tabs().SetCurrentTab(0);
  InitWindowData();
}

// Opens on the morning half of the paper chosen last for the current paper type, at question 1.
// A database, paper list or question table it cannot use or read is named to the user once, the
// first problem found, and the window goes on with what it could list.
void PaperPracticeWindow::InitWindowData() {
  platform::Result<> usable = OpenDatabase();
  platform::Result<> listed = ListPapers();
  if (usable) usable = listed;
  std::string paperType = practiceState.paperListTable;
  std::string paperName;
  auto readPaperKeys = [&](std::string_view nameKey, std::string_view folderKey) {
    paperName = platform::Settings::Read(Locations::SettingsFile(), names::kPaperSection, nameKey);
    practiceState.pageFolder =
        platform::Settings::Read(Locations::SettingsFile(), names::kPaperSection, folderKey);
  };
  if (paperType == names::kMockPapers) {
    readPaperKeys(names::kMockPaperNameKey, names::kMockPaperFolderKey);
  } else if (paperType == names::kRealPapers) {
    readPaperKeys(names::kRealPaperNameKey, names::kRealPaperFolderKey);
  }
  platform::Result<> chosen = UseQuestionTable(std::move(paperName));
  if (usable) usable = chosen;
  platform::Result<> loaded = LoadHalf(names::kMorning);
  if (usable) usable = loaded;
  if (!usable) ReportFailure(kCannotOpenDatabase, usable.Error());
}

void PaperPracticeWindow::OnMainContainerMousePressed(int, int, int) {}

// Answers are stored as they are given, so closing saves nothing.
void PaperPracticeWindow::OnExitClicked() { Destroy(); }

}  // namespace quorvane
