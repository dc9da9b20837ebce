/*
 * Parses the text of a window definition line by line: every line that is not blank and not begun
 * by '#' is split into blank-separated tokens, with quotes keeping blanks together. The first such
 * line must be the window line and every later one a control, given as kind, name and key=value
 * attributes. Each value goes through a small converter that returns nullopt on bad text, which
 * becomes a Refused failure naming the key. Failures are prefixed with the line number, and the
 * first one stops the parse. CheckReferences then checks the rules that span controls.
 */
#include "platform/window/window_definition.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Splits at `separator` outside double quotes; quotes are kept for the caller to strip.
std::vector<std::string_view> SplitOutsideQuotes(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  bool quoted = false;
  size_t start = 0;
  // Running to i equal to the size flushes the last part, so "a,b," gives three parts, the last
  // one empty, and the empty text gives one empty part; "\"x,y\",3" gives "\"x,y\"" and "3".
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || (text[i] == separator && !quoted)) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    } else if (text[i] == '"') {
      quoted = !quoted;
    }
  }
  return parts;
}

std::string Unquote(std::string_view text) {
  // Strips only a pair enclosing the whole text; a lone quote and any quotes inside stay.
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  return std::string(text);
}

std::vector<std::string> ListItems(std::string_view value) {
  std::vector<std::string> items;
  for (std::string_view item : SplitOutsideQuotes(value, ',')) items.push_back(Unquote(item));
  return items;
}

std::optional<int> ToInt(std::string_view text) {
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be the number: "12px", the empty text, a leading '+' and a value beyond
  // int are all refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<Rgb> ToRgb(std::string_view text) {
  // Exactly '#' and six hex digits; "#1A2B3C" gives red 26, green 43 and blue 60 through the
  // shifts and the truncation to 8 bits.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  auto [end, error] = std::from_chars(text.data() + 1, text.data() + 7, value, 16);
  if (error != std::errc() || end != text.data() + 7) return std::nullopt;
  return Rgb{static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8),
             static_cast<uint8_t>(value)};
}

struct Place {
  int left = 0, top = 0, width = 0, height = 0;
};

std::optional<Place> ToPlace(std::string_view text) {
  std::vector<std::string_view> parts = SplitOutsideQuotes(text, ',');
  // Exactly four integers, as in "10,20,300,200".
  if (parts.size() != 4) return std::nullopt;
  auto left = ToInt(parts[0]), top = ToInt(parts[1]);
  auto width = ToInt(parts[2]), height = ToInt(parts[3]);
  if (!left || !top || !width || !height) return std::nullopt;
  return Place{*left, *top, *width, *height};
}

// "family,size" or "family,size,bold"
std::optional<Font> ToFont(std::string_view text) {
  std::vector<std::string> items = ListItems(text);
  // "Sans,12,bold" gives family Sans, size 12, bold; a third item other than "bold" is refused.
  if (items.size() < 2 || items.size() > 3) return std::nullopt;
  auto size = ToInt(items[1]);
  if (!size || (items.size() == 3 && items[2] != "bold")) return std::nullopt;
  return Font{items[0], *size, items.size() == 3};
}

// "header:width,header:width"; a header with blanks or commas is quoted.
std::optional<std::vector<Column>> ToColumns(std::string_view text) {
  std::vector<Column> columns;
  for (std::string_view item : SplitOutsideQuotes(text, ',')) {
    // Splitting at the last colon lets a header contain one: "\"Time: start\":80" gives the header
    // "Time: start" and width 80.
    size_t colon = item.rfind(':');
    if (colon == std::string_view::npos) return std::nullopt;
    auto width = ToInt(item.substr(colon + 1));
    if (!width) return std::nullopt;
    columns.push_back({Unquote(item.substr(0, colon)), *width});
  }
  return columns;
}

std::optional<bool> ToBool(std::string_view text) {
  // Only the exact words yes and no are accepted.
  if (text == "yes") return true;
  if (text == "no") return false;
  return std::nullopt;
}

using Attributes = std::map<std::string, std::string, std::less<>>;

Failure Refused(std::string why) { return Failure{FailureKind::Refused, std::move(why)}; }

