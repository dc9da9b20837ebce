#include "topic_practice/course_select_window.h"

namespace quorvane {

CourseSelectWindow::CourseSelectWindow() : Window("course_select_window") {
  Bind("退出软件按钮", platform::Event::Clicked, [this] { OnExitClicked(); });
}

void CourseSelectWindow::OnExitClicked() { Destroy(); }

}  // namespace quorvane
