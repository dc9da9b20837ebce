#pragma once

#include <string_view>

#include "app/practice_state.h"
#include "platform/window/window.h"

namespace quorvane {

// What the paper and topic practice windows share: the full-screen layout that keeps the skin
// 主容器 centred, and the three answer-sheet arrays of the practice record that address row r of
// the window's answer sheet.
class PracticeWindow : public platform::Window {
 protected:
  // The practice record's arrays that hold this window's answer-sheet rows.
  struct RowArrays {
    ControlRefArray& panels;
    ControlRefArray& captions;
    ControlRefArray& numberLabels;
  };

  PracticeWindow(std::string_view definitionName, RowArrays rows);

  // Puts the window at 0, 0 over the whole screen less 30 pixels for the taskbar; the size writes
  // raise SizeChanged, whose handler centres the skin.
  void LayOutFullScreen();
  // The three arrays are made anew: element r becomes row r of this window, panels first.
  void FillRowArrays();

  void OnWindowResized();
  void OnMinimizeClicked();

 private:
  RowArrays rows_;
};

}  // namespace quorvane
