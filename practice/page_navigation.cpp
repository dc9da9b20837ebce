// Paging: the morning half steps by question numbers, the afternoon half by page ids; on the
// analysis and syllabus tabs the buttons do nothing.
#include <optional>
#include <string>
#include <utility>

#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/practice_window.h"
#include "practice/real_comparison.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Text::ToNumber;

constexpr double kLastMorningQuestion = 75;
constexpr double kMorningBackLimit = 1;
constexpr double kAfternoonForwardFloor = 80;
constexpr double kAfternoonLastPage = 105;
constexpr double kAfternoonBackLimit = 100;

// The afternoon half steps by page ids, forward only to pages 81 to 105, back only to 101 and up.
std::optional<std::string> NextAfternoonPage(double pageId) {
  if (IsGreater(pageId + 1, kAfternoonLastPage) || !IsGreater(pageId + 1, kAfternoonForwardFloor)) {
    return std::nullopt;
  }
  return ToText(pageId + 1);
}

std::optional<std::string> PreviousAfternoonPage(double pageId) {
  if (!IsGreater(pageId - 1, kAfternoonBackLimit)) return std::nullopt;
  return ToText(pageId - 1);
}

}  // namespace

// Looks up the page a step leads to in the half shown on the current tab. A page that cannot be
// looked up (the file busy, a field gone) is said in a box; the page in view stays.
bool PracticeWindow::FindPageStepTarget(PageStep step) {
  double page = ToNumber(pageLabel_.Caption());
  bool forward = step == PageStep::Next;
  platform::Result<bool> found = false;
  switch (CurrentContentTab()) {
    case ContentTab::QuestionTab:
      found = FindStepTarget(names::kNumber,
                             forward ? NextPageQuestion(page) : PreviousPageQuestion(page),
                             practiceState.currentQuestionNo);
      break;
    case ContentTab::AfternoonQuestionTab:
      found = FindStepTarget(names::kPageId,
                             forward ? NextAfternoonPage(page) : PreviousAfternoonPage(page),
                             practiceState.targetPageId);
      break;
    default:
      break;
  }
  if (!found) {
    ReportFailure(kCannotTurnPage, found.Error(),
                  forward ? "没有翻到下一大题" : "没有翻到上一大题");
    return false;
  }
  return found.Value();
}

void PracticeWindow::OnNextPageClicked() {
  if (!FindPageStepTarget(PageStep::Next)) return;
  TakePageInfo();
  RedrawCurrentTab();
}

// The drawn-page label is set to the page left, so the page before always draws.
void PracticeWindow::OnPreviousPageClicked() {
  if (!FindPageStepTarget(PageStep::Previous)) return;
  if (CurrentContentTab() == ContentTab::QuestionTab) {
    drawnPageLabel_.SetCaption(pageLabel_.Caption());
  }
  TakePageInfo();
  RedrawCurrentTab();
}

// A step looks its target up first: a target no record holds changes nothing, so the page in view
// and both buttons stay as they are.
platform::Result<bool> PracticeWindow::FindStepTarget(std::string_view field,
                                                      std::optional<std::string> target,
                                                      std::string& taken) {
  if (!target) return false;
  platform::Result<bool> found = OpenPageRecord(field, *target);
  if (found && found.Value()) taken = std::move(*target);
  return found;
}

// A paper's morning half holds questions 1 to 75: the next page starts after this one's last
// question, and the last question of the page before is one below this page's id.
std::optional<std::string> PracticeWindow::NextPageQuestion(double pageId) {
  double next = pageId + practiceState.pageQuestionCount;
  if (IsGreater(next, kLastMorningQuestion)) return std::nullopt;
  return ToText(next);
}

std::optional<std::string> PracticeWindow::PreviousPageQuestion(double pageId) {
  if (!IsGreater(pageId - 1, kMorningBackLimit)) return std::nullopt;
  return ToText(pageId - 1);
}

}  // namespace quorvane
