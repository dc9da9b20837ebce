#pragma once

#include "platform/window/window.h"

namespace quorvane {

// Lets the user pick a topic category and one of its courses.
class CourseSelectWindow : public platform::Window {
 public:
  CourseSelectWindow();

 private:
  void OnExitClicked();
};

}  // namespace quorvane
