// The answer cycle and the clearing of a half, once through Connection/RecordSet as the windows
// use them and once through the SQLite C API directly with the same statements, commits and
// synchronous=FULL, as the yardstick.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>
#include <vector>

#include "bench/answer_table.h"
#include "platform/database/connection.h"
#include "platform/database/record_set.h"
#include "platform/database/sql.h"
#include "platform/database/statement.h"

namespace database_bench {
namespace {

using platform::Sql;

// Question numbers 1..75 in turn; each pass answers with the other letter, so that every
// answer really changes the record (SQLite writes nothing for a value that stays the same).
class AnswerSequence {
 public:
  // Counts calls and maps the count onto 1..75 cyclically; for example, the 76th call gives (76 -
  // 1) % 75 + 1 = 1.
  std::string NextNumber() {
    ++answers_;
    return std::to_string((answers_ - 1) % kMorningCount + 1);
  }
  // Reads the current count, so it must come after NextNumber in the same iteration. Calls 1..75
  // give "A"; calls 76..150 give (76 - 1) / 75 % 2 = 1, that is "B".
  std::string Letter() const { return (answers_ - 1) / kMorningCount % 2 ? "B" : "A"; }

 private:
  int answers_ = 0;
};

// Raw SQLite with statements prepared once.
class RawDatabase {
 public:
  // Opened without SQLITE_OPEN_CREATE, so the file must already exist.
  explicit RawDatabase(const std::filesystem::path& file) {
    sqlite3_open_v2(file.c_str(), &database_, SQLITE_OPEN_READWRITE, nullptr);
    Execute("PRAGMA synchronous = FULL");
  }
  ~RawDatabase() { sqlite3_close(database_); }

  // The handle stays owned by statements_; the returned pointer is usable while this RawDatabase
  // lives.
  sqlite3_stmt* Prepare(const std::string& sql) {
    statements_.push_back(std::move(platform::PrepareOne(database_, sql).Value()));
    return statements_.back().get();
  }
  void Execute(const char* sql) { sqlite3_exec(database_, sql, nullptr, nullptr, nullptr); }

 private:
  sqlite3* database_ = nullptr;
  std::vector<platform::StatementHandle> statements_;
};

// Answers every morning question through a connection of its own, outside the timing, so that
// each clearing has answers to clear.
class MorningAnswerer {
 public:
  explicit MorningAnswerer(const AnswerTable& table) : raw_(table.File()) {
    // Prepared once and reused on every clearing iteration.
    answerAll_ =
        raw_.Prepare("UPDATE \"" + kQuestionTable +
                     "\" SET \"ni\" = 'A', \"duicuo\" = '答对' WHERE \"biaoshi\" = '上午'");
  }
  // Runs in autocommit, so the answers are committed before the timed clearing reads them; the
  // reset readies the statement for the next call.
  void AnswerAll(benchmark::State& state) {
    state.PauseTiming();
    sqlite3_step(answerAll_);
    sqlite3_reset(answerAll_);
    state.ResumeTiming();
  }

