#include "platform/database/sql.h"

namespace platform {
namespace {

constexpr char kNul = '\0';

std::string Quote(std::string_view text, char quote) {
  std::string quoted(1, quote);
  quoted.reserve(text.size() + 2);
  for (std::size_t next; (next = text.find(quote)) != std::string_view::npos;) {
    quoted.append(text.substr(0, next + 1)).push_back(quote);
    text.remove_prefix(next + 1);
  }
  quoted.append(text).push_back(quote);
  return quoted;
}

}  // namespace

std::optional<std::string> QuoteIdentifier(std::string_view name) {
  if (name.empty() || name.find(kNul) != std::string_view::npos) return std::nullopt;
  return Quote(name, '"');
}

std::optional<std::string> QuoteLiteral(std::string_view value) {
  if (value.find(kNul) != std::string_view::npos) return std::nullopt;
  return Quote(value, '\'');
}

std::string TableOfSelectAll(std::string_view statement) {
  constexpr std::string_view kStart = "SELECT * FROM \"";
  if (!statement.starts_with(kStart)) return {};
  std::string table;
  for (std::size_t at = kStart.size(); at < statement.size(); ++at) {
    if (statement[at] == '"') {
      if (at + 1 == statement.size() || statement[at + 1] != '"') return table;
      ++at;  // a doubled quote stands for one
    }
    table += statement[at];
  }
  return {};  // no closing quote
}

Sql Sql::SelectAll(std::string_view table) {
  Sql sql;
  const std::optional<std::string> quotedTable = QuoteIdentifier(table);
  if (quotedTable) {
    sql.text_ = "SELECT * FROM " + *quotedTable;
  } else {
    sql.quotable_ = false;
  }
  return sql;
}

Sql& Sql::Where(std::string_view field, std::string_view value) {
  const std::optional<std::string> quotedField = QuoteIdentifier(field);
  const std::optional<std::string> quotedValue = QuoteLiteral(value);
  if (!quotedField || !quotedValue) {
    quotable_ = false;
    return *this;
  }
  text_ += hasCondition_ ? " AND " : " WHERE ";
  text_ += *quotedField + " = " + *quotedValue;
  hasCondition_ = true;
  return *this;
}

Sql& Sql::And(std::string_view field, std::string_view value) { return Where(field, value); }

std::string Sql::Text() const { return quotable_ ? text_ : std::string(); }

}  // namespace platform
