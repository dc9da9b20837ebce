#include "topic_practice/topic_practice_window.h"

#include <optional>
#include <span>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/real_comparison.h"
#include "practice/record_reading.h"
#include "topic_practice/course_select_window.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Number::Truncate;
using platform::Text::ToNumber;

constexpr int kResultsTab = 1;
constexpr int kPaperListTab = 0;

}  // namespace

TopicPracticeWindow::TopicPracticeWindow()
    : PracticeWindow("topic_practice_window", "下一大题按钮",
                     {practiceState.topicRowPanels, practiceState.topicRowCaptions,
                      practiceState.topicRowNumberLabels}) {
  Bind(platform::Event::Created, [this] { OnWindowCreated(); });
  Bind(exitButton_, platform::Event::Clicked, [this] { OnExitClicked(); });
}

// The user reaches only the question and analysis tabs, the question list and the answer sheet.
void TopicPracticeWindow::OnWindowCreated() {
  LayOutFullScreen();
  FillRowArrays();
  functionTabs_.Tabs().SetCurrentTab(0);
  functionTabs_.Tabs().DisableTab(kResultsTab);
  platform::TabControl& content = contentTabs_.Tabs();
  for (ContentTab tab : {ContentTab::AfternoonQuestionTab, ContentTab::AfternoonAnalysisTab,
                         ContentTab::SyllabusTab}) {
    content.DisableTab(static_cast<int>(tab));
  }
  listTabs_.Tabs().DisableTab(kPaperListTab);
  InitWindowData();
}

// A course of the afternoon category is read only: its answer sheet stays out of sight. A database
// or course table it cannot use or read, also one that became so after the course window opened,
// is named to the user once, and the window opens empty.
void TopicPracticeWindow::InitWindowData() {
  platform::Result<> usable = OpenDatabase();
  platform::Result<> chosen = UseQuestionTable(practiceState.questionTable);
  if (usable) usable = chosen;
  // The paper list is out of the user's reach here: what it lacks changes nothing they see.
  static_cast<void>(ListPapers());
  bool afternoon = practiceState.topicCategory == names::kAfternoonCategory;
  practiceState.examHalf = afternoon ? names::kAfternoon : names::kMorning;
  functionTabs_.SetVisible(!afternoon);
  platform::Result<> loaded = LoadCourse();
  if (usable) usable = loaded;
  if (!usable) ReportFailure(kCannotOpenDatabase, usable.Error());
}

// The progress is that of the course's half, whichever it is.
platform::Result<> TopicPracticeWindow::LoadCourse() {
  practiceState.currentSql = CourseStatement();
  platform::Result<> listed = ListHalf();
  ShowQuestionPage();
  if (listed) UpdateAnswerProgress();
  return listed;
}

// Shows the course selection window again, as it was left.
void TopicPracticeWindow::OnExitClicked() {
  Destroy();
  if (auto* courses = Window::OpenInstance<CourseSelectWindow>()) courses->SetVisible(true);
}

std::span<const std::string_view> TopicPracticeWindow::QuestionFields() const {
  return names::kCourseQuestionFields;
}

platform::Sql TopicPracticeWindow::CourseStatement() const {
  return platform::Sql::SelectAll(practiceState.questionTable)
      .Where(names::kMark, practiceState.examHalf)
      .And(names::kCategory, practiceState.topicCategory);
}

// Besides the paper list's columns, each row shows its page id and page question count, and the
// course's first and last question numbers are kept for paging and clearing. The list is emptied
// before every load, and with it the rows of the question numbers.
platform::Result<> TopicPracticeWindow::LoadQuestionList() {
  platform::ListView& list = questionList_.List();
  if (list.ItemCount() == 0) rowOfQuestion_.clear();
  practiceState.firstQuestionNo = 0;
  practiceState.lastQuestionNo = 0;
  platform::Result<bool> opened = OpenQuestionList();
  if (!opened) return opened.Error();
  if (!opened.Value()) return {};
  practiceState.firstQuestionNo = Truncate(ToNumber(ReadField(names::kNumber)));
  while (records_.AtEnd() == 0) {
    int row = AppendQuestionRow();
    rowOfQuestion_.emplace(Truncate(ToNumber(list.GetCellText(row, 0))), row);
    list.SetCellText(row, 3, ReadField(names::kPageId));
    list.SetCellText(row, 4, ReadField(names::kPageCount));
    records_.MoveNext();
  }
  records_.MoveLast();
  practiceState.lastQuestionNo = Truncate(ToNumber(ReadField(names::kNumber)));
  CloseAfterReading(records_);
  return {};
}

// A course starts at its own first listed question.
std::string TopicPracticeWindow::FirstQuestion() const {
  return ToText(practiceState.firstQuestionNo);
}

// A course need not start at 1 nor run without gaps: the row is looked up by its whole number;
// the first row holding it wins.
int TopicPracticeWindow::ListRowOf(const std::string& questionNo) {
  const auto found = rowOfQuestion_.find(Truncate(ToNumber(questionNo)));
  return found != rowOfQuestion_.end() ? found->second : -1;
}

int TopicPracticeWindow::ListedPageId(int row) {
  return Truncate(ToNumber(questionList_.List().GetCellText(row, 3)));
}

// The next listed page: the first row after the first whose page id is at least the question
// after this page. Where that is the second row, its page is loaded, a page the list holds.
std::optional<std::string> TopicPracticeWindow::NextPageQuestion(double pageId) {
  double after = pageId + practiceState.pageQuestionCount;
  if (IsGreater(after, practiceState.lastQuestionNo)) return std::nullopt;
  int target = Truncate(after);
  int rows = questionList_.List().ItemCount();
  for (int row = 1; row < rows; ++row) {
    if (ListedPageId(row) >= target) return ToText(ListedPageId(row));
  }
  return std::nullopt;
}

// The last listed page before this one.
std::optional<std::string> TopicPracticeWindow::PreviousPageQuestion(double pageId) {
  if (!IsGreater(pageId - 1, practiceState.firstQuestionNo)) return std::nullopt;
  int before = Truncate(pageId - 1);
  for (int row = questionList_.List().ItemCount() - 1; row >= 0; --row) {
    if (ListedPageId(row) <= before) return ToText(ListedPageId(row));
  }
  return std::nullopt;
}

// Resets exactly the records the list shows (the course's category in its half) and starts again
// at the course's first question.
void TopicPracticeWindow::OnClearAnswersClicked() {
  practiceState.currentSql = CourseStatement();
  if (!ResetAnswersOfCurrentStatement()) return;
  EmptyQuestionList();
  contentTabs_.Tabs().SetCurrentTab(static_cast<int>(ContentTab::QuestionTab));
  practiceState.viewState = ViewState::QuestionsLoaded;
  if (platform::Result<> loaded = LoadCourse(); !loaded) ReportUnreadHalf(loaded.Error());
}

}  // namespace quorvane
