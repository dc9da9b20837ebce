#pragma once

namespace platform {

// Where Qt runs without an OpenGL integration, as StartApplication chooses, keeps off standard
// error the window system's own message that it has no OpenGL: true, and no fault. Every other
// message goes where it went before, the page engine's all of them, and all messages where an
// OpenGL integration is in use.
void HoldBackExpectedMessages();

}  // namespace platform
