#pragma once

#include "platform/window/window.h"

namespace quorvane {

// The window in which the user works through a real or mock paper.
class PaperPracticeWindow : public platform::Window {
 public:
  PaperPracticeWindow();

 private:
  void OnExitClicked();
};

}  // namespace quorvane
