#include "platform/window/definition_store.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "platform/window/runtime.h"

namespace platform {

const WindowDefinition& WindowDefinitionNamed(std::string_view name) {
  static std::map<std::string, std::unique_ptr<WindowDefinition>> loaded;
  std::filesystem::path file =
      CurrentRuntime().ResourceDirectory() / "windows" / (std::string(name) + ".window");
  std::unique_ptr<WindowDefinition>& slot = loaded[file.string()];
  if (!slot) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Result<WindowDefinition> parsed = ParseWindowDefinition(text.str());
    if (in && parsed) {
      slot = std::make_unique<WindowDefinition>(std::move(parsed.Value()));
    } else {
      // A window without controls: every name it is asked for is then a fault of its own.
      CurrentRuntime().ProgramFault("window definition " + file.string() + ": " +
                                    (in ? parsed.Error().detail : "cannot be read"));
      slot = std::make_unique<WindowDefinition>();
      slot->name = name;
    }
  }
  return *slot;
}

}  // namespace platform
