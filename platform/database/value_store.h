#pragma once

#include <sqlite3.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Field values of fetched records, each kept as SQLite gives it, all in one block of bytes. A
// value becomes text only when it is read, so that a field nobody reads costs one copy and no
// conversion, and a record costs no allocation of its own.
class ValueStore {
 public:
  // Appends the values of the statement's current row from a column on; values are numbered from 0
  // in the order they are appended.
  void AppendRow(sqlite3_stmt* statement, int firstColumn);

  std::size_t Size() const { return values_.size(); }
  void Clear();  // keeps the memory for the next values

  // Puts a text in place of a value.
  void Replace(std::size_t index, std::string_view text);

  // The value as the text a record set reads, in place of the target's text: NULL as the empty
  // text, numbers as IntegerText and RealText write them, text and blobs byte for byte.
  void ReadText(std::size_t index, std::string& target) const;

 private:
  struct Value {
    std::size_t offset;  // into bytes_
    std::uint32_t size;
    int type;  // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT (also for blobs) or SQLITE_NULL
  };

  void Append(sqlite3_value* value);
  void AppendBytes(const void* bytes, std::size_t size, int type);

  std::vector<Value> values_;
  std::string bytes_;
};

}  // namespace platform
