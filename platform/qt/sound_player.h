#pragma once

#include <string>

#include "platform/qt/program_module.h"
#include "platform/qt/sound_output.h"

namespace platform {

// Plays the buttons' click sounds from resources/sounds. The audio libraries are loaded by the
// first sound or its preparation, so that the start window is up without them.
class SoundPlayer {
 public:
  // Loads the audio libraries and reads the file, so that its first play starts at once.
  void Prepare(const std::string& fileName);

  void Play(const std::string& fileName);

 private:
  ProgramModule<SoundOutput> output_{kSoundsModule, kSoundsModuleEntry};
};

}  // namespace platform
