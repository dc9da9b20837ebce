#pragma once

#include <map>
#include <memory>
#include <string>

class QSoundEffect;

namespace platform {

// Plays the buttons' click sounds from resources/sounds. Where the machine has no audio output
// it stays silent: no error, no wait and no message. The audio system is first asked on the first
// sound, so that a start without sound costs nothing.
class SoundPlayer {
 public:
  SoundPlayer();
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  void Play(const std::string& fileName);

 private:
  enum class Output { Unknown, Present, Missing };
  Output output_ = Output::Unknown;
  std::map<std::string, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace platform
