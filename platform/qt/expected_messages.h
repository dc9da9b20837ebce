#pragma once

namespace platform {

// Keeps off standard error the messages that only report what the program chose on purpose (no
// OpenGL: see StartApplication) and the browser engine's description of its set-up; every other
// message goes where it went before.
void HoldBackExpectedMessages();

}  // namespace platform
