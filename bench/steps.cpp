/*
 * Implements the steps both sides of a figure time. The program's side opens Sql statements on a
 * RecordSet and reads fields through it. The raw side runs the same statement text, taken from
 * Text(), through RawDatabase. RawAnswer and RawClearing prepare their statements once in their
 * constructors, and RawDatabase keeps them. Each Answer, Clear or AnswerAll call then only binds,
 * steps and resets.
 */
#include "bench/steps.h"

#include <benchmark/benchmark.h>
#include <initializer_list>
#include <string>

#include "platform/database/sql.h"
#include "practice/data_names.h"

namespace database_bench {

namespace names = quorvane::names;

// Both FirstPageStatements and RawAnswer build this statement, so both sides count the same rows.
platform::Sql UnansweredStatement(const std::string& table) {
  return platform::Sql::SelectAll(table)
      .Where(names::kAnswer, names::kUnanswered)
      .And(names::kMark, names::kMorning);
}

// The first question is picked by its number, and only within the morning half.
FirstPageStatements::FirstPageStatements(const std::string& table, const std::string& firstQuestion)
    : firstQuestion(platform::Sql::SelectAll(table)
                        .Where(names::kNumber, firstQuestion)
                        .And(names::kMark, names::kMorning)),
      unanswered(UnansweredStatement(table)) {}

void ReadFirstPageAndCount(platform::RecordSet& records, const FirstPageStatements& statements,
                           std::string& value) {
  records.Open(statements.firstQuestion, 1);
  benchmark::DoNotOptimize(records.ReadField("biaoshi2", value));
  benchmark::DoNotOptimize(records.ReadField("动态常量", value));
  records.Open(statements.unanswered, 1);
  // The program's side takes the count from RecordCount; the raw side takes it from the number of
  // rows ReadRows steps through.
  benchmark::DoNotOptimize(records.RecordCount());
}

void RawReadFirstPageAndCount(RawDatabase& raw, const FirstPageStatements& statements) {
  // The true argument reads only the first row's fields.
  raw.ReadRows(raw.Prepare(statements.firstQuestion.Text()), {"biaoshi2", "动态常量"}, true);
  // An empty field list reads no field but still steps through and counts every row.
  benchmark::DoNotOptimize(raw.ReadRows(raw.Prepare(statements.unanswered.Text()), {}));
}

std::string OptionOf(int sheetRow, const std::string& letter) {
  // The first character's place from A gives the option number: row 1 with "B" gives 选择题区1选项2.
  return "选择题区" + std::to_string(sheetRow) + "选项" + std::to_string(letter[0] - 'A' + 1);
}

RawAnswer::RawAnswer(RawDatabase& raw, const std::string& table) : raw_(raw) {
  const std::string quoted = *platform::QuoteIdentifier(table);
  // rowid is column 0. Answer reads it so that the UPDATE addresses that same record.
  question_ = raw.Prepare("SELECT rowid, * FROM " + quoted +
                          " WHERE \"bianhao\" = ?1 AND \"biaoshi\" = '上午'");
  // The correct answer's column is looked up once, so a table without daan throws at construction.
  correctColumn_ = ColumnOf(question_, "daan");
  store_ = raw.Prepare("UPDATE " + quoted + " SET \"duicuo\" = ?1, \"ni\" = ?2 WHERE rowid = ?3");
  unanswered_ = raw.Prepare(UnansweredStatement(table).Text());
}

void RawAnswer::Answer(const std::string& number, const std::string& letter) {
  Bind(question_, 1, number);
  sqlite3_int64 rowId = 0;
  std::string correct;
  // A number with no record leaves rowId at 0 and correct empty, so the answer is stored as wrong
  // against rowid 0.
  if (sqlite3_step(question_) == SQLITE_ROW) {
    rowId = sqlite3_column_int64(question_, 0);
    const auto* text =
        reinterpret_cast<const char*>(sqlite3_column_text(question_, correctColumn_));
    correct = text ? text : "";
  }
  sqlite3_reset(question_);
  // BEGIN IMMEDIATE takes the write lock before the UPDATE runs, not partway through it.
  raw_.Execute("BEGIN IMMEDIATE");
  // The comparison is exact text: the letter "A" against a stored "A" stores kRight, and anything
  // else stores kWrong.
  Bind(store_, 1, std::string(correct == letter ? names::kRight : names::kWrong));
  Bind(store_, 2, letter);
  sqlite3_bind_int64(store_, 3, rowId);
  sqlite3_step(store_);
  sqlite3_reset(store_);
  raw_.Execute("COMMIT");
  // The count runs after the COMMIT, so it sees the answer just stored.
  raw_.ReadRows(unanswered_, {});
}

void ListRecords(platform::RecordSet& records, const platform::Sql& query,
                 std::initializer_list<const char*> fields, std::string& value) {
  records.Open(query, 1);
  // The results go to DoNotOptimize so that the calls are not discarded as unused.
  benchmark::DoNotOptimize(records.MoveFirst());
  // The loop runs while AtEnd returns 0, so an empty result reads no field.
  while (records.AtEnd() == 0) {
    for (const char* field : fields) benchmark::DoNotOptimize(records.ReadField(field, value));
    records.MoveNext();
  }
  benchmark::DoNotOptimize(records.Close());
}

RawClearing::RawClearing(RawDatabase& raw, const std::string& table, const std::string& condition)
    : raw_(raw) {
  const std::string quoted = *platform::QuoteIdentifier(table);
  // The condition is pasted into both UPDATEs as SQL text, not bound, so it must be a valid
  // expression on the table's fields.
  clear_ =
      raw.Prepare("UPDATE " + quoted + " SET \"ni\" = '未答', \"duicuo\" = '' WHERE " + condition);
  answerAll_ =
      raw.Prepare("UPDATE " + quoted + " SET \"ni\" = 'A', \"duicuo\" = '答对' WHERE " + condition);
}

// The clearing gets an explicit transaction; AnswerAll below runs without one and commits on its
// own as a single statement.
void RawClearing::Clear() {
  raw_.Execute("BEGIN IMMEDIATE");
  sqlite3_step(clear_);
  sqlite3_reset(clear_);
  raw_.Execute("COMMIT");
}

void RawClearing::AnswerAll() {
  sqlite3_step(answerAll_);
  sqlite3_reset(answerAll_);
}

}  // namespace database_bench
