#include "platform/database/value_store.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/database/field_text.h"

namespace platform {

// Each column's value object is read directly: one call to SQLite per value instead of three. The
// value objects are "unprotected", which makes no difference on a connection without a mutex of
// its own (SQLITE_OPEN_NOMUTEX), as Database opens them.
void ValueStore::AppendRow(sqlite3_stmt* statement, int firstColumn) {
  const int columnCount = sqlite3_column_count(statement);
  for (int column = firstColumn; column < columnCount; ++column) {
    Append(sqlite3_column_value(statement, column));
  }
}

void ValueStore::Append(sqlite3_value* value) {
  switch (const int type = sqlite3_value_type(value)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 number = sqlite3_value_int64(value);
      AppendBytes(&number, sizeof number, type);
      break;
    }
    case SQLITE_FLOAT: {
      const double number = sqlite3_value_double(value);
      AppendBytes(&number, sizeof number, type);
      break;
    }
    case SQLITE_NULL:
      AppendBytes(nullptr, 0, type);
      break;
    default: {
      // Text, and blobs read as text: the bytes as stored.
      const unsigned char* bytes = sqlite3_value_text(value);
      const int size = sqlite3_value_bytes(value);
      AppendBytes(bytes, bytes != nullptr ? static_cast<std::size_t>(size) : 0, SQLITE_TEXT);
    }
  }
}

void ValueStore::Clear() {
  values_.clear();
  bytes_.clear();
}

void ValueStore::Replace(std::size_t index, std::string_view text) {
  Value& value = values_[index];
  value = {bytes_.size(), static_cast<std::uint32_t>(text.size()), SQLITE_TEXT};
  bytes_.append(text);
}

void ValueStore::ReadText(std::size_t index, std::string& target) const {
  const Value& value = values_[index];
  const char* bytes = bytes_.data() + value.offset;
  switch (value.type) {
    case SQLITE_INTEGER: {
      sqlite3_int64 number;
      std::memcpy(&number, bytes, sizeof number);
      IntegerText(number, target);
      break;
    }
    case SQLITE_FLOAT: {
      double number;
      std::memcpy(&number, bytes, sizeof number);
      RealText(number, target);
      break;
    }
    default:
      target.assign(bytes, value.size);
  }
}

void ValueStore::AppendBytes(const void* bytes, std::size_t size, int type) {
  values_.push_back({bytes_.size(), static_cast<std::uint32_t>(size), type});
  if (size > 0) bytes_.append(static_cast<const char*>(bytes), size);
}

}  // namespace platform
