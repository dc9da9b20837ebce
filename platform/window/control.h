#pragma once

#include <string>
#include <string_view>

#include "platform/window/change.h"
#include "platform/window/control_ref.h"
#include "platform/window/list_view.h"
#include "platform/window/tab_control.h"
#include "platform/window/window_definition.h"

namespace platform {

class Window;

struct BalloonText {
  int x = 0;
  int y = 0;
  std::string text;
};

// One control of an open window: its definition and its current state. Every write tells the
// window, which tells the runtime that draws it. Places are relative to the parent's client area
// (to the tab control for a control on a tab page) and may be negative.
class Control {
 public:
  Control(Window& window, int index, const ControlDefinition& definition);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const ControlDefinition& Definition() const { return definition_; }
  const std::string& Name() const { return definition_.name; }
  ControlKind Kind() const { return definition_.kind; }
  int Index() const { return index_; }
  ControlRef Ref() const;
  Window& Owner() const { return window_; }

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left);
  void SetTop(int top);
  void SetWidth(int width);
  void SetHeight(int height);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  // Label and button text, an edit box's text; kept byte for byte.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  bool Checked() const { return checked_; }
  void SetChecked(bool checked);  // moves no focus and raises no event

  // Browser: the full path of the page to show; every write loads it again.
  const std::string& Address() const { return address_; }
  void SetAddress(std::string_view address);
  int AddressWrites() const { return addressWrites_; }

  // Hyperlink: hands the address to the user's web browser.
  void OpenLink();

  // Balloon tip: pops the text up at (x, y) of the window's client area; it goes away by itself.
  void ShowTip(int x, int y, std::string_view text);
  const BalloonText& LastTip() const { return lastTip_; }

  // Timer period in milliseconds; 0 stops the ticks at once.
  int Period() const { return period_; }
  void SetPeriod(int milliseconds);

  ListView& List() { return list_; }
  const ListView& List() const { return list_; }
  TabControl& Tabs() { return tabs_; }
  const TabControl& Tabs() const { return tabs_; }

  void Changed(const Change& change);

 private:
  void SetPlace(int& field, int value);

  Window& window_;
  int index_;
  const ControlDefinition& definition_;
  int left_, top_, width_, height_;
  bool visible_;
  std::string caption_;
  bool checked_ = false;
  std::string address_;
  int addressWrites_ = 0;
  BalloonText lastTip_;
  int period_ = 0;
  ListView list_;
  TabControl tabs_;
};

}  // namespace platform
