/*
 * Writes a Bank into a SQLite file and computes a hash of what it writes. Builder wraps one
 * connection and keeps the first failure, after which Execute and Insert do nothing, so
 * WriteDatabase can issue every statement in a row inside one transaction and check Error once at
 * the end. QuestionRows and CatalogueRows build the string rows that are both inserted and hashed
 * by LayoutFingerprint, so the stored fingerprint follows exactly those values. StoredFingerprint
 * reads that hash back from an existing file.
 */
#include "tools/question_bank/database_writer.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

namespace question_bank {
namespace {

namespace fs = std::filesystem;

// Wraps a name in double quotes and doubles any quote inside it, so a"b becomes "a""b" and names
// such as 分类 work as identifiers.
std::string QuotedName(std::string_view name) {
  std::string quoted = "\"";
  for (char c : name) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + "\"";
}

// The rows of a question table as stored: bianhao, biaoshi, biaoshi2, 动态常量, daan, ni,
// duicuo and, for a course, 分类.
std::vector<std::vector<std::string>> QuestionRows(const QuestionTable& table) {
  // One row per item in page order; every item of a page repeats the page's id and item count, so
  // both rows of a two-item page share those two values.
  std::vector<std::vector<std::string>> rows;
  for (const QuestionPage& page : table.pages) {
    for (const PageItem& item : page.items) {
      const auto* morning = std::get_if<MorningQuestion>(&item.question);
      // Case studies are not answered on the answer sheet; their rows still carry one letter, as
      // every row's daan does.
      const std::string key(1, morning ? morning->key : 'A');
      // The values match kPaperFields by position, so the two lists must change together.
      std::vector<std::string> row = {
          item.number, page.half, std::to_string(page.id), std::to_string(page.items.size()), key,
          "未答",      ""};
      // The extra value lines up with the 分类 column that WriteQuestionTable adds under the same
      // condition.
      if (table.hasCategory) row.push_back(page.category);
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

// One connection to the database being built; every failure is kept as the first error.
class Builder {
 public:
  // A failed open can still leave a handle, from which Fail takes SQLite's message; only when none
  // was allocated does it report running out of memory.
  explicit Builder(const fs::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
      Fail();
    }
  }
  // Closes even after a failed open, since SQLite accepts a null handle here.
  ~Builder() { sqlite3_close(db_); }

  void Execute(const std::string& sql) {
    if (!error_.empty()) return;
    if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) Fail();
  }

  // For example CreateTable("biao", {"biaoshi", "bianhao"}) runs CREATE TABLE "biao" ("biaoshi"
  // TEXT, "bianhao" TEXT).
  void CreateTable(std::string_view name, const std::vector<std::string>& fields) {
    std::string sql = "CREATE TABLE " + QuotedName(name) + " (";
    for (size_t i = 0; i < fields.size(); ++i) {
      sql += (i > 0 ? ", " : "") + QuotedName(fields[i]) + " TEXT";
    }
    Execute(sql + ")");
  }

  void Insert(std::string_view table, const std::vector<std::vector<std::string>>& rows) {
    // Empty input is skipped because the placeholder count comes from the first row; every row
    // must be that wide.
    if (!error_.empty() || rows.empty()) return;
    std::string sql = "INSERT INTO " + QuotedName(table) + " VALUES (";
    for (size_t i = 0; i < rows.front().size(); ++i) sql += i > 0 ? ", ?" : "?";
    sql += ")";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) return Fail();
    for (const std::vector<std::string>& row : rows) {
      for (size_t i = 0; i < row.size(); ++i) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, and the explicit size means the text needs
        // no terminating null.
        sqlite3_bind_text(statement, static_cast<int>(i + 1), row[i].data(),
                          static_cast<int>(row[i].size()), SQLITE_TRANSIENT);
      }
      // Stops at the first failed row; the error then makes Execute skip COMMIT, so none of the
      // rows are kept.
      if (sqlite3_step(statement) != SQLITE_DONE) {
        Fail();
        break;
      }
      // Reset lets the one prepared statement serve every row; each row rebinds every column.
      sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
  }

  const std::string& Error() const { return error_; }

 private:
  void Fail() {
    if (error_.empty()) error_ = db_ ? sqlite3_errmsg(db_) : "out of memory";
  }

  sqlite3* db_ = nullptr;
  std::string error_;
};

const std::vector<std::string> kPaperFields = {"bianhao", "biaoshi", "biaoshi2", "动态常量",
                                               "daan",    "ni",      "duicuo"};

void WriteQuestionTable(Builder& builder, const QuestionTable& table) {
  std::vector<std::string> fields = kPaperFields;
  if (table.hasCategory) fields.push_back("分类");
  builder.CreateTable(table.name, fields);
  builder.Insert(table.name, QuestionRows(table));
}

// One row per paper: its folder as biaoshi and its table name as bianhao.
void WritePaperList(Builder& builder, std::string_view name,
                    const std::vector<QuestionTable>& papers) {
  builder.CreateTable(name, {"biaoshi", "bianhao"});
  std::vector<std::vector<std::string>> rows;
  for (const QuestionTable& paper : papers) rows.push_back({paper.folder, paper.name});
  builder.Insert(name, rows);
}

// Category rows first, then the courses of each category: jieshi, biaoti, ni, biaoshi, wjj.
std::vector<std::vector<std::string>> CatalogueRows(const Bank& bank) {
  // Category rows carry "s" in jieshi and their key in ni; course rows leave those empty and give
  // their category key as biaoshi.
  std::vector<std::vector<std::string>> rows;
  for (const Category& category : bank.categories) {
    rows.push_back({"s", category.title, category.key, "", ""});
  }
  for (const Course& course : bank.courses) {
    rows.push_back({"", course.table.name, "", course.categoryKey, course.table.folder});
  }
  return rows;
}

}  // namespace

// Uses the standard 64-bit FNV-1a offset basis and prime. The 0x1F byte after each value keeps
// "ab","c" apart from "a","bc". Tables are hashed in the order WriteDatabase writes them, then the
// catalogue rows.
std::string LayoutFingerprint(const Bank& bank) {
  // FNV-1a over every stored value with separators: stable across runs and machines.
  uint64_t hash = 0xcbf29ce484222325ULL;
  const auto add = [&hash](std::string_view text) {
    for (char c : text) {
      hash ^= static_cast<unsigned char>(c);
      hash *= 0x100000001b3ULL;
    }
    hash ^= 0x1F;
    hash *= 0x100000001b3ULL;
  };
  std::vector<const QuestionTable*> tables;
  for (const auto* papers : {&bank.realPapers, &bank.mockPapers}) {
    for (const QuestionTable& paper : *papers) tables.push_back(&paper);
  }
  for (const Course& course : bank.courses) tables.push_back(&course.table);
  for (const QuestionTable* table : tables) {
    add(table->name);
    add(table->folder);
    for (const auto& row : QuestionRows(*table)) {
      for (const std::string& value : row) add(value);
    }
  }
  for (const auto& row : CatalogueRows(bank)) {
    for (const std::string& value : row) add(value);
  }
  // Sixteen hex digits and the null fit in 20 bytes.
  char text[20];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

// Any failure, such as a missing file, no bank_layout table or no row, leaves the result empty.
std::string StoredFingerprint(const fs::path& file) {
  sqlite3* db = nullptr;
  std::string fingerprint;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT fingerprint FROM bank_layout", -1, &statement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      const auto* text = sqlite3_column_text(statement, 0);
      if (text) fingerprint = reinterpret_cast<const char*>(text);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return fingerprint;
}

// For bank.db the work goes to bank.db.new. A leftover from an earlier run is removed first, so
// CREATE TABLE does not meet tables that already exist.
bool WriteDatabase(const Bank& bank, const fs::path& file, std::string& error) {
  const fs::path temporary = fs::path(file).concat(".new");
  std::error_code ignored;
  fs::remove(temporary, ignored);
  std::string buildError;
  {
    Builder builder(temporary);
    builder.Execute("BEGIN");
    WritePaperList(builder, "biao", bank.realPapers);
    WritePaperList(builder, "mbiao", bank.mockPapers);
    builder.CreateTable("ztml", {"jieshi", "biaoti", "ni", "biaoshi", "wjj"});
    builder.Insert("ztml", CatalogueRows(bank));
    for (const auto* papers : {&bank.realPapers, &bank.mockPapers}) {
      for (const QuestionTable& paper : *papers) WriteQuestionTable(builder, paper);
    }
    for (const Course& course : bank.courses) WriteQuestionTable(builder, course.table);
    builder.CreateTable("bank_layout", {"fingerprint"});
    builder.Insert("bank_layout", {{LayoutFingerprint(bank)}});
    builder.Execute("COMMIT");
    buildError = builder.Error();
  }
  std::error_code renameError;
  // The rename replaces any existing database in one step, so readers see either the old file or
  // the complete new one.
  if (buildError.empty()) fs::rename(temporary, file, renameError);
  if (buildError.empty() && !renameError) return true;
  // A build error is reported before a rename error; in both cases the temporary file is removed
  // and `file` is left as it was.
  error = !buildError.empty() ? "cannot build " + temporary.string() + ": " + buildError
                              : "cannot replace " + file.string() + ": " + renameError.message();
  fs::remove(temporary, ignored);
  return false;
}

}  // namespace question_bank
