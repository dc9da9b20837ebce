#include "tools/question_bank/gbk_html.h"

#include "platform/text/gbk.h"

namespace question_bank {
namespace {

// The code point of a one-character UTF-8 text.
unsigned CodePoint(std::string_view utf8) {
  const auto lead = static_cast<unsigned char>(utf8[0]);
  const int length = utf8.size();
  unsigned value = length == 1 ? lead : lead & (0xFF >> (length + 1));
  for (int i = 1; i < length; ++i)
    value = (value << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
  return value;
}

bool IsFourByteStart(std::string_view bytes, size_t i) {
  // GB18030 four-byte sequences have a digit as second byte; GBK trail bytes never are digits.
  return i + 3 < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x81 &&
         bytes[i + 1] >= '0' && bytes[i + 1] <= '9';
}

}  // namespace

std::optional<std::string> HtmlToGbk(std::string_view utf8Html) {
  const std::optional<std::string> encoded = platform::Gbk::FromUtf8(utf8Html);
  if (!encoded) return std::nullopt;
  std::string gbk;
  gbk.reserve(encoded->size());
  size_t i = 0;
  while (i < encoded->size()) {
    const auto byte = static_cast<unsigned char>((*encoded)[i]);
    if (byte <= 0x80) {  // ASCII, or the code page's one-byte euro sign
      gbk += (*encoded)[i++];
    } else if (IsFourByteStart(*encoded, i)) {
      const std::optional<std::string> character = platform::Gbk::ToUtf8(encoded->substr(i, 4));
      if (!character) return std::nullopt;
      gbk += "&#" + std::to_string(CodePoint(*character)) + ";";
      i += 4;
    } else {
      gbk.append(*encoded, i, 2);
      i += 2;
    }
  }
  return gbk;
}

}  // namespace question_bank
