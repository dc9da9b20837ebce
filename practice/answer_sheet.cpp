// The answer sheet: each answer is judged against the stored letter and stored at once, and the
// progress is counted again from the database.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/practice_window.h"
#include "practice/record_reading.h"

namespace quorvane {
namespace {

using platform::Number::ToText;
using platform::Number::Truncate;

constexpr int kHalfSize = 75;
constexpr double kBarWidth = 482.0;

// The answered questions of a half of 75, from its unanswered ones; none in a half without records.
int AnsweredOf(int unanswered, bool halfHasRecords) {
  return halfHasRecords ? kHalfSize - unanswered : 0;
}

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
                .And(names::kMark, practiceState.examHalf));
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
    ReportFailure(kCannotStoreAnswer, stored.Error(),
                  "第" + practiceState.currentQuestionNo + "题的答案没有保存");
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
// it is never seen, but its width stays within the label that carries it. A count that fails (the
// file busy) leaves both as they were, to be counted afresh at the next answer; standard error has
// the detail.
void PracticeWindow::UpdateAnswerProgress() {
  platform::Result<int> answered = AnsweredIn(practiceState.examHalf);
  if (!answered) {
    LogFailure("counting the answers", answered.Error());
    return;
  }
  ShowAnswerProgress(answered.Value());
}

void PracticeWindow::ShowAnswerProgress(int answered) {
  practiceState.answeredCount = answered;
  int barWidth = Truncate(practiceState.answeredCount * kBarWidth / kHalfSize);
  progressBar_.SetWidth(std::clamp(barWidth, 0, static_cast<int>(kBarWidth)));
  progressLabel_.SetCaption(ToText(practiceState.answeredCount) + "/75");
}

// 75 less the half's unanswered records; none when the half holds no records at all or has no
// table the window can use (no paper chosen, a missing table or field), where the half shows as
// empty and would otherwise read as answered through. Only a half without unanswered records needs
// the second count.
platform::Result<int> PracticeWindow::AnsweredIn(std::string_view half) {
  if (!HasUsableQuestionTable()) return 0;
  platform::Result<int> unanswered = CountRecordsOfHalf(half, names::kAnswer, names::kUnanswered);
  if (!unanswered) return unanswered;
  bool halfHasRecords = unanswered.Value() != 0;
  if (!halfHasRecords) {
    platform::Result<int> records = CountRecordsOfHalf(half);
    if (!records) return records;
    halfHasRecords = records.Value() != 0;
  }
  return AnsweredOf(unanswered.Value(), halfHasRecords);
}

platform::Result<int> PracticeWindow::CountRecordsOfHalf(std::string_view half,
                                                         std::string_view field,
                                                         std::string_view value) {
  platform::Sql query = platform::Sql::SelectAll(practiceState.questionTable);
  if (!field.empty()) query.Where(field, value);
  OpenQuery(query.And(names::kMark, half));
  return records_.RecordCount();
}

// Both figures come from the same records, read once, so that a score is never shown beside a
// count taken from anything else. A half of no table the window can use has no score: without a
// table there is none, and a table the window cannot use fails, saying why.
platform::Result<std::optional<PracticeWindow::Score>> PracticeWindow::ScoreHalf(
    std::string_view half) {
  const platform::Result<bool>& usable = QuestionTableUsable();
  if (!usable) return usable.Error();
  if (!usable.Value()) return std::optional<Score>();
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable).Where(names::kMark, half));
  platform::Result<> read = records_.MoveFirst();
  Score score;
  int unanswered = 0;
  bool halfHasRecords = false;
  std::string value;
  for (; read && records_.AtEnd() == 0; records_.MoveNext()) {
    halfHasRecords = true;
    read = records_.ReadField(names::kVerdict, value);
    if (read && value == names::kRight) ++score.right;
    if (read) read = records_.ReadField(names::kAnswer, value);
    if (read && value == names::kUnanswered) ++unanswered;
  }
  CloseAfterReading(records_);
  if (!read) return read.Error();
  score.answered = AnsweredOf(unanswered, halfHasRecords);
  return std::optional<Score>(score);
}

}  // namespace quorvane
