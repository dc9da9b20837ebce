/*
 * Lays out the whole bank from the catalogue's specs: real papers first, then mock papers, then
 * each category's courses in catalogue order. A single HandWrittenPool, built from the content's
 * morning questions with a fixed seed, is handed to every PlanPaper and PlanCourse call, along
 * with one PaperQuestions record shared by all paper calls. Papers take their case studies through
 * a running start index, while each course takes an interleaved share of all cases. The syllabus
 * and figures pass through unchanged.
 */
#include "tools/question_bank/bank_planner.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tools/question_bank/bank_catalogue.h"
#include "tools/question_bank/course_planner.h"
#include "tools/question_bank/paper_planner.h"

namespace question_bank {
namespace {

// A constant seed, so that runs over the same content give the pool the same starting point.
constexpr uint32_t kPoolSeed = 103;

// The cases of course `index` out of `count`: every count-th case, so the courses share none.
std::vector<CaseStudy> CasesOfCourse(const std::vector<CaseStudy>& cases, size_t index,
                                     size_t count) {
  // With 5 cases and 2 courses, index 0 takes cases 0, 2 and 4 and index 1 takes cases 1 and 3.
  std::vector<CaseStudy> share;
  for (size_t i = index; i < cases.size(); i += count) share.push_back(cases[i]);
  // An index at or past the number of cases leaves the share empty, and that course then gets
  // every case. With 1 case and 3 courses, courses 1 and 2 both get the full list, so they are no
  // longer disjoint.
  return share.empty() ? cases : share;
}

}  // namespace

Bank PlanBank(const Content& content) {
  Bank bank;
  HandWrittenPool pool(content.morning, kPoolSeed);
  PaperQuestions inPapers;
  size_t nextCase = 0;
  for (const PaperSpec& spec : RealPaperSpecs()) {
    bank.realPapers.push_back(PlanPaper(spec, pool, content.cases, nextCase, inPapers));
    // Real and mock papers advance the same index, so the first mock paper starts where the last
    // real paper left off.
    nextCase += kCasesPerPaper;
  }
  for (const PaperSpec& spec : MockPaperSpecs()) {
    bank.mockPapers.push_back(PlanPaper(spec, pool, content.cases, nextCase, inPapers));
    nextCase += kCasesPerPaper;
  }
  const std::vector<CategorySpec> categories = CategorySpecs();
  for (const CategorySpec& category : categories) {
    bank.categories.push_back({category.key, category.title});
    for (size_t i = 0; i < category.courses.size(); ++i) {
      // The share depends only on the course's position within its category, so courses at the
      // same position in different categories get the same cases.
      const std::vector<CaseStudy> cases = CasesOfCourse(content.cases, i, category.courses.size());
      bank.courses.push_back(PlanCourse(category, i, categories, pool, cases));
    }
  }
  bank.syllabus = content.syllabus;
  bank.figures = content.figures;
  return bank;
}

}  // namespace question_bank
