#include "platform/settings/settings.h"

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
  // Never replace a file whose content could not be read.
  Result<std::string> bytes = SafeFile::Read(file);
  if (!bytes) return bytes.Error();
  Result<std::string> updated = Ini::StoreValue(bytes.Value(), section, key, value);
  if (!updated) return Failure{updated.Error().kind, file.string() + ": " + updated.Error().detail};
  return SafeFile::Replace(file, updated.Value());
}

}  // namespace platform::Settings
