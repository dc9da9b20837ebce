/*
 * Builds the practice database file by assembling one SQL script from the constants in the header
 * and running it on a fresh TestDatabase at File(). Small helpers quote text literals with
 * sqlite3, emit a CREATE TABLE with the question columns, and emit one INSERT per record.
 * PaperTableSql adds the paper and its index. OtherTablesSql adds the odd-name, long and odd-value
 * tables. kListsSql adds the biao and ztml catalogue tables. HasSideFiles checks a database path
 * for journal or WAL files.
 */
#include "tests/database/practice_database.h"

#include <sqlite3.h>
#include <filesystem>
#include <string>

namespace database_test {
namespace {

std::string Literal(const std::string& value) {
  // %Q wraps the text in single quotes and doubles each quote inside, so it's becomes 'it''s'; the
  // buffer belongs to sqlite3 and is released with sqlite3_free.
  char* quoted = sqlite3_mprintf("%Q", value.c_str());
  std::string result = quoted;
  sqlite3_free(quoted);
  return result;
}

std::string CreateQuestionTable(const std::string& table) {
  return "CREATE TABLE " + QuotedName(table) +
         " (bianhao TEXT, biaoshi TEXT, biaoshi2 TEXT, 动态常量 REAL, daan TEXT, ni TEXT,"
         " duicuo TEXT, 分类 TEXT);";
}

std::string InsertQuestion(const std::string& table, const std::string& number,
                           const std::string& half, int page, int pageSize,
                           const std::string& answer, const std::string& category) {
  // Page goes in as a quoted text literal for biaoshi2 and pageSize as a real for 动态常量 (5 becomes
  // 5.0); every record starts with ni '未答' and an empty duicuo.
  return "INSERT INTO " + QuotedName(table) + " VALUES (" + Literal(number) + ", " + Literal(half) +
         ", '" + std::to_string(page) + "', " + std::to_string(pageSize) + ".0, " +
         Literal(answer) + ", '未答', '', " + Literal(category) + ");";
}

std::string PaperTableSql() {
  std::string sql = CreateQuestionTable(kPaperTable);
  const std::string letters = "ABCD";
  for (int number = 1; number <= kMorningCount; ++number) {
    // First number of the record's group of five: number 8 gives (7 / 5) * 5 + 1 = 6. The answer
    // letter cycles with number % 4, so number 2 gets 'C'.
    const int page = (number - 1) / 5 * 5 + 1;
    sql += InsertQuestion(kPaperTable, std::to_string(number), "上午", page, 5,
                          std::string(1, letters[number % 4]), number <= 40 ? "s1" : "s2");
  }
  for (int number = 1; number <= kAfternoonCount; ++number) {
    // Afternoon records get pages 101 to 103, each a group of one, in category s8.
    sql += InsertQuestion(kPaperTable, "大题" + std::to_string(number), "下午", 100 + number, 1,
                          "A", "s8");
  }
  sql += "CREATE INDEX half_and_number ON " + QuotedName(kPaperTable) + " (biaoshi, bianhao);";
  return sql;
}

std::string OtherTablesSql() {
  std::string sql;
  for (const std::string& table : kOddTableNames) {
    sql += CreateQuestionTable(table) + InsertQuestion(table, "own", "上午", 1, 1, "A", "s1");
  }
  sql += CreateQuestionTable(kLongTable);
  for (int number = 1; number <= kLongTableCount; ++number) {
    sql += InsertQuestion(kLongTable, std::to_string(number), "上午", number, 1, "C", "s1");
  }
  sql += CreateQuestionTable(kOddValuesTable);
  for (const std::string& value : kOddValues) {
    sql += InsertQuestion(kOddValuesTable, value, "上午", 1, 1, "B", "s1");
  }
  return sql;
}

constexpr const char* kListsSql =
    "CREATE TABLE biao (biaoshi TEXT, bianhao TEXT);"
    "INSERT INTO biao VALUES ('2023s', '2023年上半年网络工程师');"
    "INSERT INTO biao VALUES ('2024x', '2024年下半年网络工程师');"
    "CREATE TABLE ztml (jieshi TEXT, biaoti TEXT, ni TEXT, biaoshi TEXT, wjj TEXT);"
    "INSERT INTO ztml VALUES ('s', '网络基础', 's1', NULL, NULL);"
    "INSERT INTO ztml VALUES ('s', '案例分析', 's8', NULL, NULL);"
    "INSERT INTO ztml VALUES (NULL, '2023年上半年网络工程师', NULL, 's1', 'k1');"
    "INSERT INTO ztml VALUES (NULL, '路由协议', NULL, 's1', 'k2');";

}  // namespace

PracticeDatabase::PracticeDatabase() {
  // The roughly 1600 inserts run inside one BEGIN/COMMIT rather than each committing on its own.
  TestDatabase::Create(File()).Execute("BEGIN;" + PaperTableSql() + OtherTablesSql() + kListsSql +
                                       "COMMIT;");
}

bool HasSideFiles(const std::filesystem::path& file) {
  // The database path with these suffixes names the rollback journal, and in WAL mode the log and
  // shared-memory files.
  for (const char* suffix : {"-journal", "-wal", "-shm"}) {
    if (std::filesystem::exists(file.string() + suffix)) return true;
  }
  return false;
}

}  // namespace database_test
