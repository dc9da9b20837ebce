/*
 * Converts bytes from GBK to UTF-8 with the system's iconv in one call over the whole input, and
 * gives nothing when iconv stops at any byte it cannot read.
 */
#include "system_gbk.h"

#include <iconv.h>
#include <cstddef>
#include <optional>
#include <string>

namespace quorvane {

std::optional<std::string> SystemGbkToUtf8(const std::string& bytes) {
  iconv_t decoder = iconv_open("UTF-8", "GBK");
  // Four output bytes per input byte, plus four, is more than any UTF-8 result can need, so a
  // single iconv call never runs out of room.
  std::string text(4 * bytes.size() + 4, '\0');
  char* in = const_cast<char*>(bytes.data());
  size_t inLeft = bytes.size();
  char* out = text.data();
  size_t outLeft = text.size();
  bool converted = iconv(decoder, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
  iconv_close(decoder);
  if (!converted) return std::nullopt;
  text.resize(text.size() - outLeft);
  return text;
}

}  // namespace quorvane
