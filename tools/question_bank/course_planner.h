#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/bank_model.h"
#include "tools/question_bank/question_sources.h"

namespace question_bank {

struct CourseSpec {
  std::string title;                    // biaoti, and the table name
  std::string folder;                   // wjj
  std::vector<std::string_view> areas;  // the syllabus areas of its morning questions
  uint32_t seed;
};

struct CategorySpec {
  std::string key;  // ni of the category row; "s8" holds the afternoon case studies
  std::string title;
  std::vector<std::string_view> areas;  // empty for "s8"
  std::vector<CourseSpec> courses;
};

// Lays out a course's question table. Its own questions (category `category.key`) sit on pages
// whose numbers leave gaps, and pages of other morning categories sit between them with their own
// 分类, as a course table may hold; the topic window lists only the course's category. Every
// second course (odd `courseIndex`) starts with another category's page, so its first listed
// question is not 1. An "s8" course holds `cases` in the afternoon half, one per page; any other
// course holds its areas' hand-written questions and some computed ones in the morning half.
Course PlanCourse(const CategorySpec& category, size_t courseIndex,
                  const std::vector<CategorySpec>& categories, HandWrittenPool& pool,
                  const std::vector<CaseStudy>& cases);

}  // namespace question_bank
