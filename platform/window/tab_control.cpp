/*
 * Holds a tab control's enabled flag for each page and its current page, ignores any page outside
 * 0 to count-1, and reports each accepted write to the owning control's Changed with the property
 * and, for disabling, the page.
 */
#include "platform/window/tab_control.h"

#include "platform/window/control.h"

namespace platform {

TabControl::TabControl(Control& owner, int tabCount) : owner_(owner), enabled_(tabCount, true) {}

int TabControl::CurrentTab() const { return current_; }

void TabControl::SetCurrentTab(int tab) {
  if (tab < 0 || tab >= TabCount()) return;
  current_ = tab;
  owner_.Changed({Property::CurrentTab});
}

void TabControl::DisableTab(int tab) {
  if (tab < 0 || tab >= TabCount()) return;
  enabled_[tab] = false;
  owner_.Changed({Property::TabEnabled, tab});
}

bool TabControl::IsTabEnabled(int tab) const {
  return tab >= 0 && tab < TabCount() && enabled_[tab];
}

int TabControl::TabCount() const { return static_cast<int>(enabled_.size()); }

}  // namespace platform
