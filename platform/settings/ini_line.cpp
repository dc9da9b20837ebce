/*
 * Splits a settings file's GBK bytes into lines that keep their endings and classifies them as
 * section headers or key lines on the raw bytes. Names and values are decoded to UTF-8 only after
 * the bytes are cut and trimmed. ValueOffset is shared by ValueText and by StoreValue in
 * ini_document, so both agree on where a value begins.
 */
#include "platform/settings/ini_line.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/gbk.h"

namespace platform::Ini {
namespace {

constexpr std::string_view kBlanks = " \t";

Result<std::string> DecodeTrimmed(std::string_view bytes) { return Gbk::ToUtf8(TrimBlanks(bytes)); }

// The length of the line ending that starts at `at`: CRLF, or a single CR or LF.
size_t EndingLength(std::string_view bytes, size_t at) {
  // A CR at the very end gives "\r", which is not "\r\n", so its length is 1.
  return bytes.substr(at).starts_with("\r\n") ? 2 : 1;
}

}  // namespace

std::vector<Line> SplitLines(std::string_view bytes) {
  std::vector<Line> lines;
  while (!bytes.empty()) {
    size_t end = bytes.find_first_of("\r\n");
    if (end == std::string_view::npos) {
      // The empty ending still points just past the last byte, so an offset taken from it marks
      // the end of the file.
      lines.push_back({bytes, bytes.substr(bytes.size())});  // an empty ending at the end
      break;
    }
    size_t endingLength = EndingLength(bytes, end);
    lines.push_back({bytes.substr(0, end), bytes.substr(end, endingLength)});
    bytes.remove_prefix(end + endingLength);
  }
  return lines;
}

std::string_view TrimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  // When first is not npos, last cannot be either. For "  ab \t": first 2, last 3, length 2,
  // giving "ab".
  return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

bool IsSectionHeader(std::string_view content) { return TrimBlanks(content).starts_with('['); }

Result<std::string> SectionName(std::string_view content) {
  Result<std::string> header = DecodeTrimmed(content);
  if (!header) return header.Error();
  std::string_view text = header.Value();
  // Checked after decoding, because a "]" byte can be the second byte of a GBK character.
  if (text.size() < 2 || !text.ends_with(']')) {
    return Failure{FailureKind::Unreadable, "not a section header of the form [name]"};
  }
  return std::string(TrimBlanks(text.substr(1, text.size() - 2)));
}

bool IsKeyLine(std::string_view content) {
  return content.find('=') != std::string_view::npos && !IsSectionHeader(content);
}

Result<std::string> KeyName(std::string_view content) {
  return DecodeTrimmed(content.substr(0, content.find('=')));
}

Result<std::string> ValueText(std::string_view content) {
  return DecodeTrimmed(content.substr(ValueOffset(content)));
}

size_t ValueOffset(std::string_view content) {
  // For "k = v", "=" is at 1, the search starts at 2 and finds "v" at 4. A line with nothing after
  // "=" gives its full length, so the value is empty.
  size_t valueStart = content.find_first_not_of(kBlanks, content.find('=') + 1);
  return valueStart == std::string_view::npos ? content.size() : valueStart;
}

}  // namespace platform::Ini
