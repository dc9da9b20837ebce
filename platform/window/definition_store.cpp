/*
 * Reads window definition files and caches them by full path for the program's life, so each file
 * is parsed at most once and the returned references stay valid.
 */
#include "platform/window/definition_store.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>

#include "platform/window/runtime.h"

namespace platform {

Result<WindowDefinition> ReadWindowDefinition(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  // The stream is checked after its buffer is copied, so a file that cannot be opened or read
  // gives Unreadable instead of an empty text to parse.
  if (!in) return Failure{FailureKind::Unreadable, "cannot be read"};
  return ParseWindowDefinition(text.str());
}

const WindowDefinition& WindowDefinitionNamed(std::string_view name) {
  static std::map<std::string, std::unique_ptr<WindowDefinition>> loaded;
  std::filesystem::path file =
      CurrentRuntime().ResourceDirectory() / "windows" / (std::string(name) + ".window");
  // A failed read is cached too, so each broken file is reported once and never read again.
  std::unique_ptr<WindowDefinition>& slot = loaded[file.string()];
  if (!slot) {
    Result<WindowDefinition> read = ReadWindowDefinition(file);
    if (read) {
      slot = std::make_unique<WindowDefinition>(std::move(read.Value()));
    } else {
      // A window without controls: every name it is asked for is then a fault of its own.
      CurrentRuntime().ProgramFault("window definition " + file.string() + ": " +
                                    read.Error().detail);
      slot = std::make_unique<WindowDefinition>();
      slot->name = name;
    }
  }
  return *slot;
}

}  // namespace platform
