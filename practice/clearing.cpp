// Clearing the answers of the paper's morning half.
#include "app/data_names.h"
#include "paper_practice/practice_window.h"
#include "platform/database/sql.h"

namespace quorvane {

// The afternoon half is never touched.
void PracticeWindow::OnClearAnswersClicked() {
  practiceState.examHalf = names::kMorning;
  practiceState.questionTable = Find("试卷名称标签").Caption();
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
