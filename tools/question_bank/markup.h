#pragma once

#include <string>
#include <string_view>

namespace question_bank {

// Turns a content text into HTML: the tags the content format allows (<br>, <b>, <sub>, <sup> and
// their closing tags) and character entities pass unchanged; every other '<', '>' and '&' is
// escaped, so a slip in a content file shows as text instead of breaking or scripting the page.
std::string ContentToHtml(std::string_view text);

// Escapes plain text for HTML.
std::string EscapeHtml(std::string_view text);

}  // namespace question_bank
