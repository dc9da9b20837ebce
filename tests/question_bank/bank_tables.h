#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "bank_harness.h"

// The question tables of a generated bank as the program reads them, and the program's paging
// rules replayed on them.
namespace bank_test {

struct QuestionRow {
  std::string number;    // bianhao
  std::string half;      // biaoshi
  std::string pageId;    // biaoshi2
  std::string count;     // 动态常量
  std::string answer;    // daan
  std::string given;     // ni
  std::string verdict;   // duicuo
  std::string category;  // 分类, course tables only
};

struct TableRef {
  std::string name;
  std::string folder;
  std::string category;  // the course's category key; empty for a paper
};

std::vector<TableRef> PaperTables(const fs::path& database);
std::vector<TableRef> CourseTables(const fs::path& database);

// Every row in stored order.
std::vector<QuestionRow> ReadQuestionRows(const fs::path& database, const std::string& table);

// The rows a course lists: its category in its half ("下午" for "s8"), in stored order.
std::vector<QuestionRow> CourseList(const std::vector<QuestionRow>& rows,
                                    const std::string& category);

std::vector<QuestionRow> HalfOf(const std::vector<QuestionRow>& rows, const std::string& half);

bool IsPlainDecimal(const std::string& text);

// Problems with the page rules among `rows` (one half or one course list, stored order): the
// rows of a page are adjacent, numbered upward from the page id, and carry the page's id and its
// question count of 1 to 5. Empty when there are none.
std::vector<std::string> PageRuleProblems(const std::vector<QuestionRow>& rows);

// The page ids of `rows` in order, each once.
std::vector<std::string> PageIds(const std::vector<QuestionRow>& rows);

// The page ids the paper window shows when it starts at question 1 and steps forward until it
// stops, and when it steps back from the last page until it stops.
std::vector<std::string> PaperPagesForward(const std::vector<QuestionRow>& morning);
std::vector<std::string> PaperPagesBackward(const std::vector<QuestionRow>& morning);

// The page ids the topic window shows when it opens a course and steps forward until it stops:
// the next page is looked up in the course list from its second row on, and loaded by number
// among all rows of the half.
std::vector<std::string> TopicPagesForward(const std::vector<QuestionRow>& list,
                                           const std::vector<QuestionRow>& half);

}  // namespace bank_test
