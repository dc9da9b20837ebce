#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "tools/question_bank/bank_model.h"
#include "tools/question_bank/question_sources.h"

namespace question_bank {

struct PaperSpec {
  std::string name;    // bianhao in biao or mbiao, and the table name
  std::string folder;  // biaoshi: its sub-folder of 试题库
  uint32_t seed;
};

// The morning questions of the papers laid out so far, so that no question goes into two papers.
struct PaperQuestions {
  std::set<int> handWritten;    // indices into the hand-written pool
  std::set<std::string> stems;  // of every question, hand-written or computed
};

inline constexpr int kCasesPerPaper = 5;
inline constexpr int kFirstAfternoonPage = 101;

// Lays out one paper: the 75 morning questions grouped by syllabus area on pages of 1 to 5
// questions, then kCasesPerPaper case studies, starting with cases[firstCase], one per page from
// page 101 on and numbered "大题1" onward. `cases` must not be empty. Its morning questions are
// added to `inPapers`, and none of them is already there while the hand-written questions and the
// parameters of the computed kinds allow.
QuestionTable PlanPaper(const PaperSpec& spec, HandWrittenPool& pool,
                        const std::vector<CaseStudy>& cases, size_t firstCase,
                        PaperQuestions& inPapers);

}  // namespace question_bank
