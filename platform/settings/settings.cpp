#include "platform/settings/settings.h"

#include <optional>

#include "platform/settings/ini_document.h"
#include "platform/settings/safe_file.h"

namespace platform::Settings {

std::string Read(const std::filesystem::path& file, std::string_view section, std::string_view key,
                 std::string_view defaultValue) {
  std::optional<std::string> bytes = SafeFile::Read(file);
  if (!bytes) return std::string(defaultValue);
  return Ini::FindValue(*bytes, section, key).value_or(std::string(defaultValue));
}

Result<> Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
               std::string_view value) {
  std::optional<std::string> bytes = SafeFile::Read(file);
  // Never replace a file whose content could not be read.
  if (!bytes) return Failure{FailureKind::Unreadable, file.string() + ": cannot be read"};
  std::optional<std::string> updated = Ini::StoreValue(*bytes, section, key, value);
  if (!updated) return Failure{FailureKind::Refused, "cannot store " + std::string(key)};
  if (!SafeFile::Replace(file, *updated)) {
    return Failure{FailureKind::NotStored, file.string() + ": cannot be written"};
  }
  return {};
}

}  // namespace platform::Settings
