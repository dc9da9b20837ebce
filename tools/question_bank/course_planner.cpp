#include "tools/question_bank/course_planner.h"

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "tools/question_bank/page_sizes.h"

namespace question_bank {
namespace {

using Question = std::variant<MorningQuestion, CaseStudy>;

constexpr int kSmallestMorningCourse = 8;

int ComputedShare(std::string_view area) { return area == "地址与子网" ? 10 : 4; }

// Appends pages to a course table, numbering questions upward without reuse.
class CourseLayout {
 public:
  CourseLayout(const CategorySpec& own, const std::vector<CategorySpec>& categories,
               HandWrittenPool& pool, RandomSource& random, ComputedSource& computed)
      : own_(own), pool_(pool), random_(random), computed_(computed) {
    for (const CategorySpec& category : categories) {
      if (category.key != own.key && !category.areas.empty()) others_.push_back(&category);
    }
  }

  void AddOwnPage(const std::string& half, const std::vector<Question>& questions) {
    AddPage(half, own_.key, questions);
  }

  // A page of another morning category, taking turns over the categories.
  void AddOtherCategoryPage() {
    if (others_.empty()) return;
    const CategorySpec& category = *others_[otherTurn_++ % others_.size()];
    const std::string_view area = random_.PickFrom(category.areas);
    const int size = random_.Between(1, 3);
    std::vector<Question> questions;
    for (MorningQuestion& question : pool_.Take(area, size, chosen_)) {
      questions.push_back(std::move(question));
    }
    while (static_cast<int>(questions.size()) < size) {
      questions.push_back(computed_.Make(area, stems_));
    }
    AddPage(kMorning, category.key, questions);
  }

  void SkipNumbers(int count) { next_ += count; }

  // Before an own page: another category's page, a run of unused numbers, both or neither. A
  // forced gap always holds another category's page.
  void AddGap(bool forced) {
    const int choice = random_.Between(0, 9);
    if (forced || choice < 4 || choice == 7) AddOtherCategoryPage();
    if (choice >= 4 && choice <= 7) SkipNumbers(random_.Between(1, 5));
  }

  QuestionTable Finish(const CourseSpec& spec) {
    return {spec.title, spec.folder, true, std::move(pages_)};
  }

  std::set<std::string>& Stems() { return stems_; }

 private:
  void AddPage(const std::string& half, const std::string& category,
               const std::vector<Question>& questions) {
    QuestionPage page{half, next_, category, {}};
    for (const Question& question : questions) {
      page.items.push_back({std::to_string(next_++), question});
    }
    pages_.push_back(std::move(page));
  }

  const CategorySpec& own_;
  std::vector<const CategorySpec*> others_;
  HandWrittenPool& pool_;
  RandomSource& random_;
  ComputedSource& computed_;
  std::vector<QuestionPage> pages_;
  std::set<int> chosen_;
  std::set<std::string> stems_;
  size_t otherTurn_ = 0;
  int next_ = 1;
};

std::vector<Question> OwnMorningQuestions(const CourseSpec& spec, HandWrittenPool& pool,
                                          ComputedSource& computed, std::set<std::string>& stems,
                                          RandomSource& random) {
  std::vector<Question> own;
  std::vector<std::string_view> computedAreas;
  for (std::string_view area : spec.areas) {
    for (MorningQuestion& question : pool.AllOf(area)) {
      stems.insert(question.stem);
      own.push_back(std::move(question));
    }
    if (computed.HasKinds(area)) computedAreas.push_back(area);
  }
  for (std::string_view area : computedAreas) {
    for (int i = 0; i < ComputedShare(area); ++i) own.push_back(computed.Make(area, stems));
  }
  // A course whose areas have too few questions is topped up so it is worth opening.
  while (static_cast<int>(own.size()) < kSmallestMorningCourse) {
    own.push_back(computed.Make(spec.areas.front(), stems));
  }
  random.Shuffle(own);
  return own;
}

}  // namespace

Course PlanCourse(const CategorySpec& category, size_t courseIndex,
                  const std::vector<CategorySpec>& categories, HandWrittenPool& pool,
                  const std::vector<CaseStudy>& cases) {
  const CourseSpec& spec = category.courses[courseIndex];
  RandomSource random(spec.seed);
  ComputedSource computed(spec.seed + 1);
  CourseLayout layout(category, categories, pool, random, computed);
  if (courseIndex % 2 == 1) layout.AddOtherCategoryPage();

  const bool afternoon = category.key == kAfternoonCategory;
  std::vector<Question> own;
  if (afternoon) {
    own.assign(cases.begin(), cases.end());
  } else {
    own = OwnMorningQuestions(spec, pool, computed, layout.Stems(), random);
  }
  // The first page holds two questions where it can, and with one question per page the second
  // page follows the first without a gap: the topic window's forward step from a first page of
  // one listed question goes to the next number, not to the next listed page. The first own page
  // that may follow a gap always does, so that every course has one.
  const int firstGapPage = afternoon ? 2 : 1;
  size_t placed = 0;
  for (int page = 0; placed < own.size(); ++page) {
    if (page >= firstGapPage) layout.AddGap(page == firstGapPage);
    const int left = static_cast<int>(own.size() - placed);
    int size = afternoon ? 1 : PageSize(left, random);
    if (!afternoon && page == 0) size = std::min(left, std::max(size, 2));
    layout.AddOwnPage(afternoon ? kAfternoon : kMorning,
                      std::vector<Question>(own.begin() + placed, own.begin() + placed + size));
    placed += size;
  }
  return {category.key, layout.Finish(spec)};
}

}  // namespace question_bank
