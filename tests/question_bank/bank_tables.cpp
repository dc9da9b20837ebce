/*
 * Reads a built bank's database as the test sees it, then replays on those rows how the program
 * pages through questions. PaperTables and CourseTables list the question tables. ReadQuestionRows
 * turns one table into QuestionRow values in stored order, and CourseList and HalfOf pick the rows
 * a window works on. PageRuleProblems checks the page layout, and the Pages functions list the
 * page ids each window would show. All fields stay text; Whole turns them into numbers and maps
 * anything that isn't a plain decimal to 0, so std::stoi never sees malformed input.
 */
#include "bank_tables.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bank_test {
namespace {

// Linear search returning the first row with that number, or nullptr. The pointer points into
// rows, so it is valid only as long as that vector lives.
const QuestionRow* FindByNumber(const std::vector<QuestionRow>& rows, const std::string& number) {
  for (const QuestionRow& row : rows) {
    if (row.number == number) return &row;
  }
  return nullptr;
}

// IsPlainDecimal allows at most 8 digits, so std::stoi cannot overflow; "012", "" and "1a" all
// give 0.
int Whole(const std::string& text) { return IsPlainDecimal(text) ? std::stoi(text) : 0; }

}  // namespace

std::vector<TableRef> PaperTables(const fs::path& database) {
  std::vector<TableRef> tables;
  // Both list tables name paper tables, and a paper's TableRef carries an empty category.
  for (const char* list : {"biao", "mbiao"}) {
    for (const Row& row :
         TestDatabase(database).Rows(std::string("SELECT bianhao, biaoshi FROM ") + list)) {
      tables.push_back({row[0], row[1], ""});
    }
  }
  return tables;
}

std::vector<TableRef> CourseTables(const fs::path& database) {
  std::vector<TableRef> tables;
  for (const Row& row :
       TestDatabase(database).Rows("SELECT biaoti, wjj, biaoshi FROM ztml WHERE jieshi <> 's'")) {
    tables.push_back({row[0], row[1], row[2]});
  }
  return tables;
}

std::vector<QuestionRow> ReadQuestionRows(const fs::path& database, const std::string& table) {
  // Course tables have a 分类 column and paper tables do not. When the column is absent, the query
  // selects '' in its place, so every row still has eight values and category is empty.
  const bool hasCategory = !TestDatabase(database)
                                .Rows("SELECT name FROM pragma_table_info(" + QuotedName(table) +
                                      ") WHERE name = '分类'")
                                .empty();
  std::vector<QuestionRow> rows;
  const std::string fields = "bianhao, biaoshi, biaoshi2, 动态常量, daan, ni, duicuo";
  for (const Row& row :
       TestDatabase(database).Rows("SELECT " + fields + (hasCategory ? ", 分类" : ", ''") +
                                   " FROM " + QuotedName(table) + " ORDER BY rowid")) {
    // The indices follow the order of fields, and QuestionRow's members are declared in that same
    // order.
    rows.push_back({row[0], row[1], row[2], row[3], row[4], row[5], row[6], row[7]});
  }
  return rows;
}

std::vector<QuestionRow> CourseList(const std::vector<QuestionRow>& rows,
                                    const std::string& category) {
  // Only "s8" lists rows of the 下午 half; every other category lists 上午 rows.
  const std::string half = category == "s8" ? "下午" : "上午";
  std::vector<QuestionRow> list;
  for (const QuestionRow& row : rows) {
    if (row.category == category && row.half == half) list.push_back(row);
  }
  return list;
}

std::vector<QuestionRow> HalfOf(const std::vector<QuestionRow>& rows, const std::string& half) {
  std::vector<QuestionRow> list;
  for (const QuestionRow& row : rows) {
    if (row.half == half) list.push_back(row);
  }
  return list;
}

