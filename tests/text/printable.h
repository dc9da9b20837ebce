#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace platform {

// A short ASCII form of a text for the names of parameterised test cases: printable ASCII as is,
// other bytes as \xNN, cut after 24 bytes.
inline std::string Printable(std::string_view text) {
  constexpr size_t kShown = 24;
  std::string shown;
  for (unsigned char c : text.substr(0, kShown)) {
    if (c > 0x20 && c < 0x7F) {
      shown += static_cast<char>(c);
    } else {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
      shown += escaped;
    }
  }
  return text.size() > kShown ? shown + "..." : shown;
}

}  // namespace platform
