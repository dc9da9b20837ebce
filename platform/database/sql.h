#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Builds the SELECT statements the windows send, as the text they keep and pass to
// RecordSet::Open:
//
//   Sql::SelectAll(questionTable).Where("bianhao", number).And("biaoshi", half).Text()
//
// The table and field names are quoted as identifiers and every value as a text literal, so
// no name or value read from the settings file, the database or a list cell can change what a
// statement does. A name or value that cannot be quoted (an empty table name, a NUL byte)
// makes the whole statement the empty text, which selects nothing.
class Sql {
 public:
  static Sql SelectAll(std::string_view table);

  // Adds the condition field = 'value'; Where and And read the same, every condition after
  // the first is joined with AND.
  Sql& Where(std::string_view field, std::string_view value);
  Sql& And(std::string_view field, std::string_view value);

  std::string Text() const;

 private:
  Sql() = default;

  std::string text_;
  bool hasCondition_ = false;
  bool quotable_ = true;
};

// The table a statement that Sql::SelectAll built reads, unquoted; the empty text for any other
// statement.
std::string TableOfSelectAll(std::string_view statement);

// "name" with every " doubled; nothing for a name SQLite cannot take (empty, NUL byte).
std::optional<std::string> QuoteIdentifier(std::string_view name);

// 'value' with every ' doubled; nothing for a value holding a NUL byte, which a statement's
// text cannot carry.
std::optional<std::string> QuoteLiteral(std::string_view value);

}  // namespace platform
