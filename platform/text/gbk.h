#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/result.h"

// Conversion between the program's UTF-8 texts and the GBK bytes (code page 936) of the settings
// file and the question pages. Decoding accepts all of GB18030, the superset of GBK, so every
// valid file decodes. Encoding gives GBK and nothing else (the euro sign as the code-page byte
// 0x80): a character that GBK lacks is never dropped or replaced unasked.
namespace platform::Gbk {

// The UTF-8 text of GBK or GB18030 bytes; fails (Unreadable) when the bytes are valid in neither.
Result<std::string> ToUtf8(std::string_view gbkBytes);

// The GBK bytes of a UTF-8 text; fails (Refused) when the text is not valid UTF-8 or holds a
// character that GBK lacks.
Result<std::string> FromUtf8(std::string_view utf8Text);

// The GBK bytes of a UTF-8 text in which each character that GBK lacks is written as the bytes
// that `standIn` gives for its code point; fails (Refused) only when the text is not valid UTF-8.
Result<std::string> FromUtf8(std::string_view utf8Text,
                             const std::function<std::string(char32_t)>& standIn);

}  // namespace platform::Gbk
