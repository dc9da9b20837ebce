// Clearing the answers of the paper's morning half.
#include "platform/database/sql.h"
#include "practice/answer_reset.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/practice_window.h"

namespace quorvane {

// The afternoon half is never touched.
void PracticeWindow::OnClearAnswersClicked() {
  practiceState.examHalf = names::kMorning;
  practiceState.currentSql = platform::Sql::SelectAll(practiceState.questionTable)
                                 .Where(names::kMark, practiceState.examHalf);
  if (!ResetAnswersOfCurrentStatement()) return;
  if (platform::Result<> loaded = LoadMorningHalfAfresh(); !loaded) {
    ReportUnreadHalf(loaded.Error());
  }
}

platform::Result<> ResetAnswers(platform::RecordSet& records, const platform::Sql& query) {
  records.Open(query, 1);
  platform::Result<> reset = records.MoveFirst();
  while (reset && records.AtEnd() == 0) {
    reset = records.WriteField(names::kAnswer, names::kUnanswered);
    if (reset) reset = records.WriteField(names::kVerdict, "");
    records.MoveNext();
  }
  // After a failed write the set stores nothing, and says so again.
  platform::Result<> stored = records.Close();
  return reset ? stored : reset;
}

// Without a paper there is nothing to clear. A table the window cannot use is not cleared. When the
// clearing fails nothing is cleared: the user is told, and the list and the progress, which show
// what the file holds, stay as they are.
bool PracticeWindow::ResetAnswersOfCurrentStatement() {
  const platform::Result<bool>& usable = QuestionTableUsable();
  if (usable && !usable.Value()) return true;
  platform::Result<> cleared = usable ? ResetAnswers(records_, practiceState.currentSql)
                                      : platform::Result<>(usable.Error());
  if (!cleared) {
    ReportFailure(kCannotClearAnswers, cleared.Error(), "作答没有清除");
  }
  return cleared.Succeeded();
}

}  // namespace quorvane
