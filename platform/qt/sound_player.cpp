#include "platform/qt/sound_player.h"

#include <filesystem>

#include "platform/qt/look.h"
#include "platform/window/runtime.h"

namespace platform {

void SoundPlayer::Play(const std::string& fileName) {
  if (fileName.empty()) return;
  if (SoundOutput* output = output_.Get()) {
    std::filesystem::path file = CurrentRuntime().ResourceDirectory() / "sounds" / fileName;
    output->Play(ToQString(file.string()));
  }
}

}  // namespace platform