// Applies one attribute to a control.
Result<> ApplyControlAttribute(ControlDefinition& control, std::string_view key,
                               std::string_view value) {
  auto fail = [&] { return Refused("bad value for " + std::string(key)); };
  if (key == "parent") {
    control.parent = Unquote(value);
  } else if (key == "tab") {
    auto page = ToInt(value);
    if (!page) return fail();
    control.tabPage = *page;
  } else if (key == "place") {
    auto place = ToPlace(value);
    if (!place) return fail();
    control.left = place->left, control.top = place->top;
    control.width = place->width, control.height = place->height;
  } else if (key == "visible") {
    auto visible = ToBool(value);
    if (!visible) return fail();
    control.visible = *visible;
  } else if (key == "caption") {
    control.caption = Unquote(value);
  } else if (key == "tip") {
    control.tip = Unquote(value);
  } else if (key == "font") {
    // The font is stored before the check, but a failure here fails the whole parse anyway.
    control.font = ToFont(value);
    if (!control.font) return fail();
  } else if (key == "text-color" || key == "background") {
    auto color = ToRgb(value);
    if (!color) return fail();
    (key == "background" ? control.background : control.textColor) = color;
  } else if (key == "pictures") {
    control.pictures = ListItems(value);
  } else if (key == "sound") {
    control.sound = Unquote(value);
  } else if (key == "columns") {
    auto columns = ToColumns(value);
    if (!columns) return fail();
    control.columns = std::move(*columns);
  } else if (key == "images") {
    control.images = ListItems(value);
  } else if (key == "tabs") {
    control.tabs = ListItems(value);
  } else if (key == "address") {
    control.address = Unquote(value);
  } else {
    // An unknown key is refused, so a misspelt attribute fails the parse instead of being ignored.
    return Refused("unknown attribute " + std::string(key));
  }
  return {};
}

Result<> ApplyWindowAttribute(WindowDefinition& window, std::string_view key,
                              std::string_view value) {
  auto fail = [&] { return Refused("bad value for " + std::string(key)); };
  if (key == "id") {
    auto id = ToInt(value);
    if (!id) return fail();
    window.id = *id;
  } else if (key == "name") {
    window.name = Unquote(value);
  } else if (key == "caption") {
    window.caption = Unquote(value);
  } else if (key == "place") {
    auto place = ToPlace(value);
    if (!place) return fail();
    window.left = place->left, window.top = place->top;
    window.width = place->width, window.height = place->height;
  } else if (key == "background") {
    window.background = ToRgb(value);
    if (!window.background) return fail();
  } else if (key == "close-button") {
    window.closeButton = Unquote(value);
  } else {
    return Refused("unknown attribute " + std::string(key));
  }
  return {};
}

std::vector<std::string_view> Tokens(std::string_view line) {
  std::vector<std::string_view> tokens;
  bool quoted = false;
  size_t start = std::string_view::npos;
  for (size_t i = 0; i <= line.size(); ++i) {
    // A blank inside quotes does not split, and the quotes stay in the token: "caption=\"Start
    // now\" tip=x" gives two tokens.
    bool blank = i == line.size() || ((line[i] == ' ' || line[i] == '\t') && !quoted);
    if (i < line.size() && line[i] == '"') quoted = !quoted;
    if (blank && start != std::string_view::npos) {
      tokens.push_back(line.substr(start, i - start));
      start = std::string_view::npos;
    } else if (!blank && start == std::string_view::npos) {
      start = i;
    }
  }
  return tokens;
}

