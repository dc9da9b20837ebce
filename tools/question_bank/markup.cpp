/*
 * Converts content text to HTML by scanning it byte by byte. At each '<' or '&' it checks whether
 * an allowed tag or entity starts there and copies that markup whole; every other byte goes
 * through AppendEscaped. EscapeHtml escapes every byte, with no markup let through.
 */
#include "tools/question_bank/markup.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <regex>
#include <string>
#include <string_view>

namespace question_bank {
namespace {

// The length of the allowed tag or entity at the start of `text`, or 0.
size_t AllowedMarkupLength(std::string_view text) {
  // Tags are matched exactly and case-sensitively, so "<BR>" or "<b class=x>" is escaped as text.
  static constexpr std::array<std::string_view, 9> kTags = {
      "<br>", "<br/>", "<br />", "<b>", "</b>", "<sub>", "</sub>", "<sup>", "</sup>"};
  for (std::string_view tag : kTags) {
    if (text.starts_with(tag)) return tag.size();
  }
  // The entity is checked for shape only, not against a list of named entities. The search covers
  // at most 12 bytes, which holds the longest form: '&', 8 letters and ';' is 10 bytes.
  static const std::regex kEntity("^&([a-zA-Z]{2,8}|#[0-9]{1,7}|#x[0-9a-fA-F]{1,6});");
  std::match_results<std::string_view::const_iterator> match;
  if (text.starts_with('&') &&
      std::regex_search(text.begin(), text.begin() + std::min<size_t>(text.size(), 12), match,
                        kEntity)) {
    return match.length(0);
  }
  return 0;
}

// Bytes other than the four listed pass unchanged, so multi-byte UTF-8 characters survive. A
// single quote is not escaped.
void AppendEscaped(char c, std::string& out) {
  switch (c) {
    case '<':
      out += "&lt;";
      break;
    case '>':
      out += "&gt;";
      break;
    case '&':
      out += "&amp;";
      break;
    case '"':
      out += "&quot;";
      break;
    default:
      out += c;
  }
}

}  // namespace

std::string ContentToHtml(std::string_view text) {
  std::string html;
  size_t i = 0;
  while (i < text.size()) {
    const size_t markup =
        (text[i] == '<' || text[i] == '&') ? AllowedMarkupLength(text.substr(i)) : 0;
    if (markup > 0) {
      html.append(text.substr(i, markup));
      i += markup;
    } else {
      AppendEscaped(text[i], html);
      ++i;
    }
  }
  return html;
}

std::string EscapeHtml(std::string_view text) {
  std::string html;
  for (char c : text) AppendEscaped(c, html);
  return html;
}

}  // namespace question_bank
