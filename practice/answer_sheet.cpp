// The answer sheet: each answer is judged against the stored letter and stored at once, and the
// progress is counted again from the database.
#include <algorithm>
#include <array>
#include <cstdio>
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
// answered: no mark, and the progress stays.
bool PracticeWindow::RecordAnswer() {
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(names::kNumber, practiceState.currentQuestionNo)
                .And(names::kMark, practiceState.examHalf)
                .Text());
  if (records_.AtEnd() != 0) return false;
  practiceState.correctLetter = ReadField(names::kCorrect);
  bool right = practiceState.chosenLetter == practiceState.correctLetter;
  practiceState.lastVerdict = right ? names::kRight : names::kWrong;
  records_.WriteField(names::kVerdict, practiceState.lastVerdict);
  records_.WriteField(names::kAnswer, practiceState.chosenLetter);
  if (platform::Result<> stored = records_.Update(); !stored) {
    std::fprintf(stderr, "quorvane: the answer to question %s is not stored: %s\n",
                 practiceState.currentQuestionNo.c_str(), stored.Error().detail.c_str());
    ShowDatabaseProblem(kCannotStoreAnswer, "第" + practiceState.currentQuestionNo +
                                                "题的答案没有保存。" +
                                                DatabaseProblem(stored.Error()));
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
// it is never seen, but its width stays within the label that carries it.
void PracticeWindow::UpdateAnswerProgress() {
  practiceState.answeredCount = AnsweredIn(practiceState.examHalf);
  int barWidth = Truncate(practiceState.answeredCount * kBarWidth / kHalfSize);
  progressBar_.SetWidth(std::clamp(barWidth, 0, static_cast<int>(kBarWidth)));
  progressLabel_.SetCaption(ToText(practiceState.answeredCount) + "/75");
}

// 75 less the half's unanswered records; none when the half holds no records at all (no paper
// chosen, a missing table), which would otherwise read as a half answered through. Only a half
// without unanswered records needs the second count.
int PracticeWindow::AnsweredIn(std::string_view half) {
  int unanswered = CountRecordsOfHalf(half, names::kAnswer, names::kUnanswered);
  if (unanswered == 0 && CountRecordsOfHalf(half) == 0) return 0;
  return kHalfSize - unanswered;
}

int PracticeWindow::CountRecordsOfHalf(std::string_view half, std::string_view field,
                                       std::string_view value) {
  platform::Sql query = platform::Sql::SelectAll(practiceState.questionTable);
  if (!field.empty()) query.Where(field, value);
  OpenQuery(query.And(names::kMark, half).Text());
  return records_.RecordCount();
}

}  // namespace quorvane
