#include "platform/qt/sound_player.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>
#include <QtGlobal>
#include <filesystem>

#include "platform/qt/look.h"
#include "platform/window/runtime.h"

namespace platform {
namespace {

// Asks for the default audio output with Qt's messages held back: without a sound server the
// audio backend reports its failed connection, which is the normal case on a silent machine.
bool HasAudioOutput() {
  QtMessageHandler previous =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  bool present = !QMediaDevices::defaultAudioOutput().isNull();
  qInstallMessageHandler(previous);
  return present;
}

}  // namespace

SoundPlayer::SoundPlayer() = default;
SoundPlayer::~SoundPlayer() = default;

void SoundPlayer::Play(const std::string& fileName) {
  if (fileName.empty()) return;
  if (output_ == Output::Unknown) output_ = HasAudioOutput() ? Output::Present : Output::Missing;
  if (output_ == Output::Missing) return;
  std::unique_ptr<QSoundEffect>& effect = effects_[fileName];
  if (!effect) {
    effect = std::make_unique<QSoundEffect>();
    std::filesystem::path file = CurrentRuntime().ResourceDirectory() / "sounds" / fileName;
    effect->setSource(QUrl::fromLocalFile(ToQString(file.string())));
  }
  effect->play();
}

}  // namespace platform
