// The timed test: a clock that counts seconds while the user answers, then a score and a pass
// or fail verdict from the verdicts stored for the half.
#include <string>

#include "platform/database/sql.h"
#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/practice_window.h"

namespace quorvane {
namespace {

using platform::Number::ToText;

constexpr int kTickMilliseconds = 1000;
constexpr int kTimeLimitSeconds = 5400;
constexpr int kPassMark = 45;
constexpr std::string_view kStartHint = "点击【开始测试】按钮开始答题";
constexpr std::string_view kSubmitHint = "点击【结束交卷】按钮结束答题并交卷自动计算得分";
constexpr const char* kResultBoxes[] = {"答题得分显示框", "答题数量显示框", "答题用时显示框",
                                        "作答情况显示框"};

// Minutes and seconds, each as two digits, then ":00"; 125 seconds read 02:05:00.
std::string ClockText(int seconds) {
  auto twoDigits = [](double value) { return platform::Text::Right("00" + ToText(value), 2); };
  return twoDigits(platform::Number::IntegerDivide(seconds, 60)) + ":" +
         twoDigits(platform::Number::Remainder(seconds, 60)) + ":00";
}

}  // namespace

bool PracticeWindow::TestRuns() { return Find("结束交卷按钮").Visible(); }

void PracticeWindow::OnStartTestClicked() {
  Find("开始测试按钮").SetVisible(false);
  Find("结束交卷按钮").SetVisible(true);
  Find("答题区选择区").SetVisible(true);
  Find("答题提示标签").SetCaption(kSubmitHint);
  for (const char* box : kResultBoxes) Find(box).SetCaption("");
  practiceState.elapsedSeconds = 0;
  Find("功能选择夹").Tabs().SetCurrentTab(0);
  Find("答题时间时钟").SetPeriod(kTickMilliseconds);
}

// A tick that finds the time limit passed ends the test without a result.
void PracticeWindow::OnTestTimerTick() {
  if (practiceState.elapsedSeconds > kTimeLimitSeconds) {
    EndTestWithoutResult();
    return;
  }
  ++practiceState.elapsedSeconds;
  Find("时间显示标签").SetCaption(ClockText(practiceState.elapsedSeconds));
}

void PracticeWindow::EndTestWithoutResult() {
  Find("开始测试按钮").SetVisible(true);
  Find("结束交卷按钮").SetVisible(false);
  Find("答题提示标签").SetCaption(kStartHint);
  Find("答题时间时钟").SetPeriod(0);
}

void PracticeWindow::OnSubmitTestClicked() {
  Find("开始测试按钮").SetVisible(true);
  Find("结束交卷按钮").SetVisible(false);
  Find("答题区选择区").SetVisible(true);
  Find("答题提示标签").SetCaption(kStartHint);
  Find("功能选择夹").Tabs().SetCurrentTab(1);
  Find("答题时间时钟").SetPeriod(0);
  ShowTestResult();
}

// The score counts every right answer stored for the half, also those given before the test.
void PracticeWindow::ShowTestResult() {
  OpenQuery(platform::Sql::SelectAll(practiceState.questionTable)
                .Where(names::kVerdict, names::kRight)
                .And(names::kMark, practiceState.examHalf)
                .Text());
  platform::Control& score = Find("答题得分显示框");
  score.SetCaption(ToText(records_.RecordCount()));
  records_.Close();
  Find("答题数量显示框").SetCaption(ToText(practiceState.answeredCount));
  Find("答题用时显示框").SetCaption(Find("时间显示标签").Caption());
  bool passed = platform::Text::ToInteger(score.Caption()) >= kPassMark;
  Find("作答情况显示框").SetCaption(passed ? "及格" : "不及格");
}

}  // namespace quorvane
