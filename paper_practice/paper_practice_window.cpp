#include "paper_practice/paper_practice_window.h"

namespace quorvane {

using platform::Event;

PaperPracticeWindow::PaperPracticeWindow()
    : PracticeWindow("paper_practice_window",
                     {practiceState.paperRowPanels, practiceState.paperRowCaptions,
                      practiceState.paperRowNumberLabels}) {
  Bind(Event::Created, [this] { OnWindowCreated(); });
  Bind("主容器", Event::MousePressed,
       [this](int x, int y, int keys) { OnMainContainerMousePressed(x, y, keys); });
  Bind("退出软件按钮", Event::Clicked, [this] { OnExitClicked(); });
}

void PaperPracticeWindow::OnWindowCreated() {
  LayOutFullScreen();
  FillRowArrays();
  Find("功能选择夹").Tabs().SetCurrentTab(0);
}

void PaperPracticeWindow::OnMainContainerMousePressed(int, int, int) {}

// Answers are stored as they are given, so closing saves nothing.
void PaperPracticeWindow::OnExitClicked() { Destroy(); }

}  // namespace quorvane
