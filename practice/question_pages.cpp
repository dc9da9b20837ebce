// The question list and the page display of a practice window.
#include <algorithm>
#include <string>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/locations.h"
#include "practice/practice_window.h"
#include "practice/real_comparison.h"
#include "practice/record_reading.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Number::Truncate;
using platform::Text::ToNumber;

// Page ids are compared as numbers, so "16" and "16.0" name the same page. An empty label names no
// page, which differs from every page and from the "0" that forces a draw.
bool SamePage(const std::string& a, const std::string& b) {
  if (a.empty() != b.empty()) return false;
  return IsSame(ToNumber(a), ToNumber(b));
}

}  // namespace

// One row per record of the statement the caller stored, in the order the table returns them.
platform::Result<> PracticeWindow::LoadQuestionList() {
  platform::Result<bool> opened = OpenQuestionList();
  if (!opened) return opened.Error();
  if (!opened.Value()) return {};
  while (records_.AtEnd() == 0) {
    AppendQuestionRow();
    records_.MoveNext();
  }
  CloseAfterReading(records_);
  return {};
}

// A question table the window cannot use lists nothing, and its half shows as empty; the user was
// told why when the paper or course was chosen, or the window opened. Without a paper there is
// nothing to list.
platform::Result<bool> PracticeWindow::OpenQuestionList() {
  if (!HasUsableQuestionTable()) {
    return false;
  }
  if (platform::Result<> opened = OpenForReading(records_, practiceState.currentSql); !opened) {
    return opened.Error();
  }
  return true;
}

// The current record's number, the user's letter and the mark of its verdict, if it has one.
int PracticeWindow::AppendQuestionRow() {
  platform::ListView& list = questionList_.List();
  list.AppendItem();
  int row = list.ItemCount() - 1;
  list.SetCellText(row, 0, ReadField(names::kNumber));
  list.SetCellText(row, 1, ReadField(names::kAnswer));
  const std::string& verdict = ReadField(names::kVerdict);
  if (verdict == names::kRight) {
    list.SetCellImage(row, 2, kRightMark);
  } else if (verdict == names::kWrong) {
    list.SetCellImage(row, 2, kWrongMark);
  }
  return row;
}

// The page label takes the page id of the current question; records_ stays on the record found.
// Without one, the label becomes empty and the count 0.
platform::Result<> PracticeWindow::LoadPageInfoByQuestion() {
  platform::Result<bool> found = OpenPageRecord(names::kNumber, practiceState.currentQuestionNo);
  TakePageInfo();
  return found ? platform::Result<>() : found.Error();
}

// The first page is looked up only in a half that was listed: a half that could not be read has
// none.
platform::Result<> PracticeWindow::ListHalf() {
  platform::Result<> listed = LoadQuestionList();
  if (listed) {
    practiceState.currentQuestionNo = FirstQuestion();
    listed = LoadPageInfoByQuestion();
  }
  if (!listed) ShowUnreadHalf();
  return listed;
}

std::string PracticeWindow::FirstQuestion() const {
  return practiceState.examHalf == names::kAfternoon ? "大题1" : "1";
}

// "0" in the drawn-page label and the empty page label differ, so the next draw of the page shows
// no page: no answer-sheet row and a blank page box.
void PracticeWindow::ShowUnreadHalf() {
  EmptyQuestionList();
  pageLabel_.SetCaption("");
  practiceState.pageQuestionCount = 0;
  ShowAnswerProgress(0);
}

void PracticeWindow::ReportUnreadHalf(const platform::Failure& failure) {
  ReportFailure(kCannotShowQuestion, failure, practiceState.examHalf + "试题没有显示");
}

// The first record of the half whose field holds the value supplies the page. A record that
// cannot be read is no page: what the page display shows then is the blank of no page.
platform::Result<bool> PracticeWindow::OpenPageRecord(std::string_view field,
                                                      const std::string& value) {
  // The half of a table the window cannot use has no page; the set is left without a query.
  if (!HasUsableQuestionTable()) {
    OpenQuery({});
    return false;
  }
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(field, value)
                .And(names::kMark, practiceState.examHalf));
  if (platform::Result<> found = records_.MoveFirst(); !found) return found.Error();
  return records_.AtEnd() == 0;
}

