/*
 * Builds the shared part of a practice window: the constructor looks up each control once by its
 * definition name and wires every event to its handler, and the routines here lay the window out,
 * open the database, list papers and choose the question table. OpenDatabase attaches records_ to
 * connection_, so it must run before ListPapers or UseQuestionTable, which check fields over that
 * connection and read through that set. Queries go through OpenQuery, which keeps the statement in
 * the shared practice record, and ReadField leaves each value in that record's fieldValue.
 */
#include "practice/practice_window.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "platform/database/sql.h"
#include "platform/settings/settings.h"
#include "platform/text/number.h"
#include "platform/window/program.h"
#include "practice/data_names.h"
#include "practice/locations.h"
#include "practice/record_reading.h"

namespace quorvane {

using platform::Event;
using platform::Number::Truncate;

PracticeWindow::PracticeWindow(std::string_view definitionName, std::string_view nextPageButton,
                               RowArrays rows)
    : Window(definitionName),
      skin_(Find("主容器")),
      paperNameLabel_(Find("试卷名称标签")),
      listTabs_(Find("真题测试选择夹")),
      paperList_(Find("试卷列表框")),
      questionList_(Find("题目列表框")),
      contentTabs_(Find("真题测试的选择夹框")),
      questionPage_(Find("web")),
      analysisPage_(Find("web上答")),
      afternoonPage_(Find("web下")),
      afternoonAnalysisPage_(Find("web下答")),
      syllabusPage_(Find("web大纲")),
      functionTabs_(Find("功能选择夹")),
      answerSheet_(Find("答题区选择区")),
      pageLabel_(Find("题号页面是否变化标记号标签")),
      drawnPageLabel_(Find("上次题号标签")),
      startTestButton_(Find("开始测试按钮")),
      submitTestButton_(Find("结束交卷按钮")),
      testClock_(Find("答题时间时钟")),
      clockLabel_(Find("时间显示标签")),
      hintLabel_(Find("答题提示标签")),
      scoreBox_(Find("答题得分显示框")),
      answeredBox_(Find("答题数量显示框")),
      timeUsedBox_(Find("答题用时显示框")),
      verdictBox_(Find("作答情况显示框")),
      progressBar_(Find("答题进度条")),
      progressLabel_(Find("答题进度标签")),
      clearButton_(Find("清除作答按钮")),
      previousPageButton_(Find("上一大题按钮")),
      nextPageButton_(Find(nextPageButton)),
      exitButton_(Find("退出软件按钮")),
      paperListTip_(Find("气球提示框1")),
      rowArrays_(rows) {
  // Row 1's caption label is 选择题区1标签; rows 2 to 5 carry the suffixes 1 to 4.
  for (int row = 1; row <= kAnswerSheetRows; ++row) {
    std::string number = std::to_string(row);
    Row& controls = rows_[row - 1];
    controls.panel = &Find("选择题区" + number);
    controls.caption =
        &Find(row == 1 ? std::string("选择题区1标签") : "选择题区1标签" + std::to_string(row - 1));
    controls.numberLabel = &Find("当前题号标签" + number);
    for (int option = 1; option <= kOptionsPerRow; ++option) {
      // For example, row 2 option 3 looks up 选择题区2选项3.
      controls.options[option - 1] = &Find("选择题区" + number + "选项" + std::to_string(option));
    }
  }

  Bind(Event::SizeChanged, [this] { OnWindowResized(); });
  Bind("最小化按钮", Event::Clicked, [this] { OnMinimizeClicked(); });
  Bind(questionList_, Event::SelectionChanged, [this] { OnQuestionListItemSelected(); });
  Bind(contentTabs_, Event::TabChanged, [this] { OnContentTabChanged(); });
  Bind(paperList_, Event::DoubleClicked, [this] { OnPaperListDoubleClicked(); });
  Bind(paperList_, Event::MousePressed,
       [this](int x, int y, int keys) { OnPaperListMousePressed(x, y, keys); });
  Bind(paperList_, Event::Notified, [this] { OnPaperListNotified(); });
  Bind(startTestButton_, Event::Clicked, [this] { OnStartTestClicked(); });
  Bind(submitTestButton_, Event::Clicked, [this] { OnSubmitTestClicked(); });
  Bind(testClock_, Event::Tick, [this] { OnTestTimerTick(); });
  Bind(clearButton_, Event::Clicked, [this] { OnClearAnswersClicked(); });
  Bind(previousPageButton_, Event::Clicked, [this] { OnPreviousPageClicked(); });
  Bind(nextPageButton_, Event::Clicked, [this] { OnNextPageClicked(); });
  // Each of the twenty option controls is bound with its row and option captured, so choosing row
  // 2 option 3 calls OnOptionFocused(2, 3).
  for (int row = 1; row <= kAnswerSheetRows; ++row) {
    for (int option = 1; option <= kOptionsPerRow; ++option) {
      Bind(*rows_[row - 1].options[option - 1], Event::OptionChosen,
           [this, row, option] { OnOptionFocused(row, option); });
    }
  }
}

void PracticeWindow::LayOutFullScreen() {
  SetLeft(0);
  SetTop(0);
  SetWidth(platform::Screen::Width());
  // The height is a real before truncation: a 1080-pixel screen gives 1050.
  SetHeight(Truncate(platform::Screen::Height() - 30.0));
}

void PracticeWindow::FillRowArrays() {
  // The arrays are emptied first so that a second call does not append past five; afterwards
  // element r of each array is row r of rows_.
  rowArrays_.panels = {};
  rowArrays_.captions = {};
  rowArrays_.numberLabels = {};
  for (const Row& row : rows_) rowArrays_.panels.Append(row.panel->Ref());
  for (const Row& row : rows_) rowArrays_.captions.Append(row.caption->Ref());
  for (const Row& row : rows_) rowArrays_.numberLabels.Append(row.numberLabel->Ref());
}

// Halves are taken as reals and the difference truncated toward zero, so a window smaller than
// the skin leaves it overflowing evenly on both sides.
void PracticeWindow::OnWindowResized() {
  // Worked example: a 1000-wide window and a 1200-wide skin give 500 - 600 = -100. A 1001-wide
  // window and a 1000-wide skin give 0.5, truncated to 0.
  skin_.SetLeft(Truncate(Width() / 2.0 - skin_.Width() / 2.0));
  skin_.SetTop(Truncate(Height() / 2.0 - skin_.Height() / 2.0));
}

void PracticeWindow::OnMinimizeClicked() {}

platform::Result<> PracticeWindow::OpenDatabase() {
  listTabs_.SetVisible(true);
  listTabs_.Tabs().SetCurrentTab(1);
  questionList_.List().Clear();
  paperList_.List().Clear();
  contentTabs_.Tabs().SetCurrentTab(static_cast<int>(ContentTab::QuestionTab));
  practiceState.viewState = ViewState::QuestionsLoaded;
  // The open result is returned only after Attach, so records_ is attached to the connection even
  // when the open fails.
  platform::Result<> opened = connection_.Open(Locations::DatabaseFile(), "");
  records_.Attach(connection_);
  return opened;
}

platform::Result<> PracticeWindow::ListPapers() {
  practiceState.paperListTable = platform::Settings::Read(
      Locations::SettingsFile(), names::kPaperSection, names::kPaperTypeKey);
  // Without a paper type there is no table to list.
  if (practiceState.paperListTable.empty()) return {};
  platform::Result<> listed =
      connection_.CheckFields(practiceState.paperListTable, names::kPaperListFields);
  // The query runs only when the fields check passed. A failed MoveFirst leaves listed false, so
  // the loop adds nothing, and records_ is closed on every path.
  if (listed) {
    OpenQuery(platform::Sql::SelectAll(practiceState.paperListTable));
    listed = records_.MoveFirst();
  }
  platform::ListView& papers = paperList_.List();
  // AtEnd() == 0 means the set still has a current record.
  while (listed && records_.AtEnd() == 0) {
    papers.AppendItem();
    // ItemCount() - 1 is the row just appended: column 0 takes the mark and column 1 the number.
    papers.SetCellText(papers.ItemCount() - 1, 0, ReadField(names::kMark));
    papers.SetCellText(papers.ItemCount() - 1, 1, ReadField(names::kNumber));
    records_.MoveNext();
  }
  CloseAfterReading(records_);
  return listed;
}

platform::Result<> PracticeWindow::UseQuestionTable(std::string table) {
  practiceState.questionTable = std::move(table);
  paperNameLabel_.SetCaption(practiceState.questionTable);
  // An empty table is no failure, but it leaves the window with no usable question table, so lists
  // and pages show nothing.
  if (practiceState.questionTable.empty()) {
    questionTableUsable_ = false;
    return {};
  }
  platform::Result<> checked =
      connection_.CheckFields(practiceState.questionTable, QuestionFields());
  // On success the decision becomes true; otherwise it keeps the failure itself, so
  // QuestionTableUsable can tell why.
  questionTableUsable_ = checked ? platform::Result<bool>(true) : checked.Error();
  return checked;
}

const platform::Result<bool>& PracticeWindow::QuestionTableUsable() const {
  return questionTableUsable_;
}

bool PracticeWindow::HasUsableQuestionTable() const {
  // Both parts are needed: the stored false of no table and a stored failure both give false here.
  return questionTableUsable_ && questionTableUsable_.Value();
}

// The base window checks the paper question fields; a window that reads other fields supplies its
// own.
std::span<const std::string_view> PracticeWindow::QuestionFields() const {
  return names::kPaperQuestionFields;
}

void PracticeWindow::OpenQuery(platform::Sql query) {
  // The statement is stored before the set opens on it, so a later OpenForReading of currentSql
  // reruns this same statement.
  practiceState.currentSql = std::move(query);
  records_.Open(practiceState.currentSql, 1);
}

const std::string& PracticeWindow::ReadField(std::string_view field) {
  // The returned reference is the shared fieldValue, which the next ReadField overwrites: a caller
  // needing two fields at once must copy the first.
  ReadForDisplay(records_, field, practiceState.fieldValue);
  return practiceState.fieldValue;
}

}  // namespace quorvane
