#pragma once

#include <sqlite3.h>

#include <initializer_list>
#include <string>

#include "bench/raw_database.h"
#include "platform/database/record_set.h"
#include "platform/database/sql.h"

// Steps that several figures time, the program's and the raw one.
namespace database_bench {

// The windows' list form: Open, MoveFirst, each record's fields read into the one field value,
// MoveNext; Close.
void ListRecords(platform::RecordSet& records, const platform::Sql& query,
                 std::initializer_list<const char*> fields, std::string& value);

// The half's unanswered questions, as the windows select them to count them.
platform::Sql UnansweredStatement(const std::string& table);

// The last steps of a window's opening, as the window sends them: the first question's record,
// for its page, and the half's unanswered questions, counted.
struct FirstPageStatements {
  FirstPageStatements(const std::string& table, const std::string& firstQuestion);

  platform::Sql firstQuestion;
  platform::Sql unanswered;
};

// The program's side reads the page fields into the one field value; the raw side reads the same.
void ReadFirstPageAndCount(platform::RecordSet& records, const FirstPageStatements& statements,
                           std::string& value);
void RawReadFirstPageAndCount(RawDatabase& raw, const FirstPageStatements& statements);

// The answers of both sides, A and B in turn, so that every answer changes the record it writes
// and each side's option differs from the one it chose before.
class Letters {
 public:
  std::string Next() { return (count_++ % 2 == 0) ? "A" : "B"; }

 private:
  int count_ = 0;
};

// The option that chooses a letter on a row of the answer sheet.
std::string OptionOf(int sheetRow, const std::string& letter);

// The raw side of an answer: the question's record (the first only), its answer stored in one
// transaction by its rowid, and the half's unanswered questions counted by the window's
// statement.
class RawAnswer {
 public:
  RawAnswer(RawDatabase& raw, const std::string& table);
  void Answer(const std::string& number, const std::string& letter);

 private:
  RawDatabase& raw_;
  sqlite3_stmt* question_;
  int correctColumn_;
  sqlite3_stmt* store_;
  sqlite3_stmt* unanswered_;
};

// The raw side of the windows' clearing (ResetAnswers): one UPDATE of the same records in one
// transaction; and an untimed UPDATE that answers them all before, so that each clearing has
// answers to clear.
class RawClearing {
 public:
  RawClearing(RawDatabase& raw, const std::string& table, const std::string& condition);
  void Clear();
  void AnswerAll();

 private:
  RawDatabase& raw_;
  sqlite3_stmt* clear_;
  sqlite3_stmt* answerAll_;
};

}  // namespace database_bench
