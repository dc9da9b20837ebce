#include "platform/text/gbk.h"

#include <iconv.h>

#include <cerrno>

namespace platform::Gbk {
namespace {

// Code page 936 keeps the euro sign in the single byte 0x80; GB18030 moved it to A2 E3 and rejects
// 0x80, so this one character is converted here rather than by iconv.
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
  thread_local Converter encoder("GB18030", "UTF-8");
  return encoder;
}

}  // namespace

std::optional<std::string> ToUtf8(std::string_view gbkBytes) {
  std::string text;
  while (!gbkBytes.empty()) {
    gbkBytes.remove_prefix(Decoder().Append(gbkBytes, text));
    if (gbkBytes.empty()) break;
    if (gbkBytes.front() != kEuroByte) return std::nullopt;
    text += kEuroUtf8;
    gbkBytes.remove_prefix(1);
  }
  return text;
}

std::optional<std::string> FromUtf8(std::string_view utf8Text) {
  std::string bytes;
  while (true) {
    size_t euro = utf8Text.find(kEuroUtf8);
    std::string_view part = utf8Text.substr(0, euro);
    if (Encoder().Append(part, bytes) != part.size()) return std::nullopt;
    if (euro == std::string_view::npos) return bytes;
    bytes += kEuroByte;
    utf8Text.remove_prefix(euro + kEuroUtf8.size());
  }
}

}  // namespace platform::Gbk
