/*
 * Writes the one-paragraph account of a bank by tallying its tables twice, once over all papers
 * and once over all courses. A small Counts accumulator walks each table's pages and items. It
 * tells morning questions from case studies by the variant's active alternative, and splits
 * morning questions by their computed flag. The paragraph then joins these totals with the numbers
 * of papers, courses and categories, and a page-file count derived from the page totals.
 */
#include "tools/question_bank/bank_summary.h"

#include <string>
#include <variant>

namespace question_bank {
namespace {

struct Counts {
  int handWritten = 0;
  int computed = 0;
  int cases = 0;
  int pages = 0;

  void Add(const QuestionTable& table) {
    for (const QuestionPage& page : table.pages) {
      ++pages;
      for (const PageItem& item : page.items) {
        if (const auto* question = std::get_if<MorningQuestion>(&item.question)) {
          // The conditional picks which counter to increment, so each morning question lands in
          // exactly one of the two.
          ++(question->computed ? computed : handWritten);
        } else {
          ++cases;
        }
      }
    }
  }
};

}  // namespace

std::string DescribeBank(const Bank& bank) {
  Counts papers;
  // Iterating over pointers lets real and mock papers feed one tally without copying either
  // vector.
  for (const auto* list : {&bank.realPapers, &bank.mockPapers}) {
    for (const QuestionTable& paper : *list) papers.Add(paper);
  }
  Counts courses;
  for (const Course& course : bank.courses) courses.Add(course.table);
  const auto count = [](int n) { return std::to_string(n); };
  // The page-file figure is two per page plus one. For example, 10 paper pages and 5 course pages
  // give 31.
  return count(static_cast<int>(bank.realPapers.size())) + " real and " +
         count(static_cast<int>(bank.mockPapers.size())) +
         " mock papers: " + count(papers.handWritten + papers.computed) + " morning questions (" +
         count(papers.handWritten) + " hand-written, " + count(papers.computed) +
         " computed) and " + count(papers.cases) + " case studies on " + count(papers.pages) +
         " pages; " + count(static_cast<int>(bank.courses.size())) + " courses in " +
         count(static_cast<int>(bank.categories.size())) +
         " categories: " + count(courses.handWritten + courses.computed) + " morning questions (" +
         count(courses.handWritten) + " hand-written, " + count(courses.computed) +
         " computed) and " + count(courses.cases) + " case studies on " + count(courses.pages) +
         " pages; " + count(2 * (papers.pages + courses.pages) + 1) + " page files.";
}

}  // namespace question_bank
