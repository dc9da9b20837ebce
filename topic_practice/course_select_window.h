#pragma once

#include <string>
#include <string_view>

#include "platform/database/connection.h"
#include "platform/database/record_set.h"
#include "platform/window/window.h"

namespace quorvane {

// Lets the user pick a topic category, then one of its courses, and hands that course to the
// topic practice window through the practice record.
class CourseSelectWindow : public platform::Window {
 public:
  CourseSelectWindow();

 private:
  void OnWindowCreated();
  void LoadTopicCategories();
  void OnCategoryListItemSelected();
  void OnCourseListItemSelected();
  void OnCourseListDoubleClicked();
  void OnCourseListNotified();
  void OnOkClicked();
  void OnCancelClicked();
  void OnExitClicked();

  // Reads a field of the current record of records_ into the practice record's course field
  // value.
  const std::string& ReadField(std::string_view field);
  // Opens records_ on the first record of the statement in the practice record; fails when it
  // cannot be read.
  platform::Result<> OpenCatalogue();

  // The window's connection to data.mdb and the record set that its category and course queries
  // run on.
  platform::Connection connection_;
  platform::RecordSet records_;

  // The controls, looked up once when the window is made.
  platform::Control& categoryList_;   // 专题类别框: title, key in a column out of sight
  platform::Control& courseList_;     // 课程列表框: title, folder and key out of sight
  platform::Control& categoryLabel_;  // 课程标签, never seen: the chosen category's title
  platform::Control& keyLabel_;       // kb标签, never seen: the chosen category's key
};

}  // namespace quorvane
