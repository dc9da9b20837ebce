#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace quorvane {

// A file's bytes exactly as they are on disk; empty when it cannot be read.
std::string FileBytes(const std::filesystem::path& file);

// Replaces the file's content with exactly these bytes.
void WriteBytes(const std::filesystem::path& file, std::string_view bytes);

}  // namespace quorvane
