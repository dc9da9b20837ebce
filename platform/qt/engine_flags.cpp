#include "platform/qt/engine_flags.h"

#include <sstream>
#include <string>
#include <string_view>

namespace platform {
namespace {

std::string_view NameOf(std::string_view flag) { return flag.substr(0, flag.find('=')); }

// A flag the user gave, with whatever value, stands as the user gave it.
void AddUnlessGiven(std::string& flags, std::string_view flag) {
  std::istringstream given(flags);
  for (std::string each; given >> each;) {
    if (NameOf(each) == NameOf(flag)) return;
  }
  if (!flags.empty()) flags += ' ';
  flags += flag;
}

}  // namespace

std::string EngineFlags(std::string_view userFlags, bool sandboxOff) {
  std::string flags(userFlags);
  AddUnlessGiven(flags, "--renderer-process-limit=1");
  AddUnlessGiven(flags, "--no-unsandboxed-zygote");
  if (sandboxOff) AddUnlessGiven(flags, "--no-zygote");
  return flags;
}

}  // namespace platform