 private:
  RawDatabase raw_;
  sqlite3_stmt* answerAll_;
};

// One answer as a window makes it: select the question by number in the morning half, compare the
// answer to daan, write the result and the letter, update, then reopen on the unanswered morning
// questions and count them.
void AnswerCycleRecordSet(benchmark::State& state) {
  AnswerTable table;
  platform::Connection connection;
  platform::RecordSet records;
  if (!connection.Open(table.File(), "")) state.SkipWithError("the table file cannot be opened");
  records.Attach(connection);
  AnswerSequence answers;
  std::string correct;
  for (auto _ : state) {
    const std::string number = answers.NextNumber();
    records.Open(
        Sql::SelectAll(kQuestionTable).Where("bianhao", number).And("biaoshi", "上午").Text(), 1);
    records.ReadField("daan", correct);
    // With daan = "ABCD"[n % 4], question 1 holds 'B', so the first pass (letter A) stores 答错 and
    // the second pass stores 答对.
    records.WriteField("duicuo", correct == answers.Letter() ? "答对" : "答错");
    records.WriteField("ni", answers.Letter());
    if (!records.Update()) state.SkipWithError("an answer was not stored");
    records.Open(Sql::SelectAll(kQuestionTable).Where("ni", "未答").And("biaoshi", "上午").Text(),
                 1);
    benchmark::DoNotOptimize(records.RecordCount());
  }
}

// SQLITE_TRANSIENT makes SQLite copy the text, so temporaries such as NextNumber's result may be
// bound.
void Bind(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text(statement, index, text.c_str(), static_cast<int>(text.size()),
                    SQLITE_TRANSIENT);
}

// The same cycle on raw SQLite: the update is made by rowid inside an explicit transaction, and
// the unanswered rows are counted by stepping.
void AnswerCycleRaw(benchmark::State& state) {
  AnswerTable table;
  RawDatabase raw(table.File());
  const std::string quotedTable = "\"" + kQuestionTable + "\"";
  sqlite3_stmt* select = raw.Prepare("SELECT rowid, * FROM " + quotedTable +
                                     " WHERE \"bianhao\" = ? AND \"biaoshi\" = '上午'");
  sqlite3_stmt* update =
      raw.Prepare("UPDATE " + quotedTable + " SET \"duicuo\" = ?, \"ni\" = ? WHERE rowid = ?");
  sqlite3_stmt* count = raw.Prepare("SELECT * FROM " + quotedTable +
                                    " WHERE \"ni\" = '未答' AND \"biaoshi\" = '上午'");
  // "SELECT rowid, *" puts rowid at 0 and then bianhao, biaoshi, biaoshi2, 动态常量 and daan at 1
  // through 5.
  const int daanColumn = 5;
  AnswerSequence answers;
  for (auto _ : state) {
    Bind(select, 1, answers.NextNumber());
    sqlite3_step(select);
    const sqlite3_int64 rowId = sqlite3_column_int64(select, 0);
    // Copied before the reset, because the column text is only valid until the statement is reset.
    const std::string correct =
        reinterpret_cast<const char*>(sqlite3_column_text(select, daanColumn));
    sqlite3_reset(select);

    // BEGIN IMMEDIATE takes the write lock before the update rather than partway through it.
    raw.Execute("BEGIN IMMEDIATE");
    Bind(update, 1, correct == answers.Letter() ? "答对" : "答错");
    Bind(update, 2, answers.Letter());
    sqlite3_bind_int64(update, 3, rowId);
    sqlite3_step(update);
    sqlite3_reset(update);
    raw.Execute("COMMIT");

    int unanswered = 0;
    while (sqlite3_step(count) == SQLITE_ROW) ++unanswered;
    sqlite3_reset(count);
    benchmark::DoNotOptimize(unanswered);
  }
}

// The clearing as the window does it: answer every morning question outside the timing, open the
// morning rows and write each row's answer and result back to unanswered, one by one.
void ClearingRecordSet(benchmark::State& state) {
  AnswerTable table;
  platform::Connection connection;
  platform::RecordSet records;
  if (!connection.Open(table.File(), "")) state.SkipWithError("the table file cannot be opened");
  records.Attach(connection);
  MorningAnswerer answerer(table);
  for (auto _ : state) {
    // Must finish before records.Open, so that the opened rows are the answered ones.
    answerer.AnswerAll(state);
    records.Open(Sql::SelectAll(kQuestionTable).Where("biaoshi", "上午").Text(), 1);
    records.MoveFirst();
    while (records.AtEnd() == 0) {
      records.WriteField("ni", "未答");
      records.WriteField("duicuo", "");
      records.MoveNext();
    }
    records.Close();
  }
}

// The yardstick clearing: a single UPDATE of the morning half inside one explicit transaction.
void ClearingRaw(benchmark::State& state) {
  AnswerTable table;
  RawDatabase raw(table.File());
  sqlite3_stmt* clear =
      raw.Prepare("UPDATE \"" + kQuestionTable +
                  "\" SET \"ni\" = '未答', \"duicuo\" = '' WHERE \"biaoshi\" = '上午'");
  MorningAnswerer answerer(table);
  for (auto _ : state) {
    answerer.AnswerAll(state);
    raw.Execute("BEGIN IMMEDIATE");
    sqlite3_step(clear);
    sqlite3_reset(clear);
    raw.Execute("COMMIT");
  }
}

// Commits wait for the disk, so wall-clock time is what counts.
BENCHMARK(AnswerCycleRecordSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(AnswerCycleRaw)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ClearingRecordSet)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(ClearingRaw)->UseRealTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace database_bench
