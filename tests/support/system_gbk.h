#pragma once

#include <optional>
#include <string>

namespace quorvane {

// The text of bytes read as GBK by the system's own converter, which knows no GB18030 sequences:
// a second opinion, beside the program's codec, that bytes are GBK and nothing else. Nothing when
// they are not.
std::optional<std::string> SystemGbkToUtf8(const std::string& bytes);

}  // namespace quorvane
