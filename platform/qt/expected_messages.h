#pragma once

namespace platform {

// Keeps off standard error the messages that only report what the program chose on purpose (no
// OpenGL: see StartApplication; the page engine loaded late: see the pages module); every other
// message goes where it went before.
void HoldBackExpectedMessages();

}  // namespace platform
