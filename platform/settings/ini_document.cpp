#include "platform/settings/ini_document.h"

#include <vector>

#include "platform/settings/ini_line.h"
#include "platform/text/gbk.h"

namespace platform::Ini {
namespace {

// Where a key stands in a file, or where it would go.
struct Location {
  std::optional<Line> keyLine;          // the key's first line in the section
  std::optional<Line> lastSectionLine;  // the section's last non-blank line, its header at least
};

Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location found;
  bool inSection = false;
  for (const Line& line : lines) {
    if (IsSectionHeader(line.content)) {
      if (inSection) break;  // only the first section of the name counts
      inSection = SectionName(line.content) == section;
      if (inSection) found.lastSectionLine = line;
      continue;
    }
    if (!inSection) continue;
    if (KeyName(line.content) == key) {
      found.keyLine = line;
      break;
    }
    if (!TrimBlanks(line.content).empty()) found.lastSectionLine = line;
  }
  return found;
}

std::string_view LineEndingOf(const std::vector<Line>& lines) {
  if (lines.empty() || lines.front().ending.empty()) return "\r\n";
  return lines.front().ending;
}

bool HasLineBreak(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

bool CanStore(std::string_view section, std::string_view key, std::string_view value) {
  bool keyIsPlain = key.find('=') == key.npos && !key.starts_with('[');
  return keyIsPlain && !HasLineBreak(section) && !HasLineBreak(key) && !HasLineBreak(value);
}

// Offset of a view into the bytes it was taken from.
size_t OffsetIn(std::string_view bytes, std::string_view part) {
  return static_cast<size_t>(part.data() - bytes.data());
}

}  // namespace

std::optional<std::string> FindValue(std::string_view fileBytes, std::string_view section,
                                     std::string_view key) {
  Location found = Locate(SplitLines(fileBytes), TrimBlanks(section), TrimBlanks(key));
  if (!found.keyLine) return std::nullopt;
  return ValueText(found.keyLine->content);
}

std::optional<std::string> StoreValue(std::string_view fileBytes, std::string_view section,
                                      std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  if (!CanStore(section, key, value)) return std::nullopt;
  std::optional<std::string> gbkValue = Gbk::FromUtf8(value);
  std::optional<std::string> gbkKey = Gbk::FromUtf8(key);
  std::optional<std::string> gbkSection = Gbk::FromUtf8(section);
  if (!gbkValue || !gbkKey || !gbkSection) return std::nullopt;

  std::vector<Line> lines = SplitLines(fileBytes);
  Location found = Locate(lines, section, key);
  if (found.keyLine) {
    size_t valueStart =
        OffsetIn(fileBytes, found.keyLine->content) + ValueOffset(found.keyLine->content);
    size_t valueEnd = OffsetIn(fileBytes, found.keyLine->ending);
    return std::string(fileBytes.substr(0, valueStart)) + *gbkValue +
           std::string(fileBytes.substr(valueEnd));
  }
  // A new line goes after the section's last line, or a new section after the file's last line;
  // that line gets a line ending first when it has none.
  std::string ending(LineEndingOf(lines));
  std::optional<Line> before = found.lastSectionLine;
  if (!before && !lines.empty()) before = lines.back();
  std::string added = before && before->ending.empty() ? ending : "";
  if (!found.lastSectionLine) added += "[" + *gbkSection + "]" + ending;
  added += *gbkKey + "=" + *gbkValue + ending;
  size_t insertAt = before ? OffsetIn(fileBytes, before->ending) + before->ending.size() : 0;
  return std::string(fileBytes.substr(0, insertAt)) + added +
         std::string(fileBytes.substr(insertAt));
}

}  // namespace platform::Ini
