/*
 * Combines SafeFile, which reads and replaces whole files, with Ini, which edits the bytes. Read
 * falls back to the default on any failure. Write applies each entry in turn to the bytes in
 * memory, then replaces the file once at most.
 */
#include "platform/settings/settings.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "platform/settings/ini_document.h"
#include "platform/settings/ini_line.h"
#include "platform/settings/safe_file.h"

namespace platform::Settings {

std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view defaultValue) {
  Result<std::string> bytes = SafeFile::Read(file);
  // A missing file reads as empty text, so FindValue then fails and the default is returned.
  if (!bytes) return std::string(defaultValue);
  Result<std::string> value = Ini::FindValue(bytes.Value(), section, key);
  return value ? value.Value() : std::string(defaultValue);
}

Result<> Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
               std::string_view value) {
  return Write(file, section, {{key, value}});
}

Result<> Write(const std::filesystem::path& file, std::string_view section,
               std::initializer_list<Entry> entries) {
  // Never replace a file whose content could not be read.
  Result<std::string> read = SafeFile::Read(file);
  if (!read) return read.Error();
  std::string updatedBytes;
  std::string_view bytes = read.Value();
  bool changed = false;
  for (const Entry& entry : entries) {
    // A key that already holds the value is left as it is.
    Result<std::string> stored = Ini::FindValue(bytes, section, entry.key);
    // Compared against the trimmed value, because StoreValue stores it trimmed and FindValue gives
    // it back that way.
    if (stored && stored.Value() == Ini::TrimBlanks(entry.value)) continue;
    Result<std::string> updated = Ini::StoreValue(bytes, section, entry.key, entry.value);
    if (!updated) {
      // Nothing has been written yet, so earlier entries are dropped with the failure.
      return Failure{updated.Error().kind, file.string() + ": " + updated.Error().detail,
                     file.string()};
    }
    // StoreValue has finished reading bytes before updatedBytes is overwritten. Each entry sees
    // the edits of the entries before it, so for a repeated key the last value wins.
    updatedBytes = std::move(updated.Value());
    bytes = updatedBytes;
    changed = true;
  }
  // A file that already holds every value is not written again.
  if (!changed) return {};
  // bytes views either read.Value() or updatedBytes, and both are still alive here.
  return SafeFile::Replace(file, bytes);
}

}  // namespace platform::Settings
