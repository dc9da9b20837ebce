/*
 * Turns names and values into quoted SQL tokens and assembles SELECT statements from them. Quote
 * is the shared helper: it wraps a text in a quote character and doubles every copy of that
 * character inside it. Sql keeps its text, table and condition fields side by side. Once the text
 * is empty, every later Where leaves it empty.
 */
#include "platform/database/sql.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
namespace {

constexpr char kNul = '\0';

std::string Quote(std::string_view text, char quote) {
  std::string quoted(1, quote);
  quoted.reserve(text.size() + 2);
  // For example, a"b with quote " first appends a" plus one more ", then b, which gives "a""b".
  for (std::size_t next; (next = text.find(quote)) != std::string_view::npos;) {
    quoted.append(text.substr(0, next + 1)).push_back(quote);
    text.remove_prefix(next + 1);
  }
  quoted.append(text).push_back(quote);
  return quoted;
}

}  // namespace

std::optional<std::string> QuoteIdentifier(std::string_view name) {
  // An empty name is refused here, but an empty value still quotes to ''.
  if (name.empty() || name.find(kNul) != std::string_view::npos) return std::nullopt;
  return Quote(name, '"');
}

std::optional<std::string> QuoteLiteral(std::string_view value) {
  if (value.find(kNul) != std::string_view::npos) return std::nullopt;
  return Quote(value, '\'');
}

Sql Sql::SelectAll(std::string_view table) {
  Sql sql;
  sql.table_ = table;
  const std::optional<std::string> quotedTable = QuoteIdentifier(table);
  if (quotedTable) sql.text_ = "SELECT * FROM " + *quotedTable;
  return sql;
}

Sql Sql::AsWritten(std::string_view statement) {
  Sql sql;
  sql.text_ = statement;
  return sql;
}

Sql& Sql::Where(std::string_view field, std::string_view value) {
  // The field is recorded even when the statement turns empty, so Fields lists every condition
  // given.
  fields_.emplace_back(field);
  const std::optional<std::string> quotedField = QuoteIdentifier(field);
  const std::optional<std::string> quotedValue = QuoteLiteral(value);
  // No statement (none, or one that could not be quoted) stays none.
  if (text_.empty() || !quotedField || !quotedValue) {
    text_.clear();
    return *this;
  }
  // hasCondition_ makes the first condition open with WHERE and each later one join with AND.
  text_ += hasCondition_ ? " AND " : " WHERE ";
  text_ += *quotedField + " = " + *quotedValue;
  hasCondition_ = true;
  return *this;
}

Sql& Sql::And(std::string_view field, std::string_view value) { return Where(field, value); }

}  // namespace platform
