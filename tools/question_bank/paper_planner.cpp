/*
 * Lays out one paper's question table. For each area of kPaperBlueprint, AreaSection fills the
 * area's quota from the hand-written pool and the computed kinds, then shuffles it. PlanPaper
 * joins the sections in blueprint order, cuts them into pages with PageSizes, and appends the
 * case-study pages. PaperQuestions carries the pool indices and stems of earlier papers, so
 * successive calls must share one instance to keep papers apart.
 */
#include "tools/question_bank/paper_planner.h"

#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tools/question_bank/page_sizes.h"
#include "tools/question_bank/syllabus_areas.h"

namespace question_bank {
namespace {

// The questions of one area: its hand-written share, computed ones for the rest, and for an area
// without computed kinds whose hand-written questions ran out, questions of other areas.
std::vector<MorningQuestion> AreaSection(const AreaQuota& quota, HandWrittenPool& pool,
                                         ComputedSource& computed, std::set<std::string>& stems,
                                         PaperQuestions& inPapers, RandomSource& random) {
  // The pool may return fewer than the hand-written share.
  std::vector<MorningQuestion> section =
      pool.Take(quota.area, quota.questions - quota.computed, inPapers.handWritten);
  int missing = quota.questions - static_cast<int>(section.size());
  // Borrowing happens only where no computed kind can fill the gap. For example, a quota of 6 with
  // 2 computed and 3 returned leaves 3 to compute.
  if (!computed.HasKinds(quota.area) && missing > 0) {
    for (MorningQuestion& borrowed : pool.TakeAny(missing, inPapers.handWritten)) {
      section.push_back(std::move(borrowed));
    }
    missing = quota.questions - static_cast<int>(section.size());
  }
  // Stems are gathered before computing, so generated questions avoid this paper's hand-written
  // stems as well as earlier papers' stems.
  for (const MorningQuestion& question : section) stems.insert(question.stem);
  for (int i = 0; i < missing; ++i) {
    section.push_back(computed.Make(quota.area, stems, inPapers.stems));
  }
  random.Shuffle(section);
  return section;
}

}  // namespace

QuestionTable PlanPaper(const PaperSpec& spec, HandWrittenPool& pool,
                        const std::vector<CaseStudy>& cases, size_t firstCase,
                        PaperQuestions& inPapers) {
  // Separate seeds keep the shuffle and page sizes apart from the computed questions' draws.
  RandomSource random(spec.seed);
  ComputedSource computed(spec.seed + 1);
  std::set<std::string> stems;
  std::vector<MorningQuestion> morning;
  for (const AreaQuota& quota : kPaperBlueprint) {
    for (MorningQuestion& question : AreaSection(quota, pool, computed, stems, inPapers, random)) {
      morning.push_back(std::move(question));
    }
  }
  // Stems join `inPapers` only after the whole paper is built.
  inPapers.stems.merge(stems);

  QuestionTable table{spec.name, spec.folder, false, {}};
  size_t next = 0;
  // A page id is the number of its first question: sizes 3 and 5 give ids 1 and 4. Indexing
  // `morning` relies on the blueprint's quotas summing to kMorningQuestions.
  for (int size : PageSizes(kMorningQuestions, random)) {
    QuestionPage page{kMorning, static_cast<int>(next) + 1, "", {}};
    for (int i = 0; i < size; ++i, ++next) {
      page.items.push_back({std::to_string(next + 1), morning[next]});
    }
    table.pages.push_back(std::move(page));
  }
  for (int k = 0; k < kCasesPerPaper; ++k) {
    table.pages.push_back(
        {kAfternoon,
         kFirstAfternoonPage + k,
         "",
         {{"大题" + std::to_string(k + 1), cases[(firstCase + k) % cases.size()]}}});
  }
  return table;
}

}  // namespace question_bank
