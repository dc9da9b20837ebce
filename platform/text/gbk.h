#pragma once

#include <optional>
#include <string>
#include <string_view>

// Conversion between the program's UTF-8 texts and the GBK bytes (code page 936) of files written
// for the Chinese Windows code page. Decoding accepts all of GB18030, the superset of GBK, so every
// valid file decodes; encoding gives GBK bytes for every character GBK has (the euro sign as the
// code-page byte 0x80) and the GB18030 sequence for any other character, so nothing is lost.
namespace platform::Gbk {

// The UTF-8 text of GBK or GB18030 bytes; nullopt when the bytes are not valid in either.
std::optional<std::string> ToUtf8(std::string_view gbkBytes);

// The GBK bytes of a UTF-8 text, GB18030 sequences for characters outside GBK; nullopt when the
// text is not valid UTF-8 or holds one of the few private-use characters GB18030 cannot encode.
std::optional<std::string> FromUtf8(std::string_view utf8Text);

}  // namespace platform::Gbk
