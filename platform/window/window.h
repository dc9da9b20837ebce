#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window/control.h"
#include "platform/window/events.h"
#include "platform/window/window_definition.h"

namespace platform {

class Runtime;

// An open window built from its definition in resources/windows: its controls, its place and the
// handlers bound to its events. The program's windows derive from it and bind their handlers in
// their constructors. Program writes change the model and are passed on to the runtime; the user's
// actions arrive through the User... functions, which both runtimes call, so that what the user
// can reach and what each action raises is decided in one place.
class Window {
 public:
  using Handler = std::function<void()>;
  using MouseHandler = std::function<void(int x, int y, int keys)>;

  explicit Window(std::string_view definitionName);
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Makes a new T from its definition and shows it modally over every other window; its created
  // handler runs before any input. Returns once the window has been destroyed.
  template <class T>
  static void Load() {
    OpenModal(std::make_unique<T>());
  }

  // The open window of type T, or nullptr.
  template <class T>
  static T* OpenInstance() {
    for (Window* window : OpenWindows()) {
      if (auto* found = dynamic_cast<T*>(window)) return found;
    }
    return nullptr;
  }

  int32_t Id() const { return definition_.id; }
  const WindowDefinition& Definition() const { return definition_; }

  // The named control. A name the definition lacks is a fault of the program: it is reported to
  // the runtime and a detached stand-in is returned, so the window keeps working.
  Control& Find(std::string_view name);
  Control& At(ControlRef ref);
  Control& At(int index) { return *controls_[index]; }
  int ControlCount() const { return static_cast<int>(controls_.size()); }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);    // raises SizeChanged
  void SetHeight(int height);  // raises SizeChanged

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Closes the window: no event reaches it any more and its timers stop. The handler that calls
  // it goes on running; the window object lives until Load returns.
  void Destroy();
  bool Destroyed() const { return destroyed_; }

  void Bind(Event event, Handler handler);
  void Bind(std::string_view control, Event event, Handler handler);
  void Bind(std::string_view control, Event event, MouseHandler handler);
  void Bind(const Control& control, Event event, Handler handler);
  void Bind(const Control& control, Event event, MouseHandler handler);

  // Whether the user can see the control: it, every container above it and the tab page that
  // holds it are shown.
  bool IsSeen(const Control& control) const;

  void UserClick(Control& button);
  void UserChooseOption(Control& option);
  void UserSwitchTab(Control& tabControl, int tab);
  void UserSelectRow(Control& list, int row);
  void UserDoubleClickRow(Control& list, int row);
  void UserMouse(Control& control, Event event, int x, int y, int keys);
  void UserResize(int width, int height);
  void UserClose();
  void TimerTick(Control& timer);
  void Idle();

  void ControlChanged(int index, const Change& change);

 private:
  friend void OpenStartWindow(std::unique_ptr<Window> window);
  static void OpenModal(std::unique_ptr<Window> window);
  static const std::vector<Window*>& OpenWindows();
  void Open();
  void Raise(int control, Event event);
  void SetSize(int& field, int value);
  // Reports the fault and hands out the stand-in that reaches no runtime.
  Control& StandIn(const std::string& fault);

  static constexpr int kWindowItself = -1;
  static constexpr int kStandIn = -2;  // the index of the stand-in for a name the window lacks

  Runtime& runtime_;
  const WindowDefinition& definition_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::unique_ptr<Control> missing_;
  int left_, top_, width_, height_;
  bool visible_ = true;
  bool opened_ = false;
  bool destroyed_ = false;
  std::map<std::pair<int, Event>, Handler> handlers_;
  std::map<std::pair<int, Event>, MouseHandler> mouseHandlers_;
};

}  // namespace platform
