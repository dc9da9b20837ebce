#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"
#include "platform/window/control_kind.h"

namespace platform {

struct Rgb {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Font {
  std::string family;
  int pixelSize = 0;
  bool bold = false;
};

struct Column {
  std::string header;
  int width = 0;
};

// One control as a window definition gives it: its design-time state and its look.
struct ControlDefinition {
  std::string name;
  ControlKind kind = ControlKind::PictureBox;
  std::string parent;  // empty: the window itself
  int tabPage = -1;    // when the parent is a tab control: the page that holds the control
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  std::string caption;  // label and button text, edit box text, option letter
  std::string tip;      // shown when the mouse rests on the control
  std::optional<Font> font;
  std::optional<Rgb> textColor;
  std::optional<Rgb> background;
  std::vector<std::string>
      pictures;                     // file names under resources/pictures: normal, then highlighted
  std::string sound;                // file name under resources/sounds
  std::vector<Column> columns;      // list view
  std::vector<std::string> images;  // list view image list, by index
  std::vector<std::string> tabs;    // tab control page texts
  std::string address;              // hyperlink target
};

struct WindowDefinition {
  int32_t id = 0;
  std::string name;
  std::string caption;
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::optional<Rgb> background;
  // The control whose click the window frame's close button stands for; none: closing destroys it.
  std::string closeButton;
  std::vector<ControlDefinition> controls;

  // Index of the named control in `controls`, or -1.
  int IndexOf(std::string_view controlName) const;
};

// Reads the text of a window definition file (see resources/windows/README.md for the format). A
// fault is refused with "line N: why", N the line of the control or window it concerns.
Result<WindowDefinition> ParseWindowDefinition(std::string_view text);

}  // namespace platform
