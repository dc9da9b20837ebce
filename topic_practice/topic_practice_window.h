#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/database/sql.h"
#include "practice/practice_window.h"

namespace quorvane {

// The paper practice window's twin for one course: the questions of the course's category in
// its half, paged by the course's own listed pages. The paper list, the afternoon tabs, the
// syllabus, the results and the test stay out of reach.
class TopicPracticeWindow : public PracticeWindow {
 public:
  TopicPracticeWindow();

 private:
  void OnWindowCreated();
  void InitWindowData();
  void OnExitClicked();

  // The course's statement: its questions of one half and one category.
  platform::Sql CourseStatement() const;
  // Lists the course's questions and shows the page of its first one; fails as ListHalf.
  platform::Result<> LoadCourse();

  std::span<const std::string_view> QuestionFields() const override;
  platform::Result<> LoadQuestionList() override;
  std::string FirstQuestion() const override;
  int ListRowOf(const std::string& questionNo) override;
  std::optional<std::string> NextPageQuestion(double pageId) override;
  std::optional<std::string> PreviousPageQuestion(double pageId) override;
  void OnClearAnswersClicked() override;

  // The page id in column 3 of a list row, as a whole number.
  int ListedPageId(int row);

  // The first list row of each question number (column 0) as a whole number; kept with the list
  // as LoadQuestionList fills it, so that an answer finds its row without a scan.
  std::map<int, int> rowOfQuestion_;
};

}  // namespace quorvane
