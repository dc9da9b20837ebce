#include "topic_practice/course_select_window.h"

#include "platform/database/sql.h"
#include "platform/settings/settings.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/locations.h"
#include "practice/practice_state.h"
#include "practice/record_reading.h"
#include "topic_practice/topic_practice_window.h"

namespace quorvane {

using platform::Event;

CourseSelectWindow::CourseSelectWindow()
    : Window("course_select_window"),
      categoryList_(Find("专题类别框")),
      courseList_(Find("课程列表框")),
      categoryLabel_(Find("课程标签")),
      keyLabel_(Find("kb标签")) {
  Bind(Event::Created, [this] { OnWindowCreated(); });
  Bind(categoryList_, Event::SelectionChanged, [this] { OnCategoryListItemSelected(); });
  Bind(courseList_, Event::SelectionChanged, [this] { OnCourseListItemSelected(); });
  Bind(courseList_, Event::DoubleClicked, [this] { OnCourseListDoubleClicked(); });
  Bind(courseList_, Event::Notified, [this] { OnCourseListNotified(); });
  Bind("确定按钮", Event::Clicked, [this] { OnOkClicked(); });
  Bind("取消按钮", Event::Clicked, [this] { OnCancelClicked(); });
  Bind("退出软件按钮", Event::Clicked, [this] { OnExitClicked(); });
}

void CourseSelectWindow::OnWindowCreated() { LoadTopicCategories(); }

// The category rows of the catalogue, in stored order: title, then key in a hidden column.
void CourseSelectWindow::LoadTopicCategories() {
  platform::ListView& categories = categoryList_.List();
  categories.Clear();
  practiceState.currentSql =
      platform::Sql::SelectAll(names::kCatalogue).Where(names::kCategoryFlag, names::kCategoryRow);
  platform::Result<> usable = connection_.Open(Locations::DatabaseFile(), "");
  if (usable) usable = connection_.CheckFields(names::kCatalogue, names::kCatalogueFields);
  if (usable) usable = OpenCatalogue();
  // A database or catalogue it cannot use or read is named to the user once, and the lists stay
  // empty.
  if (!usable) {
    ReportFailure(kCannotOpenDatabase, usable.Error());
    return;
  }
  while (records_.AtEnd() == 0) {
    categories.AppendItem();
    categories.SetCellText(categories.ItemCount() - 1, 0, ReadField(names::kTitle));
    categories.SetCellText(categories.ItemCount() - 1, 1, ReadField(names::kAnswer));
    records_.MoveNext();
  }
  CloseAfterReading(records_);
}

// The chosen category's title and key are kept in two labels that are never seen; the course
// query takes the key back from the label. Courses that cannot be read list none, and the user is
// told why.
void CourseSelectWindow::OnCategoryListItemSelected() {
  const platform::ListView& categories = categoryList_.List();
  int row = categories.Selection();
  if (categories.GetCellText(row, 0).empty()) return;
  categoryLabel_.SetCaption(categories.GetCellText(row, 0));
  keyLabel_.SetCaption(categories.GetCellText(row, 1));
  practiceState.currentSql =
      platform::Sql::SelectAll(names::kCatalogue).Where(names::kMark, keyLabel_.Caption());
  platform::ListView& courses = courseList_.List();
  courses.Clear();
  if (platform::Result<> opened = OpenCatalogue(); !opened) {
    ReportFailure(kCannotShowCourses, opened.Error(), "这一类别的课程没有显示");
    return;
  }
  while (records_.AtEnd() == 0) {
    courses.AppendItem();
    courses.SetCellText(courses.ItemCount() - 1, 0, ReadField(names::kTitle));
    courses.SetCellText(courses.ItemCount() - 1, 1, ReadField(names::kCourseFolder));
    courses.SetCellText(courses.ItemCount() - 1, 2, ReadField(names::kMark));
    records_.MoveNext();
  }
  CloseAfterReading(records_);
}

void CourseSelectWindow::OnCourseListItemSelected() {}

// Hands the selected course over and opens the topic practice window on it; this window stays
// hidden until that one closes. Without a course selected nothing happens: the topic window would
// open on whatever course or paper the practice record held last.
void CourseSelectWindow::OnCourseListDoubleClicked() {
  const platform::ListView& courses = courseList_.List();
  int row = courses.Selection();
  if (courses.GetCellText(row, 0).empty()) return;
  practiceState.questionTable = courses.GetCellText(row, 0);
  practiceState.pageFolder = courses.GetCellText(row, 1);
  practiceState.topicCategory = courses.GetCellText(row, 2);
  SetVisible(false);
  Window::Load<TopicPracticeWindow>();
}

void CourseSelectWindow::OnCourseListNotified() {}

// Nothing reads the two keys, so a failed write changes nothing the user sees.
void CourseSelectWindow::OnOkClicked() {
  static_cast<void>(platform::Settings::Write(Locations::SettingsFile(), names::kCourseSection,
                                              names::kCourseNameKey, categoryLabel_.Caption()));
  static_cast<void>(platform::Settings::Write(Locations::SettingsFile(), names::kCourseSection,
                                              names::kCourseIndexKey, keyLabel_.Caption()));
  Destroy();
}

void CourseSelectWindow::OnCancelClicked() { Destroy(); }

void CourseSelectWindow::OnExitClicked() { Destroy(); }

platform::Result<> CourseSelectWindow::OpenCatalogue() {
  records_.Attach(connection_);
  return OpenForReading(records_, practiceState.currentSql);
}

const std::string& CourseSelectWindow::ReadField(std::string_view field) {
  ReadForDisplay(records_, field, practiceState.courseFieldValue);
  return practiceState.courseFieldValue;
}

}  // namespace quorvane
