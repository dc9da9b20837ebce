#include "platform/settings/ini_document.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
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

// A name that cannot be read matches none.
bool Matches(const Result<std::string>& name, std::string_view wanted) {
  return name && name.Value() == wanted;
}

Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location found;
  bool inSection = false;
  for (const Line& line : lines) {
    if (IsSectionHeader(line.content)) {
      if (inSection) break;  // only the first section of the name counts
      inSection = Matches(SectionName(line.content), section);
      if (inSection) found.lastSectionLine = line;
      continue;
    }
    if (!inSection) continue;
    if (IsKeyLine(line.content) && Matches(KeyName(line.content), key)) {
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

// The GBK bytes of a name or value that can stand on a key or header line.
Result<std::string> Encoded(std::string_view what, std::string_view text) {
  if (HasLineBreak(text)) {
    return Failure{FailureKind::Refused, std::string(what) + ": a line break"};
  }
  Result<std::string> bytes = Gbk::FromUtf8(text);
  if (!bytes) return Failure{bytes.Error().kind, std::string(what) + ": " + bytes.Error().detail};
  return bytes;
}

// Offset of a view into the bytes it was taken from.
size_t OffsetIn(std::string_view bytes, std::string_view part) {
  return static_cast<size_t>(part.data() - bytes.data());
}

}  // namespace

Result<std::string> FindValue(std::string_view fileBytes, std::string_view section,
                              std::string_view key) {
  Location found = Locate(SplitLines(fileBytes), TrimBlanks(section), TrimBlanks(key));
  if (!found.keyLine) {
    return Failure{FailureKind::Missing,
                   "no key " + std::string(key) + " in [" + std::string(section) + "]"};
  }
  return ValueText(found.keyLine->content);
}

Result<std::string> StoreValue(std::string_view fileBytes, std::string_view section,
                               std::string_view key, std::string_view value) {
  section = TrimBlanks(section);
  key = TrimBlanks(key);
  value = TrimBlanks(value);
  if (key.find('=') != key.npos || key.starts_with('[')) {
    return Failure{FailureKind::Refused, "key " + std::string(key) + ": \"=\" or a leading \"[\""};
  }
  Result<std::string> gbkSection = Encoded("section " + std::string(section), section);
  if (!gbkSection) return gbkSection.Error();
  Result<std::string> gbkKey = Encoded("key " + std::string(key), key);
  if (!gbkKey) return gbkKey.Error();
  Result<std::string> gbkValue = Encoded("value of " + std::string(key), value);
  if (!gbkValue) return gbkValue.Error();

  std::vector<Line> lines = SplitLines(fileBytes);
  Location found = Locate(lines, section, key);
  if (found.keyLine) {
    size_t valueStart =
        OffsetIn(fileBytes, found.keyLine->content) + ValueOffset(found.keyLine->content);
    size_t valueEnd = OffsetIn(fileBytes, found.keyLine->ending);
    return std::string(fileBytes.substr(0, valueStart)) + gbkValue.Value() +
           std::string(fileBytes.substr(valueEnd));
  }
  // A new line goes after the section's last line, or a new section after the file's last line;
  // that line gets a line ending first when it has none.
  std::string ending(LineEndingOf(lines));
  std::optional<Line> before = found.lastSectionLine;
  if (!before && !lines.empty()) before = lines.back();
  std::string added = before && before->ending.empty() ? ending : "";
  if (!found.lastSectionLine) added += "[" + gbkSection.Value() + "]" + ending;
  added += gbkKey.Value() + "=" + gbkValue.Value() + ending;
  size_t insertAt = before ? OffsetIn(fileBytes, before->ending) + before->ending.size() : 0;
  return std::string(fileBytes.substr(0, insertAt)) + added +
         std::string(fileBytes.substr(insertAt));
}

}  // namespace platform::Ini
