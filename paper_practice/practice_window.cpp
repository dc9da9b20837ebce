/*
 * Lays out a practice window and ties it to the practice record's row arrays. The constructor
 * binds the resize and minimize handlers, and LayOutFullScreen then sizes the window. Every resize
 * re-centres the skin 主容器. FillRowArrays looks each control up by name, so it needs the window's
 * controls to exist.
 */
#include "paper_practice/practice_window.h"

#include <array>
#include <string>

#include "platform/text/number.h"
#include "platform/window/program.h"

namespace quorvane {

using platform::Event;
using platform::Number::Truncate;

PracticeWindow::PracticeWindow(std::string_view definitionName, RowArrays rows)
    : Window(definitionName), rows_(rows) {
  Bind(Event::SizeChanged, [this] { OnWindowResized(); });
  Bind("最小化按钮", Event::Clicked, [this] { OnMinimizeClicked(); });
}

void PracticeWindow::LayOutFullScreen() {
  SetLeft(0);
  SetTop(0);
  SetWidth(platform::Screen::Width());
  // A screen 768 pixels high gives a window 738 pixels high.
  SetHeight(Truncate(platform::Screen::Height() - 30.0));
}

void PracticeWindow::FillRowArrays() {
  static constexpr std::array<std::string_view, 5> kCaptionLabels{
      "选择题区1标签", "选择题区1标签1", "选择题区1标签2", "选择题区1标签3", "选择题区1标签4"};
  // Emptying the arrays first means a second call does not append another set of rows after the
  // first.
  rows_.panels = {};
  rows_.captions = {};
  rows_.numberLabels = {};
  for (int row = 1; row <= 5; ++row) {
    rows_.panels.Append(Find("选择题区" + std::to_string(row)).Ref());
  }
  // Captions follow the order of kCaptionLabels, so element r holds the r-th name in that list.
  for (std::string_view caption : kCaptionLabels) rows_.captions.Append(Find(caption).Ref());
  for (int row = 1; row <= 5; ++row) {
    rows_.numberLabels.Append(Find("当前题号标签" + std::to_string(row)).Ref());
  }
}

// Halves are taken as reals and the difference truncated toward zero, so a window smaller than
// the skin leaves it overflowing evenly on both sides.
void PracticeWindow::OnWindowResized() {
  platform::Control& skin = Find("主容器");
  // A 1000-wide window with a 1200-wide skin gives 500 − 600 = −100, so the skin overflows by 100
  // on each side.
  skin.SetLeft(Truncate(Width() / 2.0 - skin.Width() / 2.0));
  skin.SetTop(Truncate(Height() / 2.0 - skin.Height() / 2.0));
}

void PracticeWindow::OnMinimizeClicked() {}

}  // namespace quorvane
