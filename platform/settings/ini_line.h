#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

// The line grammar of a settings file in GBK. Lines are split and classified on the raw bytes where
// that is safe (a GBK or GB18030 multi-byte character never contains a CR or LF, "=", blanks, nor
// "[" as its first byte) and decoded where it is not ("]" and "\" can be the second byte of a
// character).
namespace platform::Ini {

struct Line {
  std::string_view content;  // the bytes without the line ending
  std::string_view ending;   // "\r\n", "\n", "\r", or empty for a last line without one
};

// The lines of a file; LF, CRLF and a bare CR each end a line. A final line without content and
// ending does not count.
std::vector<Line> SplitLines(std::string_view bytes);

// Spaces and tabs are the blanks trimmed around names and values.
std::string_view TrimBlanks(std::string_view text);

// A line whose first non-blank character is "[" begins a section.
bool IsSectionHeader(std::string_view content);

// The name of a section header of the form "[name]", blanks trimmed inside and outside the
// brackets. Fails (Unreadable) for any other header and for one that is not valid GBK: its section
// then matches no name.
Result<std::string> SectionName(std::string_view content);

// A line "key=value" that is not a section header holds a key.
bool IsKeyLine(std::string_view content);

// The key of a key line, blanks trimmed; fails (Unreadable) when it is not valid GBK.
Result<std::string> KeyName(std::string_view content);

// The value of a key line, blanks trimmed; fails (Unreadable) when it is not valid GBK.
Result<std::string> ValueText(std::string_view content);

// The number of bytes of a key line that come before its value: the key, "=" and the blanks after.
size_t ValueOffset(std::string_view content);

}  // namespace platform::Ini
