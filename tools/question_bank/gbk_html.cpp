/*
 * Converts UTF-8 HTML to GBK through the platform converter, writing each character GBK lacks as a
 * decimal reference such as &#12345;.
 */
#include "tools/question_bank/gbk_html.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/gbk.h"

namespace question_bank {

std::optional<std::string> HtmlToGbk(std::string_view utf8Html) {
  platform::Result<std::string> gbk = platform::Gbk::FromUtf8(
      utf8Html, [](char32_t codePoint) { return "&#" + std::to_string(codePoint) + ";"; });
  if (!gbk) return std::nullopt;
  return gbk.Value();
}

}  // namespace question_bank
