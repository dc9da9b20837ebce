#pragma once

#include <cstdint>

namespace platform {

// One control of one window. The window id names the window's definition, not one opening of it,
// so a reference stays valid for whichever instance of that window is open.
struct ControlRef {
  int32_t windowId = 0;
  int32_t controlId = 0;

  friend bool operator==(const ControlRef&, const ControlRef&) = default;
};

}  // namespace platform
