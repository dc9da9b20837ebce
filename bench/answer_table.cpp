/*
 * Builds a throwaway SQLite file for the database benchmarks. The constructor makes a fresh
 * temporary folder with mkdtemp, then creates and fills the question table inside it with one SQL
 * batch. That batch is a single transaction, so the table appears with all its rows at once. The
 * destructor removes the whole folder.
 */
#include "bench/answer_table.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <stdexcept>

namespace database_bench {
namespace {

// One VALUES tuple, every value a quoted text, in column order: number, half, page, the constant
// '1', correct answer, '未答', an empty result and 's1'.
std::string Row(const std::string& number, const std::string& half, int page, char answer) {
  return "('" + number + "', '" + half + "', '" + std::to_string(page) + "', '1', '" +
         std::string(1, answer) + "', '未答', '', 's1')";
}

std::string TableSql() {
  std::string sql = "BEGIN; CREATE TABLE \"" + kQuestionTable +
                    "\" (bianhao TEXT, biaoshi TEXT, biaoshi2 TEXT, 动态常量 TEXT, daan TEXT,"
                    " ni TEXT, duicuo TEXT, 分类 TEXT); INSERT INTO \"" +
                    kQuestionTable + "\" VALUES ";
  for (int number = 1; number <= kMorningCount; ++number) {
    // The correct answer cycles through the letters: question 1 gets 'B', 2 'C', 3 'D', 4 'A'.
    sql += Row(std::to_string(number), "上午", number, "ABCD"[number % 4]) + ", ";
  }
  for (int number = 1; number <= 5; ++number) {
    sql += Row("大题" + std::to_string(number), "下午", 100 + number, 'A');
    // The fifth afternoon row closes the statement and commits instead of adding a comma.
    sql += number < 5 ? ", " : "; COMMIT;";
  }
  return sql;
}

}  // namespace

AnswerTable::AnswerTable() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-bench-XXXXXX").string();
  // mkdtemp replaces the X's in place, so afterwards pattern names the folder it created.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  folder_ = pattern;
  sqlite3* database = nullptr;
  const bool created =
      sqlite3_open_v2(File().c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) == SQLITE_OK &&
      sqlite3_exec(database, TableSql().c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
  // Closed on both paths; sqlite3_close accepts the null handle left when opening fails.
  sqlite3_close(database);
  if (!created) throw std::runtime_error("cannot create " + File().string());
}

AnswerTable::~AnswerTable() {
  // Errors are ignored so that the destructor never throws.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

}  // namespace database_bench
