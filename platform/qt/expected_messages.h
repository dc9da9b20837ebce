#pragma once

namespace platform {

// Where Qt runs without an OpenGL integration, as StartApplication chooses, keeps off standard
// error the messages that say only that: they are true and no fault. Every other message goes where
// it went before, all of them where an OpenGL integration is in use.
void HoldBackExpectedMessages();

}  // namespace platform