bool IsPlainDecimal(const std::string& text) {
  // Requires one to eight digits and no leading zero except for "0" itself. For example, "0" and
  // "75" pass, while "07", "-1" and "123456789" fail.
  return !text.empty() && text.size() < 9 && (text == "0" || text[0] != '0') &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> PageRuleProblems(const std::vector<QuestionRow>& rows) {
  std::vector<std::string> problems;
  size_t i = 0;
  // Walks page by page. A page's first row must have a number equal to its page id and a count
  // from 1 to 5. Then that row and the following count-1 rows must be numbered upward from the id
  // and carry the same id and count. For example, id "4" with count "3" needs rows 4, 5 and 6.
  while (i < rows.size()) {
    const QuestionRow& first = rows[i];
    const int count = Whole(first.count);
    if (!IsPlainDecimal(first.pageId) || count < 1 || count > 5 || first.number != first.pageId) {
      problems.push_back("page of question " + first.number + ": id " + first.pageId + ", count " +
                         first.count);
      // After a bad page head, the walk reports it and moves on by a single row, so each following
      // row is tried as a new head.
      ++i;
      continue;
    }
    // The loop checks the head row again as k = 0. On a break, i stays on the offending row, which
    // the outer loop then examines as a possible page head.
    for (int k = 0; k < count; ++k, ++i) {
      if (i >= rows.size() || rows[i].number != std::to_string(Whole(first.pageId) + k) ||
          rows[i].pageId != first.pageId || rows[i].count != first.count) {
        problems.push_back("page " + first.pageId + " is not " + first.count + " consecutive rows");
        break;
      }
    }
  }
  return problems;
}

std::vector<std::string> PageIds(const std::vector<QuestionRow>& rows) {
  std::vector<std::string> ids;
  for (const QuestionRow& row : rows) {
    // Only adjacent repeats are collapsed, so an id that comes back after another id is listed
    // again.
    if (ids.empty() || ids.back() != row.pageId) ids.push_back(row.pageId);
  }
  return ids;
}

std::vector<std::string> PaperPagesForward(const std::vector<QuestionRow>& morning) {
  std::vector<std::string> shown;
  // Starts at the row numbered "1" and jumps to the question number id + count, for example page 1
  // with count 3 leads to question 4. The walk stops when that number passes 75 or no row has it.
  const QuestionRow* page = FindByNumber(morning, "1");
  while (page != nullptr) {
    shown.push_back(page->pageId);
    const int next = Whole(page->pageId) + Whole(page->count);
    if (next > 75) break;
    page = FindByNumber(morning, std::to_string(next));
  }
  return shown;
}

std::vector<std::string> PaperPagesBackward(const std::vector<QuestionRow>& morning) {
  std::vector<std::string> shown;
  // Starts from the last row's page and looks up question id - 1, the last question of the
  // previous page, then records that row's page id. The walk stops before looking up any question
  // numbered 1 or below.
  const QuestionRow* page = morning.empty() ? nullptr : &morning.back();
  while (page != nullptr) {
    shown.push_back(page->pageId);
    const int previous = Whole(page->pageId) - 1;
    if (previous <= 1) break;
    page = FindByNumber(morning, std::to_string(previous));
  }
  return shown;
}

std::vector<std::string> TopicPagesForward(const std::vector<QuestionRow>& list,
                                           const std::vector<QuestionRow>& half) {
  std::vector<std::string> shown;
  if (list.empty()) return shown;
  // The walk stops once the next page would begin after the number of the course's last listed
  // row.
  const int last = Whole(list.back().number);
  // The first page is found among all rows of the half by the number of the course's first listed
  // row.
  const QuestionRow* page = FindByNumber(half, list.front().number);
  while (page != nullptr) {
    shown.push_back(page->pageId);
    const int target = Whole(page->pageId) + Whole(page->count);
    if (target > last) break;
    std::string current = std::to_string(target);
    // Scans the list from its second row for the first page id at or beyond target, and the page
    // is then loaded by that id. If the second row already reaches target, target itself is used.
    // For example, with target 5 and page ids 1, 1, 3, 3, 7 the scan settles on "7".
    size_t row = 1;
    while (row < list.size() && Whole(list[row].pageId) < target) {
      ++row;
      if (row < list.size()) current = list[row].pageId;
    }
    // When no later list row reaches target, the window has no next page.
    if (row >= list.size()) break;
    page = FindByNumber(half, current);
  }
  return shown;
}

}  // namespace bank_test
