// Clearing the answers of the paper's morning half.
#include "platform/database/sql.h"
#include "practice/answer_reset.h"
#include "practice/data_names.h"
#include "practice/practice_window.h"

namespace quorvane {

// The afternoon half is never touched.
void PracticeWindow::OnClearAnswersClicked() {
  practiceState.examHalf = names::kMorning;
  practiceState.questionTable = paperNameLabel_.Caption();
  practiceState.currentSql = platform::Sql::SelectAll(practiceState.questionTable)
                                 .Where(names::kMark, practiceState.examHalf)
                                 .Text();
  ResetAnswersOfCurrentStatement();
  LoadMorningHalfAfresh();
  UpdateAnswerProgress();
}

void ResetAnswers(platform::RecordSet& records, const std::string& sql) {
  records.Open(sql, 1);
  records.MoveFirst();
  while (records.AtEnd() == 0) {
    records.WriteField(names::kAnswer, names::kUnanswered);
    records.WriteField(names::kVerdict, "");
    records.MoveNext();
  }
  records.Close();
}

void PracticeWindow::ResetAnswersOfCurrentStatement() {
  ResetAnswers(records_, practiceState.currentSql);
}

}  // namespace quorvane
