#include "paper_practice/paper_practice_window.h"

namespace quorvane {

PaperPracticeWindow::PaperPracticeWindow() : Window("paper_practice_window") {
  Bind("退出软件按钮", platform::Event::Clicked, [this] { OnExitClicked(); });
}

void PaperPracticeWindow::OnExitClicked() { Destroy(); }

}  // namespace quorvane
