#pragma once

#include "practice/practice_window.h"

namespace quorvane {

// The window in which the user works through a real or mock paper.
class PaperPracticeWindow : public PracticeWindow {
 public:
  PaperPracticeWindow();

 private:
  void OnWindowCreated();
  void InitWindowData();
  void OnMainContainerMousePressed(int x, int y, int keys);
  void OnExitClicked();
};

}  // namespace quorvane
