#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace question_bank {

// The GBK bytes of a UTF-8 HTML text. A character that GBK lacks becomes a numeric character
// reference (&#N;), so the page stays plain GBK and still shows it. Nothing when the text is not
// valid UTF-8.
std::optional<std::string> HtmlToGbk(std::string_view utf8Html);

}  // namespace question_bank
