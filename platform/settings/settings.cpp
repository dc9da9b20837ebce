#include "platform/settings/settings.h"

#include <utility>

#include "platform/settings/ini_document.h"
#include "platform/settings/safe_file.h"

namespace platform::Settings {

std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view defaultValue) {
  Result<std::string> bytes = SafeFile::Read(file);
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
  Result<std::string> bytes = SafeFile::Read(file);
  if (!bytes) return bytes.Error();
  for (const Entry& entry : entries) {
    Result<std::string> updated = Ini::StoreValue(bytes.Value(), section, entry.key, entry.value);
    if (!updated) {
      return Failure{updated.Error().kind, file.string() + ": " + updated.Error().detail,
                     file.string()};
    }
    bytes = std::move(updated);
  }
  return SafeFile::Replace(file, bytes.Value());
}

}  // namespace platform::Settings
