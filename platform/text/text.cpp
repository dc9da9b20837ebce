#include "platform/text/text.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/text/number.h"

namespace platform::Text {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Digits with at most one decimal point among them, and at least one digit.
bool IsUnsignedDecimal(std::string_view text) {
  if (std::count(text.begin(), text.end(), '.') > 1) return false;
  bool allowed =
      std::all_of(text.begin(), text.end(), [](char c) { return IsDigit(c) || c == '.'; });
  return allowed && std::any_of(text.begin(), text.end(), IsDigit);
}

// For an unsigned decimal that is out of the range of a double: whether it is too large (it has a
// non-zero whole part) rather than too small.
bool IsTooLarge(std::string_view text) {
  std::string_view wholePart = text.substr(0, text.find('.'));
  return wholePart.find_first_not_of('0') != std::string_view::npos;
}

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

double ToNumber(std::string_view text) {
  bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (!IsUnsignedDecimal(text)) return 0;

  double value = 0;
  std::errc error =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed).ec;
  if (error == std::errc::result_out_of_range) {
    value = IsTooLarge(text) ? std::numeric_limits<double>::max() : 0;
  }
  if (value == 0) return 0;  // no negative zero
  return negative ? -value : value;
}

int32_t ToInteger(std::string_view text) { return Number::Truncate(ToNumber(text)); }

std::string Right(std::string_view text, int count) {
  size_t start = text.size();
  for (int taken = 0; taken < count && start > 0;) {
    --start;
    if (!IsUtf8Continuation(text[start])) ++taken;
  }
  return std::string(text.substr(start));
}

std::string Shortened(std::string_view text, int count) {
  size_t end = 0;
  for (int taken = 0; end < text.size(); ++end) {
    if (!IsUtf8Continuation(text[end]) && taken++ == count) {
      return std::string(text.substr(0, end)) + "…";
    }
  }
  return std::string(text);
}

}  // namespace platform::Text
