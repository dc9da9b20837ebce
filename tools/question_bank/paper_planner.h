#pragma once

#include <cstdint>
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

inline constexpr int kCasesPerPaper = 5;
inline constexpr int kFirstAfternoonPage = 101;

// Lays out one paper: the 75 morning questions grouped by syllabus area on pages of 1 to 5
// questions, then kCasesPerPaper case studies, starting with cases[firstCase], one per page from
// page 101 on and numbered "大题1" onward. `cases` must not be empty.
QuestionTable PlanPaper(const PaperSpec& spec, HandWrittenPool& pool,
                        const std::vector<CaseStudy>& cases, size_t firstCase);

}  // namespace question_bank
