#include "practice/practice_window.h"

#include <array>
#include <string>

#include "platform/database/sql.h"
#include "platform/settings/settings.h"
#include "platform/text/number.h"
#include "platform/window/program.h"
#include "practice/data_names.h"
#include "practice/locations.h"

namespace quorvane {

using platform::Event;
using platform::Number::Truncate;

PracticeWindow::PracticeWindow(std::string_view definitionName, RowArrays rows)
    : Window(definitionName), rows_(rows) {
  Bind(Event::SizeChanged, [this] { OnWindowResized(); });
  Bind("最小化按钮", Event::Clicked, [this] { OnMinimizeClicked(); });
  Bind("题目列表框", Event::SelectionChanged, [this] { OnQuestionListItemSelected(); });
  Bind("真题测试的选择夹框", Event::TabChanged, [this] { OnContentTabChanged(); });
  Bind("试卷列表框", Event::DoubleClicked, [this] { OnPaperListDoubleClicked(); });
  Bind("试卷列表框", Event::MousePressed,
       [this](int x, int y, int keys) { OnPaperListMousePressed(x, y, keys); });
  Bind("试卷列表框", Event::Notified, [this] { OnPaperListNotified(); });
  Bind("开始测试按钮", Event::Clicked, [this] { OnStartTestClicked(); });
  Bind("结束交卷按钮", Event::Clicked, [this] { OnSubmitTestClicked(); });
  Bind("答题时间时钟", Event::Tick, [this] { OnTestTimerTick(); });
  Bind("清除作答按钮", Event::Clicked, [this] { OnClearAnswersClicked(); });
  // The next-page button has another name in each window; each binds its own.
  Bind("上一大题按钮", Event::Clicked, [this] { OnPreviousPageClicked(); });
  static constexpr std::array<std::string_view, 4> kLetters{"A", "B", "C", "D"};
  for (int row = 1; row <= 5; ++row) {
    for (int option = 1; option <= 4; ++option) {
      std::string name = "选择题区" + std::to_string(row) + "选项" + std::to_string(option);
      Bind(name, Event::OptionChosen,
           [this, row, option] { OnOptionFocused(row, kLetters[option - 1]); });
    }
  }
}

void PracticeWindow::LayOutFullScreen() {
  SetLeft(0);
  SetTop(0);
  SetWidth(platform::Screen::Width());
  SetHeight(Truncate(platform::Screen::Height() - 30.0));
}

void PracticeWindow::FillRowArrays() {
  static constexpr std::array<std::string_view, 5> kCaptionLabels{
      "选择题区1标签", "选择题区1标签1", "选择题区1标签2", "选择题区1标签3", "选择题区1标签4"};
  rows_.panels = {};
  rows_.captions = {};
  rows_.numberLabels = {};
  for (int row = 1; row <= 5; ++row) {
    rows_.panels.Append(Find("选择题区" + std::to_string(row)).Ref());
  }
  for (std::string_view caption : kCaptionLabels) rows_.captions.Append(Find(caption).Ref());
  for (int row = 1; row <= 5; ++row) {
    rows_.numberLabels.Append(Find("当前题号标签" + std::to_string(row)).Ref());
  }
}

// Halves are taken as reals and the difference truncated toward zero, so a window smaller than
// the skin leaves it overflowing evenly on both sides.
void PracticeWindow::OnWindowResized() {
  platform::Control& skin = Find("主容器");
  skin.SetLeft(Truncate(Width() / 2.0 - skin.Width() / 2.0));
  skin.SetTop(Truncate(Height() / 2.0 - skin.Height() / 2.0));
}

void PracticeWindow::OnMinimizeClicked() {}

void PracticeWindow::OpenDatabaseAndListPapers() {
  platform::Control& listTabs = Find("真题测试选择夹");
  listTabs.SetVisible(true);
  listTabs.Tabs().SetCurrentTab(1);
  Find("题目列表框").List().Clear();
  platform::ListView& papers = Find("试卷列表框").List();
  papers.Clear();
  Find("真题测试的选择夹框").Tabs().SetCurrentTab(static_cast<int>(ContentTab::QuestionTab));
  practiceState.viewState = ViewState::QuestionsLoaded;
  // A database that cannot be opened leaves every list empty.
  static_cast<void>(connection_.Open(Locations::DatabaseFile(), ""));
  records_.Attach(connection_);
  practiceState.paperListTable = platform::Settings::Read(
      Locations::SettingsFile(), names::kPaperSection, names::kPaperTypeKey);
  OpenQuery(platform::Sql::SelectAll(practiceState.paperListTable).Text());
  records_.MoveFirst();
  while (records_.AtEnd() == 0) {
    papers.AppendItem();
    papers.SetCellText(papers.ItemCount() - 1, 0, ReadField(names::kMark));
    papers.SetCellText(papers.ItemCount() - 1, 1, ReadField(names::kNumber));
    records_.MoveNext();
  }
  records_.Close();
}

void PracticeWindow::OpenQuery(std::string statement) {
  practiceState.currentSql = std::move(statement);
  records_.Open(practiceState.currentSql, 1);
}

const std::string& PracticeWindow::ReadField(std::string_view field) {
  records_.ReadField(field, practiceState.fieldValue);
  return practiceState.fieldValue;
}

}  // namespace quorvane
