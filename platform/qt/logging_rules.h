#pragma once

namespace platform {

// Keeps off standard error what Qt's modules describe of themselves at each start, some twenty
// lines that concern no user: the page engine's set-up (qt.webenginecontext) and the audio
// backend's build and hardware (qt.multimedia.ffmpeg). A logging rule of the user's that names
// either category, at any level or without one, brings it back. Warnings are never held back.
// All of the program's own logging rules are made here, at once: a new set replaces the old.
void KeepModuleDescriptionsOffUnlessAsked();

}  // namespace platform
