#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Builds the SELECT statements the windows send, to keep and pass to RecordSet::Open:
//
//   Sql::SelectAll(questionTable).Where("bianhao", number).And("biaoshi", half)
//
// The table and field names are quoted as identifiers and every value as a text literal, so
// no name or value read from the settings file, the database or a list cell can change what a
// statement does. A name or value that cannot be quoted (an empty table name, a NUL byte)
// makes the whole statement the empty text, which selects nothing.
//
// A statement knows the table it reads and the fields of its conditions, as given, so that when
// it cannot run the schema is asked which of them is missing; nothing ever reads them back out of
// its text.
class Sql {
 public:
  // No statement: a record set opened on it holds no records.
  Sql() = default;
  static Sql SelectAll(std::string_view table);
  // A statement taken as written, for those not built here (tests of any query a record set
  // runs). It names no table or field that the program knows of: where it cannot run, it is a
  // BadStatement.
  static Sql AsWritten(std::string_view statement);

  // Adds the condition field = 'value'; Where and And read the same, every condition after
  // the first is joined with AND.
  Sql& Where(std::string_view field, std::string_view value);
  Sql& And(std::string_view field, std::string_view value);

  // The statement's text; empty for none, and where a name or value could not be quoted.
  const std::string& Text() const { return text_; }
  // The table it reads, unquoted; empty for a statement taken as written.
  const std::string& Table() const { return table_; }
  // The fields its conditions compare, unquoted, in order.
  const std::vector<std::string>& Fields() const { return fields_; }

 private:
  std::string text_;
  std::string table_;
  std::vector<std::string> fields_;
  bool hasCondition_ = false;
};

// "name" with every " doubled; nothing for a name SQLite cannot take (empty, NUL byte).
std::optional<std::string> QuoteIdentifier(std::string_view name);

// 'value' with every ' doubled; nothing for a value holding a NUL byte, which a statement's
// text cannot carry.
std::optional<std::string> QuoteLiteral(std::string_view value);

}  // namespace platform
