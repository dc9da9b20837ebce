#include "platform/database/field_text.h"

#include <array>
#include <charconv>

namespace platform {
namespace {

// Plain decimal without exponent, so that the text-to-number conversion reads it back; the
// longest double in that form has a little over 320 characters.
std::string ShortestDecimal(double value) {
  std::array<char, 400> buffer;
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (error != std::errc()) return {};
  return std::string(buffer.data(), end);
}

}  // namespace

std::string FieldText(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_FLOAT:
      return ShortestDecimal(sqlite3_column_double(statement, column));
    default: {
      const unsigned char* bytes = sqlite3_column_text(statement, column);
      const int size = sqlite3_column_bytes(statement, column);
      if (bytes == nullptr) return {};
      return std::string(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    }
  }
}

}  // namespace platform
