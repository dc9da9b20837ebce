#include "platform/database/value_store.h"

#include <cstring>

#include "platform/database/field_text.h"

namespace platform {

void ValueStore::Append(sqlite3_stmt* statement, int column) {
  switch (const int type = sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(statement, column);
      AppendBytes(&value, sizeof value, type);
      break;
    }
    case SQLITE_FLOAT: {
      const double value = sqlite3_column_double(statement, column);
      AppendBytes(&value, sizeof value, type);
      break;
    }
    case SQLITE_NULL:
      AppendBytes(nullptr, 0, type);
      break;
    default: {
      // Text, and blobs read as text: the bytes as stored.
      const unsigned char* bytes = sqlite3_column_text(statement, column);
      const int size = sqlite3_column_bytes(statement, column);
      AppendBytes(bytes, bytes != nullptr ? static_cast<std::size_t>(size) : 0, SQLITE_TEXT);
    }
  }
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

std::string_view ValueStore::Written(std::size_t index) const {
  const Value& value = values_[index];
  return std::string_view(bytes_.data() + value.offset, value.size);
}

void ValueStore::AppendBytes(const void* bytes, std::size_t size, int type) {
  values_.push_back({bytes_.size(), static_cast<std::uint32_t>(size), type});
  if (size > 0) bytes_.append(static_cast<const char*>(bytes), size);
}

}  // namespace platform
