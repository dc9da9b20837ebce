#pragma once

class QString;

namespace platform {

// Plays sound files. It lives in a module of its own (sounds/), loaded by the first sound, so that
// the start window does not wait for the audio libraries.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  // Reads the file ahead of its first play.
  virtual void Prepare(const QString& file) = 0;

  // Plays the file at once; silent, without a message, where the machine has no audio output.
  virtual void Play(const QString& file) = 0;
};

inline constexpr char kSoundsModule[] = "quorvane_sounds.so";
inline constexpr char kSoundsModuleEntry[] = "QuorvaneMakeSoundOutput";

}  // namespace platform
