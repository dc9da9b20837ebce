/*
 * Maps a sound name to resources/sounds under the resource directory and passes it to the sounds
 * module, which is loaded by the first call.
 */
#include "platform/qt/sound_player.h"

#include <QString>
#include <filesystem>
#include <string>

#include "platform/qt/look.h"
#include "platform/window/runtime.h"

namespace platform {
namespace {

QString SoundFile(const std::string& fileName) {
  return ToQString((CurrentRuntime().ResourceDirectory() / "sounds" / fileName).string());
}

}  // namespace

void SoundPlayer::Prepare(const std::string& fileName) {
  // An empty name returns before Get, so it never loads the audio libraries.
  if (fileName.empty()) return;
  if (SoundOutput* output = output_.Get()) output->Prepare(SoundFile(fileName));
}

void SoundPlayer::Play(const std::string& fileName) {
  if (fileName.empty()) return;
  if (SoundOutput* output = output_.Get()) output->Play(SoundFile(fileName));
}

}  // namespace platform
