// Clearing the answers of the paper's morning half.
#include "platform/database/sql.h"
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

// The writes are committed in one transaction when the record set closes.
void PracticeWindow::ResetAnswersOfCurrentStatement() {
  records_.Open(practiceState.currentSql, 1);
  records_.MoveFirst();
  while (records_.AtEnd() == 0) {
    records_.WriteField(names::kAnswer, names::kUnanswered);
    records_.WriteField(names::kVerdict, "");
    records_.MoveNext();
  }
  records_.Close();
}

}  // namespace quorvane
