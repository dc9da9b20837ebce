// The sounds module: plays the buttons' click sounds with Qt Multimedia.
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QString>
#include <QUrl>
#include <QtGlobal>
#include <map>
#include <memory>

#include "platform/qt/sound_output.h"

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

// Each file is read once, when prepared or by its first play.
class EffectOutput : public SoundOutput {
 public:
  void Prepare(const QString& file) override {
    if (audible_) EffectFor(file);
  }

  void Play(const QString& file) override {
    if (audible_) EffectFor(file).play();
  }

 private:
  QSoundEffect& EffectFor(const QString& file) {
    std::unique_ptr<QSoundEffect>& effect = effects_[file];
    if (!effect) {
      effect = std::make_unique<QSoundEffect>();
      effect->setSource(QUrl::fromLocalFile(file));
    }
    return *effect;
  }

  bool audible_ = HasAudioOutput();
  std::map<QString, std::unique_ptr<QSoundEffect>> effects_;
};

}  // namespace
}  // namespace platform

extern "C" Q_DECL_EXPORT platform::SoundOutput* QuorvaneMakeSoundOutput() {
  return new platform::EffectOutput();
}
