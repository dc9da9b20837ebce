#pragma once

#include <string>

#include "platform/qt/program_module.h"
#include "platform/qt/sound_output.h"

namespace platform {

// Plays the buttons' click sounds from resources/sounds. The audio libraries are loaded by the
// first sound, so that the start window is up without them.
class SoundPlayer {
 public:
  void Play(const std::string& fileName);

 private:
  ProgramModule<SoundOutput> output_{kSoundsModule, kSoundsModuleEntry};
};

}  // namespace platform
