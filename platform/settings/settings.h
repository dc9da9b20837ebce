#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/result.h"

// The settings file: an INI file in GBK, opened by path for every read and write. Texts are UTF-8.
// Section and key names match exactly after trimming blanks (试卷名称 is not 试卷名称m); only the
// first section of a name counts, and in it the first line of a key.
namespace platform::Settings {

// The value of key in [section], blanks trimmed, or defaultValue when the file, the section or the
// key is missing, or the file or the value cannot be read.
std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view defaultValue = "");

// Stores value under [section] key, blanks trimmed as a read gives it back, adding the section or
// key when missing; every other line keeps its bytes. A file that already holds the value is left
// untouched, and the write succeeds as long as the file can be read. The file is replaced whole,
// never left half-written. Fails, with the file unchanged: Unreadable when it cannot be read;
// FolderMissing when its folder is missing (it is never created); ReadOnly, DiskFull or NotStored
// when it cannot be written (as SafeFile::Replace tells them apart); Refused when the names or
// value cannot be stored in the file as given: a line break in any of them, a key holding "=" or
// beginning with "[", a text that is not valid UTF-8 or holds a character that GBK lacks.
Result<> Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
               std::string_view value);

struct Entry {
  std::string_view key;
  std::string_view value;
};

// Stores several keys of [section] in one write, so that values that belong together are stored
// all or none: on a failure no key changes.
Result<> Write(const std::filesystem::path& file, std::string_view section,
               std::initializer_list<Entry> entries);

}  // namespace platform::Settings
