// The answer sheet: each answer is judged against the stored letter and stored at once, and the
// progress is counted again from the database.
#include <algorithm>
#include <array>
#include <string>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/database_problem.h"
#include "practice/practice_window.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Number::Truncate;

constexpr int kHalfSize = 75;
constexpr double kBarWidth = 482.0;

}  // namespace

// The question number comes from the row's hidden number label, the letter from the option. An
// answer that is not stored does not stay chosen on the sheet either.
void PracticeWindow::OnOptionFocused(int row, int option) {
  static constexpr std::array<std::string_view, kOptionsPerRow> kLetters{"A", "B", "C", "D"};
  practiceState.currentQuestionNo = At(rowArrays_.numberLabels[row]).Caption();
  practiceState.chosenLetter = kLetters[option - 1];
  if (!RecordAnswer()) rows_[row - 1].options[option - 1]->SetChecked(false);
}

// The verdict compares the letters byte for byte; the record is on disk before anything is shown.
// A question the loaded half lacks, or an answer the database did not take, is not shown as
// answered: no mark, and the progress stays. Only a correct letter that was read judges an
// answer, and the user is told of every failure on the way: the record not read, the file busy, a
// field the table lacks, the write not stored.
bool PracticeWindow::RecordAnswer() {
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(names::kNumber, practiceState.currentQuestionNo)
                .And(names::kMark, practiceState.examHalf)
                .Text());
  platform::Result<> stored = records_.MoveFirst();
  if (stored && records_.AtEnd() != 0) return false;
  if (stored) stored = records_.ReadField(names::kCorrect, practiceState.correctLetter);
  bool right = practiceState.chosenLetter == practiceState.correctLetter;
  if (stored) {
    practiceState.lastVerdict = right ? names::kRight : names::kWrong;
    stored = records_.WriteField(names::kVerdict, practiceState.lastVerdict);
  }
  if (stored) stored = records_.WriteField(names::kAnswer, practiceState.chosenLetter);
  if (stored) stored = records_.Update();
  if (!stored) {
    ReportDatabaseProblem(kCannotStoreAnswer,
                          "第" + practiceState.currentQuestionNo + "题的答案没有保存。",
                          stored.Error(), practiceState.questionTable);
    return false;
  }
  int row = ListRowOf(practiceState.currentQuestionNo);
  platform::ListView& list = questionList_.List();
  list.SetCellText(row, 1, practiceState.chosenLetter);
  list.SetCellImage(row, 2, right ? kRightMark : kWrongMark);
  UpdateAnswerProgress();
  return true;
}

// A paper's morning half lists its questions 1 to 75 in order, so question n is row n - 1.
int PracticeWindow::ListRowOf(const std::string& questionNo) {
  return Truncate(platform::Text::ToNumber(questionNo) - 1);
}

// The answered count of the loaded half, out of the 75 questions of a morning half; the bar under
// it is never seen, but its width stays within the label that carries it. A half that cannot be
// counted reads as an empty one, "0/75": a table the window cannot use was named to the user when
// the paper was chosen or the window opened, and a count that fails otherwise (the file busy) is
// made afresh at the next answer; standard error has the detail.
void PracticeWindow::UpdateAnswerProgress() {
  platform::Result<int> answered = AnsweredIn(practiceState.examHalf);
  if (!answered) LogDatabaseProblem("counting the answers", answered.Error());
  practiceState.answeredCount = answered ? answered.Value() : 0;
  int barWidth = Truncate(practiceState.answeredCount * kBarWidth / kHalfSize);
  progressBar_.SetWidth(std::clamp(barWidth, 0, static_cast<int>(kBarWidth)));
  progressLabel_.SetCaption(ToText(practiceState.answeredCount) + "/75");
}

// 75 less the half's unanswered records; none when the half holds no records at all or its table
// cannot be used (no paper chosen, a missing table or field), which would otherwise read as a half
// answered through. Only a half without unanswered records needs the second count.
platform::Result<int> PracticeWindow::AnsweredIn(std::string_view half) {
  if (!questionTableUsable_) return 0;
  platform::Result<int> unanswered = CountRecordsOfHalf(half, names::kAnswer, names::kUnanswered);
  if (!unanswered || unanswered.Value() != 0) {
    return unanswered ? platform::Result<int>(kHalfSize - unanswered.Value()) : unanswered;
  }
  platform::Result<int> records = CountRecordsOfHalf(half);
  if (!records || records.Value() == 0) return records;
  return kHalfSize;
}

platform::Result<int> PracticeWindow::CountRecordsOfHalf(std::string_view half,
                                                         std::string_view field,
                                                         std::string_view value) {
  platform::Sql query = platform::Sql::SelectAll(practiceState.questionTable);
  if (!field.empty()) query.Where(field, value);
  OpenQuery(query.And(names::kMark, half).Text());
  return records_.RecordCount();
}

}  // namespace quorvane
