// The answer sheet: each answer is judged against the stored letter and stored at once, and the
// progress is counted again from the database.
#include <string>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/practice_window.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Number::Truncate;

constexpr int kHalfSize = 75;
constexpr double kBarWidth = 482.0;

}  // namespace

// The question number comes from the row's hidden number label, the letter from the option.
void PracticeWindow::OnOptionFocused(int row, std::string_view letter) {
  practiceState.currentQuestionNo = At(rowArrays_.numberLabels[row]).Caption();
  practiceState.chosenLetter = letter;
  RecordAnswer();
}

// The verdict compares the letters byte for byte; the record is on disk before anything is shown.
void PracticeWindow::RecordAnswer() {
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(names::kNumber, practiceState.currentQuestionNo)
                .And(names::kMark, practiceState.examHalf)
                .Text());
  practiceState.correctLetter = ReadField(names::kCorrect);
  bool right = practiceState.chosenLetter == practiceState.correctLetter;
  practiceState.lastVerdict = right ? names::kRight : names::kWrong;
  records_.WriteField(names::kVerdict, practiceState.lastVerdict);
  records_.WriteField(names::kAnswer, practiceState.chosenLetter);
  static_cast<void>(records_.Update());
  int row = ListRowOf(practiceState.currentQuestionNo);
  platform::ListView& list = questionList_.List();
  list.SetCellText(row, 1, practiceState.chosenLetter);
  list.SetCellImage(row, 2, right ? kRightMark : kWrongMark);
  UpdateAnswerProgress();
}

// A paper's morning half lists its questions 1 to 75 in order, so question n is row n - 1.
int PracticeWindow::ListRowOf(const std::string& questionNo) {
  return Truncate(platform::Text::ToNumber(questionNo) - 1);
}

// Counts the half's unanswered records; the total is the 75 questions of a morning half.
void PracticeWindow::UpdateAnswerProgress() {
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(names::kAnswer, names::kUnanswered)
                .And(names::kMark, practiceState.examHalf)
                .Text());
  practiceState.answeredCount = kHalfSize - records_.RecordCount();
  progressBar_.SetWidth(Truncate(practiceState.answeredCount * kBarWidth / kHalfSize));
  progressLabel_.SetCaption(ToText(practiceState.answeredCount) + "/75");
}

}  // namespace quorvane
