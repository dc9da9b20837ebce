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

bool Write(const std::filesystem::path& file, std::string_view section, std::string_view key,
           std::string_view value) {
  std::optional<std::string> bytes = SafeFile::Read(file);
  if (!bytes) return false;  // never replace a file whose content could not be read
  std::optional<std::string> updated = Ini::StoreValue(*bytes, section, key, value);
  return updated && SafeFile::Replace(file, *updated);
}

}  // namespace platform::Settings
