/*
 * Stands in for the display runtime so tests can drive the window model. Run calls the program's
 * entry routine. Each start or modal window takes the next queued scene through RunScene, which
 * closes the window afterwards. EndProgram unwinds back to Run by exception. timerElapsed_ keeps
 * each timer's progress by control, and WindowChanged and WindowDestroyed erase entries as timers
 * change or vanish.
 */
#include "platform/headless/headless_runtime.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Carries Program.End's exit code out of whatever handlers were running, back to Run.
struct ProgramEnded {
  // The code given to EndProgram, which Run returns unchanged.
  int exitCode;
};

// Returned for a message box when the test queued no answer; the box is still recorded.
constexpr int kNo = 7;

}  // namespace

HeadlessRuntime::HeadlessRuntime(std::filesystem::path programDirectory,
                                 std::filesystem::path resourceDirectory, FaultHandler onFault)
    : programDirectory_(std::move(programDirectory)),
      resourceDirectory_(std::move(resourceDirectory)),
      onFault_(std::move(onFault)) {
  InstallRuntime(this);
}

// Since kept is 0, every scene still queued when the runtime goes is reported as never run.
HeadlessRuntime::~HeadlessRuntime() { DropUnrunScenes(0, "when the test ended"); }

void HeadlessRuntime::SetScreenSize(int width, int height) {
  screenWidth_ = width;
  screenHeight_ = height;
}

void HeadlessRuntime::AddScene(Scene scene) { scenes_.push_back(std::move(scene)); }

void HeadlessRuntime::AnswerNextMessageBox(int answer) { messageBoxAnswers_.push_back(answer); }

int HeadlessRuntime::Run(const std::function<void()>& entry) {
  try {
    entry();
  } catch (const ProgramEnded& ended) {
    return ended.exitCode;
  }
  return -1;  // the entry routine returned without ending the program
}

bool HeadlessRuntime::IsActive(const Window& window) const {
  // The window must be the last of OpenWindows and visible, so a window hidden or covered by a
  // later one ignores the user's actions.
  return !OpenWindows().empty() && OpenWindows().back() == &window && window.Visible();
}

void HeadlessRuntime::Click(Window& window, std::string_view control) {
  if (IsActive(window)) window.UserClick(window.Find(control));
}

void HeadlessRuntime::Choose(Window& window, std::string_view option) {
  if (IsActive(window)) window.UserChooseOption(window.Find(option));
}

void HeadlessRuntime::SwitchTab(Window& window, std::string_view tabControl, int tab) {
  if (IsActive(window)) window.UserSwitchTab(window.Find(tabControl), tab);
}

void HeadlessRuntime::SelectRow(Window& window, std::string_view list, int row) {
  if (IsActive(window)) window.UserSelectRow(window.Find(list), row);
}

void HeadlessRuntime::DoubleClickRow(Window& window, std::string_view list, int row) {
  if (IsActive(window)) window.UserDoubleClickRow(window.Find(list), row);
}

void HeadlessRuntime::MousePress(Window& window, std::string_view control, int x, int y) {
  if (IsActive(window)) window.UserMouse(window.Find(control), Event::MousePressed, x, y, 1);
}

void HeadlessRuntime::Close(Window& window) {
  if (IsActive(window)) window.UserClose();
}

void HeadlessRuntime::AdvanceClock(int milliseconds) {
  while (milliseconds > 0) {
    // The running timers, and the time until the first of them is due.
    std::vector<std::pair<Window*, Control*>> running;
    int step = milliseconds;
    for (Window* window : OpenWindows()) {
      for (int i = 0; i < window->ControlCount(); ++i) {
        Control& timer = window->At(i);
        if (timer.Kind() != ControlKind::Timer || timer.Period() <= 0) continue;
        running.emplace_back(window, &timer);
        // timerElapsed_[&timer] starts an unseen timer at 0. Example: with periods 100 (30
        // elapsed) and 50 (0 elapsed) and 200 to advance, step is min(200, 70, 50) = 50. The
        // second timer ticks and restarts at 0 while the first reaches 80. The next step is
        // min(150, 20, 50) = 20, and the first ticks.
        step = std::min(step, timer.Period() - timerElapsed_[&timer]);
      }
    }
    // With no running timer, the rest of the time passes with nothing to do.
    if (running.empty()) return;
    milliseconds -= step;
    for (auto [window, timer] : running) timerElapsed_[timer] += step;
    // A handler may stop or destroy timers: each tick is checked against the state it finds.
    for (auto [window, timer] : running) {
      auto elapsed = timerElapsed_.find(timer);
      // The lookup comes before timer->Period(), so a timer of a destroyed window has lost its
      // entry and is skipped untouched.
      if (elapsed == timerElapsed_.end() || elapsed->second < timer->Period()) continue;
      // It is reset before the handler runs, so whatever the handler writes to the period takes
      // effect.
      elapsed->second = 0;
      window->TimerTick(*timer);
    }
  }
}

// A window the test prepared no scene for opened unexpectedly: it is closed at once.
void HeadlessRuntime::RunScene(Window& window) {
  const std::string& name = window.Definition().name;
  if (scenes_.empty()) {
    ProgramFault("window " + name + " opened, but no scene was prepared for it");
  } else {
    Scene scene = std::move(scenes_.front());
    scenes_.pop_front();
    // This is counted after the pop. For example, with 3 queued, 2 remain; a scene that queues one
    // more and opens no window leaves 3, and the extra scene is reported and dropped.
    const std::size_t queuedBefore = scenes_.size();
    scene(window);
    // A scene prepared in this one was meant for a window this one opens, before it ends.
    DropUnrunScenes(queuedBefore, "when the scene of window " + name + " ended");
  }
  // When closing it as the user would leaves the window standing, it is destroyed outright.
  if (!window.Destroyed()) window.UserClose();
  if (!window.Destroyed()) window.Destroy();
}

void HeadlessRuntime::DropUnrunScenes(std::size_t kept, std::string_view where) {
  if (scenes_.size() <= kept) return;
  ProgramFault(std::to_string(scenes_.size() - kept) + " prepared scene(s) never ran " +
               std::string(where) + ": the window they were for never opened");
  scenes_.resize(kept);
}

void HeadlessRuntime::ProgramFault(std::string_view message) {
  // Without a handler, a fault is dropped.
  if (onFault_) onFault_(std::string(message));
}

void HeadlessRuntime::RunModal(Window& window) { RunScene(window); }

void HeadlessRuntime::RunMessageLoop(Window& startWindow) { RunScene(startWindow); }

void HeadlessRuntime::WindowChanged(Window& window, int control, const Change& change) {
  // A new period starts counting afresh; period 0 stops the timer before any further tick.
  if (change.property == Property::Period) timerElapsed_.erase(&window.At(control));
}

void HeadlessRuntime::WindowDestroyed(Window& window) {
  for (int i = 0; i < window.ControlCount(); ++i) timerElapsed_.erase(&window.At(i));
}

int HeadlessRuntime::MessageBox(std::string_view text, int style, std::string_view title) {
  messageBoxes_.push_back({std::string(text), style, std::string(title)});
  if (messageBoxAnswers_.empty()) return kNo;
  int answer = messageBoxAnswers_.front();
  messageBoxAnswers_.pop_front();
  return answer;
}

void HeadlessRuntime::OpenAddress(std::string_view address) {
  openedAddresses_.emplace_back(address);
}

// This unwinds through whatever handlers are running to the catch in Run.
void HeadlessRuntime::EndProgram(int exitCode) { throw ProgramEnded{exitCode}; }

}  // namespace platform