// Without a record there is no page: the label empties and no answer-sheet row shows.
void PracticeWindow::TakePageInfo() {
  const bool found = records_.AtEnd() == 0;
  pageLabel_.SetCaption(found ? ReadField(names::kPageId) : "");
  practiceState.pageQuestionCount = found ? Truncate(ToNumber(ReadField(names::kPageCount))) : 0;
}

// Draws the answer sheet and the question page only when the page differs from the one drawn
// last, so the options the user has chosen on this page stay chosen. The answer sheet has five
// rows: a page of more questions fills and shows those five.
void PracticeWindow::ShowQuestionPage() {
  if (SamePage(pageLabel_.Caption(), drawnPageLabel_.Caption())) return;
  ClearOptionSelections();
  int shownRows = std::min(practiceState.pageQuestionCount, kAnswerSheetRows);
  for (int row = 1; row <= shownRows; ++row) {
    std::string number = ToText(ToNumber(pageLabel_.Caption()) + row - 1);
    At(rowArrays_.captions[row]).SetCaption("第" + number + "题：");
    At(rowArrays_.numberLabels[row]).SetCaption(number);
  }
  for (int row = 1; row <= kAnswerSheetRows; ++row) At(rowArrays_.panels[row]).SetVisible(false);
  for (int row = 1; row <= shownRows; ++row) At(rowArrays_.panels[row]).SetVisible(true);
  ShowPage(questionPage_, Locations::QuestionPage);
  drawnPageLabel_.SetCaption(pageLabel_.Caption());
}

// Unchecking moves no focus and takes no answer.
void PracticeWindow::ClearOptionSelections() {
  for (const Row& row : rows_) {
    for (platform::Control* option : row.options) option->SetChecked(false);
  }
}

void PracticeWindow::ShowAnalysisPage() { ShowPage(analysisPage_, Locations::AnalysisPage); }

void PracticeWindow::ShowAfternoonQuestionPage() {
  ShowPage(afternoonPage_, Locations::QuestionPage);
}

void PracticeWindow::ShowAfternoonAnalysisPage() {
  ShowPage(afternoonAnalysisPage_, Locations::AnalysisPage);
}

// No page shows a blank page.
void PracticeWindow::ShowPage(platform::Control& browser, PagePath page) {
  const std::string& pageId = pageLabel_.Caption();
  browser.SetAddress(pageId.empty() ? "" : page(practiceState.pageFolder, pageId).string());
}

// A pick in the question list shows the picked question's page on the tab pair in view; a page
// that cannot be read is blank, and the user is told why.
void PracticeWindow::OnQuestionListItemSelected() {
  const platform::ListView& list = questionList_.List();
  if (list.GetCellText(list.Selection(), 0).empty()) return;
  practiceState.currentQuestionNo = list.GetCellText(list.Selection(), 0);
  platform::Result<> loaded = LoadPageInfoByQuestion();
  RedrawCurrentTab();
  if (!loaded) {
    ReportFailure(kCannotShowQuestion, loaded.Error(),
                  "第" + practiceState.currentQuestionNo + "题没有显示");
  }
}

ContentTab PracticeWindow::CurrentContentTab() const {
  return static_cast<ContentTab>(contentTabs_.Tabs().CurrentTab());
}

void PracticeWindow::RedrawCurrentTab() {
  switch (CurrentContentTab()) {
    case ContentTab::QuestionTab:
    case ContentTab::AnalysisTab:
      ShowQuestionPage();
      ShowAnalysisPage();
      break;
    case ContentTab::AfternoonQuestionTab:
    case ContentTab::AfternoonAnalysisTab:
      ShowAfternoonQuestionPage();
      ShowAfternoonAnalysisPage();
      break;
    case ContentTab::SyllabusTab:
      break;
  }
}

}  // namespace quorvane
