#include "platform/text/number.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace platform::Number {

std::string ToText(double value) {
  if (std::isnan(value) || value == 0) return "0";
  constexpr double kLargest = std::numeric_limits<double>::max();
  value = std::clamp(value, -kLargest, kLargest);
  // The longest shortest-form texts in fixed notation: 309 digits for the largest double, 326
  // characters for the smallest normal and subnormal ones ("0.", 307 zeros, 17 digits).
  std::array<char, 400> buffer;
  char* end =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed)
          .ptr;
  return std::string(buffer.data(), end);
}

int32_t Truncate(double value) {
  constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
  if (std::isnan(value)) return 0;
  if (value <= kMin) return kMin;
  if (value >= kMax) return kMax;
  return static_cast<int32_t>(value);  // in range, so the conversion truncates toward zero
}

double IntegerDivide(double dividend, double divisor) {
  double quotient = std::trunc(dividend / divisor);
  return std::isfinite(quotient) ? quotient : 0;
}

double Remainder(double dividend, double divisor) {
  double remainder = std::fmod(dividend, divisor);
  return std::isfinite(remainder) ? remainder : 0;
}

}  // namespace platform::Number
