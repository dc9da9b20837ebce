#pragma once

#include <string_view>

#include "platform/window/window.h"

namespace quorvane {

// The full-screen first window: real-paper practice, mock test, topic practice, or leave.
class StartWindow : public platform::Window {
 public:
  StartWindow();

 private:
  void OnWindowCreated();
  void OnRealPaperPracticeClicked();
  void OnMockTestClicked();
  void OnTopicPracticeClicked();
  void OnExitClicked();
  void OnWindowIdle(int);

  // Records the paper type for the paper practice window, which reads it when it opens.
  void OpenPaperPractice(std::string_view paperType);

  platform::Control& artwork_;   // 主容器
  platform::Control& shopLink_;  // 淘宝网店链接框, never seen
};

}  // namespace quorvane
