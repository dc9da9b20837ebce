/*
 * Picks, straight through the SQLite C API, which paper and which course of a bank the benchmarks
 * practise. FirstRealPaper takes the first row of biao by rowid. LargestMorningCourse walks every
 * course row of ztml that has a folder and is not marked 's8'. For each one it counts the morning
 * questions of that course's category in the course's own table, and keeps the course with the
 * largest count.
 */
#include "bench/bank_contents.h"

#include <filesystem>
#include <stdexcept>
#include <string>

#include "bench/raw_database.h"
#include "platform/database/sql.h"

namespace database_bench {
namespace {

// A NULL column yields an empty string rather than a null pointer.
std::string Text(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? text : "";
}

}  // namespace

Paper FirstRealPaper(const std::filesystem::path& file) {
  RawDatabase raw(file);
  sqlite3_stmt* papers = raw.Prepare("SELECT bianhao, biaoshi FROM biao ORDER BY rowid LIMIT 1");
  if (sqlite3_step(papers) != SQLITE_ROW) throw std::runtime_error("no paper in " + file.string());
  Paper paper{Text(papers, 0), Text(papers, 1)};
  sqlite3_reset(papers);
  return paper;
}

Course LargestMorningCourse(const std::filesystem::path& file) {
  RawDatabase raw(file);
  sqlite3_stmt* courses = raw.Prepare(
      "SELECT biaoti, wjj, biaoshi FROM ztml WHERE wjj <> '' AND biaoshi <> 's8' ORDER BY rowid");
  Course largest;
  while (sqlite3_step(courses) == SQLITE_ROW) {
    // The count starts at 0, so a course whose query returns no row can never be chosen.
    Course course{Text(courses, 0), Text(courses, 1), Text(courses, 2), 0, ""};
    // One statement returns both the count and the first matching number; ?1 appears twice but is
    // bound once.
    sqlite3_stmt* questions = raw.Prepare(
        "SELECT count(*), (SELECT bianhao FROM " + *platform::QuoteIdentifier(course.table) +
        " WHERE biaoshi = '上午' AND 分类 = ?1 ORDER BY rowid LIMIT 1) FROM " +
        *platform::QuoteIdentifier(course.table) + " WHERE biaoshi = '上午' AND 分类 = ?1");
    Bind(questions, 1, course.category);
    if (sqlite3_step(questions) == SQLITE_ROW) {
      course.questions = sqlite3_column_int(questions, 0);
      course.firstQuestion = Text(questions, 1);
    }
    sqlite3_reset(questions);
    // Strict comparison: among courses with equal counts, the first in rowid order wins.
    if (course.questions > largest.questions) largest = course;
  }
  sqlite3_reset(courses);
  // Zero here means no listed course had a single morning question in its category.
  if (largest.questions == 0) throw std::runtime_error("no morning course in " + file.string());
  return largest;
}

}  // namespace database_bench
