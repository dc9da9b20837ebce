#include "app/start_window.h"

#include "paper_practice/paper_practice_window.h"
#include "platform/settings/settings.h"
#include "platform/text/number.h"
#include "platform/window/program.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/locations.h"
#include "topic_practice/course_select_window.h"

namespace quorvane {

using platform::Event;

StartWindow::StartWindow()
    : Window("start_window"), artwork_(Find("主容器")), shopLink_(Find("淘宝网店链接框")) {
  Bind(Event::Created, [this] { OnWindowCreated(); });
  Bind(Event::Idle, [this] { OnWindowIdle(0); });
  Bind("真题演练按钮", Event::Clicked, [this] { OnRealPaperPracticeClicked(); });
  Bind("模拟测试按钮", Event::Clicked, [this] { OnMockTestClicked(); });
  Bind("分类练习按钮", Event::Clicked, [this] { OnTopicPracticeClicked(); });
  Bind("退出软件按钮", Event::Clicked, [this] { OnExitClicked(); });
}

// Fills the screen, leaving 30 pixels for the taskbar, and centres the artwork once. Nothing is
// scaled: on a small screen the picture is cut at its edges.
void StartWindow::OnWindowCreated() {
  SetLeft(0);
  SetTop(0);
  SetWidth(platform::Screen::Width());
  SetHeight(platform::Screen::Height() - 30);
  artwork_.SetLeft(platform::Number::Truncate(Width() / 2.0 - artwork_.Width() / 2.0));
  artwork_.SetTop(platform::Number::Truncate(Height() / 2.0 - artwork_.Height() / 2.0));
}

void StartWindow::OnRealPaperPracticeClicked() { OpenPaperPractice(names::kRealPapers); }

void StartWindow::OnMockTestClicked() { OpenPaperPractice(names::kMockPapers); }

// Unwritten, the window still opens, on whatever paper type the file already holds; the user is
// told so first.
void StartWindow::OpenPaperPractice(std::string_view paperType) {
  platform::Result<> stored = platform::Settings::Write(
      Locations::SettingsFile(), names::kPaperSection, names::kPaperTypeKey, paperType);
  if (!stored) {
    ReportFailure(kCannotStorePaperType, stored.Error(), "",
                  "练习窗口将按这个文件中原有的试卷类型打开");
  }
  Window::Load<PaperPracticeWindow>();
}

void StartWindow::OnTopicPracticeClicked() { Window::Load<CourseSelectWindow>(); }

void StartWindow::OnExitClicked() {
  shopLink_.OpenLink();
  platform::Program::End(0);
}

void StartWindow::OnWindowIdle(int) {}

}  // namespace quorvane
