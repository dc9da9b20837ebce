#include "platform/window/definition_store.h"

#include <cstdio>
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
    DefinitionParse parse = ParseWindowDefinition(text.str());
    if (!in || !parse.definition) {
      std::fprintf(stderr, "quorvane: window definition %s: %s\n", file.c_str(),
                   in ? parse.error.c_str() : "cannot be read");
      parse.definition = WindowDefinition{};
      parse.definition->name = name;
    }
    slot = std::make_unique<WindowDefinition>(std::move(*parse.definition));
  }
  return *slot;
}

}  // namespace platform
