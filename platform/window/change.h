#pragma once

namespace platform {

// What a program write or a user action changed, so that a runtime can bring its display in step.
enum class Property {
  Place,  // left, top, width or height
  Visible,
  Caption,
  Checked,
  Address,     // browser: every write loads the page again, also the same path
  Period,      // timer
  Rows,        // list view: rows cleared or appended
  Cell,        // list view: one cell's text or image
  Selection,   // list view
  CurrentTab,  // tab control
  TabEnabled,  // tab control: a page switched off
  BalloonTip,  // balloon tip: a text to pop up
};

struct Change {
  Property property;
  int row = -1;  // Cell: the row and column written; TabEnabled: the page in `row`
  int column = -1;
};

}  // namespace platform
