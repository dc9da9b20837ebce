#include "platform/database/field_text.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

namespace platform {

void IntegerText(sqlite3_int64 value, std::string& target) {
  std::array<char, 24> buffer;
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  target.assign(buffer.data(), error == std::errc() ? end : buffer.data());
}

// Plain decimal without exponent, so that the text-to-number conversion reads it back; the
// longest double in that form has a little over 320 characters.
void RealText(double value, std::string& target) {
  std::array<char, 400> buffer;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  target.assign(buffer.data(), error == std::errc() ? end : buffer.data());
}

}  // namespace platform
