#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

namespace platform::Gbk {
namespace {

// Code page 936 keeps the euro sign in the single byte 0x80; GB18030 moved it to A2 E3 and rejects
// 0x80, so the decoder takes this one byte itself. glibc's GBK encoder already writes 0x80.
constexpr char kEuroByte = '\x80';
constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";

// One iconv conversion direction. Opening a converter loads its tables, so each thread keeps one
// per direction instead of opening it for every text (the settings file decodes line by line).
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (IsOpen()) iconv_close(handle_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts `input` up to its first invalid or incomplete sequence, appending to `output`.
  // Returns the number of input bytes converted.
  size_t Append(std::string_view input, std::string& output) {
    if (!IsOpen()) return 0;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(input.data());  // iconv's signature; it never writes the input
    size_t inLeft = input.size();
    while (inLeft > 0) {
      // Two output bytes per input byte (plus room for one character) always suffice in either
      // direction; E2BIG is still handled by growing.
      size_t start = output.size();
      output.resize(start + 2 * inLeft + 8);
      char* out = output.data() + start;
      size_t outLeft = output.size() - start;
      size_t result = iconv(handle_, &in, &inLeft, &out, &outLeft);
      output.resize(output.size() - outLeft);
      if (result == static_cast<size_t>(-1) && errno != E2BIG) break;
    }
    return input.size() - inLeft;
  }

 private:
  bool IsOpen() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

  iconv_t handle_;
};

Converter& Decoder() {
  thread_local Converter decoder("UTF-8", "GB18030");
  return decoder;
}

Converter& Encoder() {
  thread_local Converter encoder("GBK", "UTF-8");
  return encoder;
}

struct Character {
  char32_t codePoint;
  std::string_view utf8;  // its bytes in the text
};

// The first character of a non-empty UTF-8 text. Fails on anything but the shortest form of a
// Unicode scalar value: stray or missing continuation bytes, overlong forms, surrogates, values
// beyond U+10FFFF.
Result<Character> FirstCharacter(std::string_view text) {
  constexpr char32_t kSmallestOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
  const Failure invalid{FailureKind::Refused, "not valid UTF-8"};
  const auto lead = static_cast<unsigned char>(text[0]);
  size_t length = lead < 0x80             ? 1
                  : (lead & 0xE0) == 0xC0 ? 2
                  : (lead & 0xF0) == 0xE0 ? 3
                  : (lead & 0xF8) == 0xF0 ? 4
                                          : 0;
  if (length == 0 || text.size() < length) return invalid;
  char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return invalid;
    codePoint = codePoint << 6 | (next & 0x3F);
  }
  bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
  if (codePoint < kSmallestOfLength[length] || codePoint > 0x10FFFF || surrogate) return invalid;
  return Character{codePoint, text.substr(0, length)};
}

std::string Named(char32_t codePoint) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(codePoint));
  return name;
}

// Encodes character by character: glibc's converter skips a few characters it cannot map (the
// Unicode tag characters) without an error, so a character that gives no bytes is one GBK lacks
// just like one the converter rejects. Without a stand-in such a character is a failure.
Result<std::string> Encode(std::string_view text,
                           const std::function<std::string(char32_t)>* standIn) {
  std::string bytes;
  while (!text.empty()) {
    Result<Character> character = FirstCharacter(text);
    if (!character) return character.Error();
    const Character& c = character.Value();
    size_t before = bytes.size();
    if (Encoder().Append(c.utf8, bytes) != c.utf8.size() || bytes.size() == before) {
      if (!standIn) return Failure{FailureKind::Refused, Named(c.codePoint) + " is not in GBK"};
      bytes.resize(before);
      bytes += (*standIn)(c.codePoint);
    }
    text.remove_prefix(c.utf8.size());
  }
  return bytes;
}

}  // namespace

Result<std::string> ToUtf8(std::string_view gbkBytes) {
  std::string text;
  while (!gbkBytes.empty()) {
    gbkBytes.remove_prefix(Decoder().Append(gbkBytes, text));
    if (gbkBytes.empty()) break;
    if (gbkBytes.front() != kEuroByte) return Failure{FailureKind::Unreadable, "not valid GBK"};
    text += kEuroUtf8;
    gbkBytes.remove_prefix(1);
  }
  return text;
}

Result<std::string> FromUtf8(std::string_view utf8Text) { return Encode(utf8Text, nullptr); }

Result<std::string> FromUtf8(std::string_view utf8Text,
                             const std::function<std::string(char32_t)>& standIn) {
  return Encode(utf8Text, &standIn);
}

}  // namespace platform::Gbk
