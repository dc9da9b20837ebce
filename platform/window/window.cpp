#include "platform/window/window.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/definition_store.h"
#include "platform/window/program.h"
#include "platform/window/runtime.h"

namespace platform {
namespace {
const ControlDefinition kMissingControl{};
}

Window::Window(std::string_view definitionName)
    : runtime_(CurrentRuntime()),
      definition_(WindowDefinitionNamed(definitionName)),
      left_(definition_.left),
      top_(definition_.top),
      width_(definition_.width),
      height_(definition_.height) {
  for (const ControlDefinition& control : definition_.controls) {
    // The index passed is the size before the push, so each control's index equals its position in
    // definition_.controls, which is what IndexOf returns to Find and IsSeen.
    controls_.push_back(
        std::make_unique<Control>(*this, static_cast<int>(controls_.size()), control));
  }
}

Window::~Window() { runtime_.WindowUnregistered(*this); }

const std::vector<Window*>& Window::OpenWindows() { return CurrentRuntime().OpenWindows(); }

Control& Window::Find(std::string_view name) {
  int index = definition_.IndexOf(name);
  if (index >= 0) return *controls_[index];
  return StandIn("window " + definition_.name + " has no control " + std::string(name));
}

Control& Window::At(ControlRef ref) {
  if (ref.windowId == Id() && ref.controlId >= 0 && ref.controlId < ControlCount()) {
    return *controls_[ref.controlId];
  }
  return StandIn("window " + definition_.name + " has no control " + std::to_string(ref.windowId) +
                 ":" + std::to_string(ref.controlId));
}

Control& Window::StandIn(const std::string& fault) {
  runtime_.ProgramFault(fault);
  // Made at the first fault and reused afterwards; every call still reports its own fault.
  if (!missing_) missing_ = std::make_unique<Control>(*this, kStandIn, kMissingControl);
  return *missing_;
}

void Window::SetLeft(int left) {
  left_ = left;
  ControlChanged(kWindowItself, {Property::Place});
}

void Window::SetTop(int top) {
  top_ = top;
  ControlChanged(kWindowItself, {Property::Place});
}

void Window::SetWidth(int width) { SetSize(width_, width); }
void Window::SetHeight(int height) { SetSize(height_, height); }

// Every size write raises SizeChanged, also one that keeps the size: the practice windows centre
// their content in that handler and must not miss it on a screen that happens to fit.
void Window::SetSize(int& field, int value) {
  field = value;
  // The runtime hears of the new size before the SizeChanged handler runs.
  ControlChanged(kWindowItself, {Property::Place});
  Raise(kWindowItself, Event::SizeChanged);
}

void Window::SetVisible(bool visible) {
  visible_ = visible;
  ControlChanged(kWindowItself, {Property::Visible});
}

void Window::Destroy() {
  // A second call does nothing, so the Destroy that OpenModal makes after a handler has already
  // destroyed the window is harmless.
  if (destroyed_) return;
  for (auto& control : controls_) {
    // A period of 0 makes TimerTick raise nothing; these writes still reach the runtime because
    // destroyed_ is not yet set.
    if (control->Kind() == ControlKind::Timer) control->SetPeriod(0);
  }
  destroyed_ = true;
  runtime_.WindowUnregistered(*this);
  runtime_.WindowDestroyed(*this);
}

void Window::Bind(Event event, Handler handler) {
  // Binding the same key again replaces the earlier handler.
  handlers_[{kWindowItself, event}] = std::move(handler);
}

void Window::Bind(std::string_view control, Event event, Handler handler) {
  Bind(Find(control), event, std::move(handler));
}

void Window::Bind(std::string_view control, Event event, MouseHandler handler) {
  Bind(Find(control), event, std::move(handler));
}

// The stand-in's events never reach a handler.
void Window::Bind(const Control& control, Event event, Handler handler) {
  if (control.Index() != kStandIn) handlers_[{control.Index(), event}] = std::move(handler);
}

void Window::Bind(const Control& control, Event event, MouseHandler handler) {
  if (control.Index() != kStandIn) mouseHandlers_[{control.Index(), event}] = std::move(handler);
}

bool Window::IsSeen(const Control& control) const {
  if (destroyed_ || !visible_ || control.Index() == kStandIn) return false;
  for (const Control* current = &control;;) {
    if (!current->Visible()) return false;
    const ControlDefinition& definition = current->Definition();
    if (definition.parent.empty()) return true;
    // The parent is found by name; a definition that passed CheckReferences names an earlier
    // control here, so the index is not -1.
    const Control& parent = *controls_[definition_.IndexOf(definition.parent)];
    // A control on a tab page is seen only while that page is current: page 1 is unseen while
    // CurrentTab is 0.
    if (definition.tabPage >= 0 && parent.Tabs().CurrentTab() != definition.tabPage) return false;
    current = &parent;
  }
}

void Window::UserClick(Control& button) {
  if (IsSeen(button)) Raise(button.Index(), Event::Clicked);
}

// An answer is taken when the user chooses an unchecked option, never when the focus merely
// arrives: the four options of one row form a group, so choosing one unchecks the others.
void Window::UserChooseOption(Control& option) {
  if (!IsSeen(option) || option.Checked()) return;
  // The group is every option button sharing the chosen option's parent; options placed on the
  // window itself all share the empty parent and so form one group.
  for (auto& sibling : controls_) {
    if (sibling->Kind() == ControlKind::OptionButton && sibling->Checked() &&
        sibling->Definition().parent == option.Definition().parent) {
      sibling->SetChecked(false);
    }
  }
  option.SetChecked(true);
  Raise(option.Index(), Event::OptionChosen);
}

void Window::UserSwitchTab(Control& tabControl, int tab) {
  TabControl& tabs = tabControl.Tabs();
  // Nothing is raised for a switch to a disabled page or to the page already current.
  if (!IsSeen(tabControl) || !tabs.IsTabEnabled(tab) || tabs.CurrentTab() == tab) return;
  tabs.SetCurrentTab(tab);
  Raise(tabControl.Index(), Event::TabChanged);
}

void Window::UserSelectRow(Control& list, int row) {
  if (IsSeen(list) && list.List().Select(row)) Raise(list.Index(), Event::SelectionChanged);
}

void Window::UserDoubleClickRow(Control& list, int row) {
  if (!IsSeen(list)) return;
  // Selecting first means any SelectionChanged precedes DoubleClicked; DoubleClicked is raised
  // whatever Select returned.
  UserSelectRow(list, row);
  Raise(list.Index(), Event::DoubleClicked);
}

void Window::UserMouse(Control& control, Event event, int x, int y, int keys) {
  if (!IsSeen(control) || destroyed_) return;
  auto handler = mouseHandlers_.find({control.Index(), event});
  if (handler != mouseHandlers_.end()) handler->second(x, y, keys);
}

void Window::UserResize(int width, int height) {
  // Unlike SetSize, no Place change goes to the runtime here; only SizeChanged is raised.
  width_ = width;
  height_ = height;
  Raise(kWindowItself, Event::SizeChanged);
}

void Window::UserClose() {
  // With a close button, its click handler decides whether the window closes; the window stays
  // open unless that handler destroys it.
  int closeButton = definition_.IndexOf(definition_.closeButton);
  if (closeButton >= 0) {
    Raise(closeButton, Event::Clicked);
  } else {
    Destroy();
  }
}

void Window::TimerTick(Control& timer) {
  if (timer.Period() > 0) Raise(timer.Index(), Event::Tick);
}

void Window::Idle() { Raise(kWindowItself, Event::Idle); }

void Window::ControlChanged(int index, const Change& change) {
  // Writes made before Open, such as those in a derived constructor, change only the model.
  if (opened_ && !destroyed_ && index != kStandIn) runtime_.WindowChanged(*this, index, change);
}

void Window::Raise(int control, Event event) {
  // After Destroy no handler runs, including events raised later by the handler that destroyed the
  // window.
  if (destroyed_) return;
  auto handler = handlers_.find({control, event});
  if (handler != handlers_.end()) handler->second();
}

void Window::Open() {
  // Registering and setting opened_ before the Created handler lets that handler find the window
  // through OpenInstance and have its writes passed to the runtime.
  runtime_.WindowRegistered(*this);
  opened_ = true;
  runtime_.WindowOpened(*this);
  Raise(kWindowItself, Event::Created);
}

void Window::OpenModal(std::unique_ptr<Window> window) {
  window->Open();
  // A Created handler that destroyed the window skips the modal loop; either way the window is
  // destroyed before it is freed here.
  if (!window->destroyed_) window->runtime_.RunModal(*window);
  window->Destroy();
}

void OpenStartWindow(std::unique_ptr<Window> window) {
  window->Open();
  Runtime& runtime = window->runtime_;
  runtime.ShowWindow(*window);
  runtime.AdoptStartWindow(std::move(window));
}

}  // namespace platform