// Checks what the windows rely on across controls: unique names, known parents, pages that exist.
// A fault names the line of the control, or of the window, that it concerns.
Result<> CheckReferences(const WindowDefinition& window, int windowLine,
                         const std::vector<int>& controlLines) {
  auto fail = [](int line, const std::string& why) {
    return Refused("line " + std::to_string(line) + ": " + why);
  };
  for (size_t i = 0; i < window.controls.size(); ++i) {
    const ControlDefinition& control = window.controls[i];
    const int line = controlLines[i];
    // IndexOf returns the first match, so a repeated name is reported at the line of the later
    // control.
    if (window.IndexOf(control.name) != static_cast<int>(i)) {
      return fail(line, "duplicate " + control.name);
    }
    if (control.parent.empty()) continue;
    int parent = window.IndexOf(control.parent);
    // The parent must come earlier in the list, which also rules out a control being its own
    // parent.
    if (parent < 0 || parent >= static_cast<int>(i)) {
      return fail(line, control.name + ": parent must be defined before it");
    }
    const ControlDefinition& parentControl = window.controls[parent];
    if (!IsContainer(parentControl.kind)) {
      return fail(line, control.name + ": parent holds no controls");
    }
    bool onTabPage = parentControl.kind == ControlKind::TabControl;
    int pages = static_cast<int>(parentControl.tabs.size());
    // Under a tab control with three tabs the page must be 0 to 2; under any other container it
    // must stay -1.
    if (onTabPage != (control.tabPage >= 0) || control.tabPage >= pages) {
      return fail(line, control.name + ": tab page does not fit its parent");
    }
  }
  // A close button, when given, must name a control of the window.
  if (!window.closeButton.empty() && window.IndexOf(window.closeButton) < 0) {
    return fail(windowLine, "unknown close-button " + window.closeButton);
  }
  return {};
}

}  // namespace

int WindowDefinition::IndexOf(std::string_view controlName) const {
  for (size_t i = 0; i < controls.size(); ++i) {
    if (controls[i].name == controlName) return static_cast<int>(i);
  }
  return -1;
}

Result<WindowDefinition> ParseWindowDefinition(std::string_view text) {
  WindowDefinition window;
  int windowLine = 0;
  std::vector<int> controlLines;
  int lineNumber = 0;
  auto fail = [&](const std::string& why) {
    return Refused("line " + std::to_string(lineNumber) + ": " + why);
  };
  for (std::string_view rest = text; !rest.empty();) {
    size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    // A last line without a newline is still read, and a final newline adds no empty line.
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    // Blank and comment lines are counted too, so numbers in messages match the file's lines.
    ++lineNumber;
    std::vector<std::string_view> tokens = Tokens(line);
    if (tokens.empty() || tokens[0].starts_with('#')) continue;

    bool isWindow = tokens[0] == "window";
    // A window line after one was seen is a second window line; a control line before any is out
    // of order.
    if (isWindow == (windowLine > 0)) {
      return fail(isWindow ? "second window line" : "controls must follow the window line");
    }
    ControlDefinition control;
    size_t firstAttribute = 1;
    if (!isWindow) {
      auto kind = ControlKindFromName(tokens[0]);
      // Kind names are turned into kinds by ControlKindFromName; a line needs at least a kind and
      // a name.
      if (!kind || tokens.size() < 2) return fail("expected a control kind and name");
      control.kind = *kind;
      control.name = Unquote(tokens[1]);
      firstAttribute = 2;
    }
    for (size_t i = firstAttribute; i < tokens.size(); ++i) {
      // Splitting at the first '=' lets a value contain more of them.
      size_t equals = tokens[i].find('=');
      if (equals == std::string_view::npos) return fail("expected key=value");
      std::string_view key = tokens[i].substr(0, equals);
      std::string_view value = tokens[i].substr(equals + 1);
      Result<> applied = isWindow ? ApplyWindowAttribute(window, key, value)
                                  : ApplyControlAttribute(control, key, value);
      // The converter's reason gets the line prefix through fail.
      if (!applied) return fail(applied.Error().detail);
    }
    if (isWindow) {
      windowLine = lineNumber;
    } else {
      // A control is added only once all its attributes applied, and controlLines stays parallel
      // to controls for CheckReferences.
      window.controls.push_back(std::move(control));
      controlLines.push_back(lineNumber);
    }
  }
  // Text holding only blank or comment lines has no window line.
  if (windowLine == 0) return Refused("no window line");
  // Cross-control checks run once every line has been read, and their messages carry the line
  // number themselves, so they are returned as they are.
  if (Result<> checked = CheckReferences(window, windowLine, controlLines); !checked) {
    return checked.Error();
  }
  return window;
}

}  // namespace platform
