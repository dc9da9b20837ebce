#pragma once

namespace platform {

// What a window's handlers can be bound to.
enum class Event {
  Created,           // window: the window was made from its definition
  SizeChanged,       // window: its width or height was written, by the program or the user
  Idle,              // window: the message loop has nothing to do
  Clicked,           // button, picture button
  OptionChosen,      // option button: the user chose it (mouse or keyboard) while it was unchecked
  TabChanged,        // tab control: the user switched tabs
  SelectionChanged,  // list view: the user selected a row
  DoubleClicked,     // list view
  MousePressed,      // list view, picture box: left button down at (x, y)
  MouseReleased,     // list view
  Notified,          // list view: a notification the windows do not act on
  Tick,              // timer
};

}  // namespace platform
