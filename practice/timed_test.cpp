// The timed test: a clock that counts seconds while the user answers, then a score and a pass
// or fail verdict from the verdicts stored for the half.
#include <optional>
#include <string>
#include <string_view>

#include "platform/text/number.h"
#include "platform/text/text.h"
#include "practice/data_names.h"
#include "practice/failure_report.h"
#include "practice/practice_window.h"

namespace quorvane {
namespace {

using platform::Number::ToText;

constexpr int kTickMilliseconds = 1000;
constexpr int kTimeLimitSeconds = 5400;
constexpr int kPassMark = 45;
constexpr std::string_view kStartHint = "点击【开始测试】按钮开始答题";
constexpr std::string_view kSubmitHint = "点击【结束交卷】按钮结束答题并交卷自动计算得分";

// Minutes and seconds, each as two digits, then ":00"; 125 seconds read 02:05:00.
std::string ClockText(int seconds) {
  auto twoDigits = [](double value) { return platform::Text::Right("00" + ToText(value), 2); };
  return twoDigits(platform::Number::IntegerDivide(seconds, 60)) + ":" +
         twoDigits(platform::Number::Remainder(seconds, 60)) + ":00";
}

}  // namespace

bool PracticeWindow::TestRuns() const { return submitTestButton_.Visible(); }

void PracticeWindow::OnStartTestClicked() {
  startTestButton_.SetVisible(false);
  submitTestButton_.SetVisible(true);
  answerSheet_.SetVisible(true);
  hintLabel_.SetCaption(kSubmitHint);
  for (platform::Control* box : {&scoreBox_, &answeredBox_, &timeUsedBox_, &verdictBox_}) {
    box->SetCaption("");
  }
  practiceState.elapsedSeconds = 0;
  functionTabs_.Tabs().SetCurrentTab(0);
  testClock_.SetPeriod(kTickMilliseconds);
}

// A tick that finds the time limit passed ends the test without a result.
void PracticeWindow::OnTestTimerTick() {
  if (practiceState.elapsedSeconds > kTimeLimitSeconds) {
    EndTestWithoutResult();
    return;
  }
  ++practiceState.elapsedSeconds;
  clockLabel_.SetCaption(ClockText(practiceState.elapsedSeconds));
}

void PracticeWindow::EndTestWithoutResult() {
  startTestButton_.SetVisible(true);
  submitTestButton_.SetVisible(false);
  hintLabel_.SetCaption(kStartHint);
  testClock_.SetPeriod(0);
}

void PracticeWindow::OnSubmitTestClicked() {
  startTestButton_.SetVisible(true);
  submitTestButton_.SetVisible(false);
  answerSheet_.SetVisible(true);
  hintLabel_.SetCaption(kStartHint);
  functionTabs_.Tabs().SetCurrentTab(1);
  testClock_.SetPeriod(0);
  ShowTestResult();
}

// A test is a test of the morning half, whichever half the tabs listed last: the score counts every
// right answer stored for it, also those given before the test, and the answered count is taken
// afresh from the same records. A score that cannot be counted, or of a question table the window
// cannot use, is no score: the user is told why, and the four result boxes stay empty. Without a
// paper they stay empty too; nothing failed, so there is nothing to tell.
void PracticeWindow::ShowTestResult() {
  platform::Result<std::optional<Score>> score = ScoreHalf(names::kMorning);
  if (!score) {
    ReportFailure(kCannotScoreTest, score.Error(), "测试成绩没有算出");
    return;
  }
  if (!score.Value()) return;
  scoreBox_.SetCaption(ToText(score.Value()->right));
  answeredBox_.SetCaption(ToText(score.Value()->answered));
  timeUsedBox_.SetCaption(clockLabel_.Caption());
  bool passed = platform::Text::ToInteger(scoreBox_.Caption()) >= kPassMark;
  verdictBox_.SetCaption(passed ? "及格" : "不及格");
}

}  // namespace quorvane
