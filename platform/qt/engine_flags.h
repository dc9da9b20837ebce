#pragma once

#include <string>
#include <string_view>

namespace platform {

// The page engine's command-line flags: the user's own (QTWEBENGINE_CHROMIUM_FLAGS) and, where the
// user has not given them, those that suit the page boxes, which show local pages only:
//  - one renderer process serves every page box, instead of one per box (some 60 MB each);
//  - no zygote for unsandboxed helpers: the engine's graphics and network services run inside the
//    program (some 9 MB);
//  - where the sandbox is off, no zygote at all. The zygote exists for the sandbox, and the
//    engine's start waits until it is up, some 100 ms on the way to the first page; without it the
//    renderer is started on its own, while the program goes on.
std::string EngineFlags(std::string_view userFlags, bool sandboxOff);

}  // namespace platform
