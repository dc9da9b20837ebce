#pragma once

#include <map>
#include <optional>
#include <string>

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

  std::span<const std::string_view> QuestionFields() const override;
  void LoadQuestionList() override;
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
