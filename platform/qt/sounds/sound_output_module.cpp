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

// Without a sound server the audio backend says so in one warning of its own, which tells the user
// why the buttons are silent. It stands: it has no logging category, and a rule for the category
// it is logged under would hold back every other warning of Qt's that has none, of every thread.
// What the backend describes of itself as it loads has a category of its own, which the program's
// logging rules keep off (logging_rules.h).
bool HasAudioOutput() { return !QMediaDevices::defaultAudioOutput().isNull(); }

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
