#pragma once

#include <filesystem>
#include <string_view>

#include "platform/window/window_definition.h"

namespace platform {

// One definition file, read and parsed; Unreadable where the file cannot be read.
Result<WindowDefinition> ReadWindowDefinition(const std::filesystem::path& file);

// The definition resources/windows/<name>.window, read once and kept for the program's life.
// A missing or broken file is reported on standard error and gives a window without controls.
const WindowDefinition& WindowDefinitionNamed(std::string_view name);

}  // namespace platform
