#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

// Finding and storing one key in the bytes of a settings file in GBK: "[section]" lines open
// sections, "key=value" lines hold values. Names match exactly after trimming blanks; only the
// first section of a name counts, and in it the first line of a key. Texts in and out are UTF-8.
namespace platform::Ini {

// The value of the key, blanks trimmed. Fails: Missing when the section or the key is missing,
// Unreadable when the value is not valid GBK.
Result<std::string> FindValue(std::string_view fileBytes, std::string_view section,
                              std::string_view key);

// The file's bytes with the value stored under the key: its line is changed in place, or a line is
// added after the last non-blank line of the section, or the section is added at the end of the
// file. Every other line keeps its bytes; added lines end as the file's first line does (CRLF in a
// file without line ends). The value is stored blanks trimmed, as a read gives it back, so a key
// line keeps the blanks around its "=" however often it is stored. Fails (Refused) when the names
// or the value cannot be stored as given: a line break in any of them, a key holding "=" or
// beginning with "[", a text that is not valid UTF-8 or holds a character that GBK lacks.
Result<std::string> StoreValue(std::string_view fileBytes, std::string_view section,
                               std::string_view key, std::string_view value);

}  // namespace platform::Ini
