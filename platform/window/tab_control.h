#pragma once

#include <vector>

namespace platform {

class Control;

// The pages of a tab control, counted from 0. A program write of the current tab shows that page
// and raises no event; only the user's switch (Window::UserSwitchTab) does.
class TabControl {
 public:
  TabControl(Control& owner, int tabCount);

  int CurrentTab() const;
  void SetCurrentTab(int tab);  // a tab that does not exist changes nothing
  void DisableTab(int tab);     // the user can no longer reach it; program writes still work
  bool IsTabEnabled(int tab) const;
  int TabCount() const;

 private:
  Control& owner_;
  std::vector<bool> enabled_;
  int current_ = 0;
};

}  // namespace platform
