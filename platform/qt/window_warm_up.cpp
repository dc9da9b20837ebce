#include "platform/qt/window_warm_up.h"

#include <QApplication>
#include <QFontMetrics>
#include <QWidget>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/qt/first_exposure.h"
#include "platform/qt/look.h"
#include "platform/qt/sound_player.h"
#include "platform/window/definition_store.h"
#include "platform/window/runtime.h"

namespace platform {
namespace {

// Every definition that can be read; one that cannot is left out without a word.
std::vector<WindowDefinition> ReadableDefinitions() {
  std::vector<WindowDefinition> definitions;
  std::error_code unreadable;
  std::filesystem::path folder = CurrentRuntime().ResourceDirectory() / "windows";
  for (const auto& entry : std::filesystem::directory_iterator(folder, unreadable)) {
    if (entry.path().extension() != ".window") continue;
    Result<WindowDefinition> read = ReadWindowDefinition(entry.path());
    if (read) definitions.push_back(std::move(read.Value()));
  }
  return definitions;
}

// Matching a font against the installed ones and opening its file: the larger part of building a
// window's controls otherwise. Asking a height does both; the height itself is not needed.
void LoadFont(const QFont& font) { static_cast<void>(QFontMetrics(font).height()); }

void WarmUpWindow(const WindowDefinition& window, SoundPlayer& sounds) {
  LoadFont(QApplication::font());  // of the controls that name no font
  for (const ControlDefinition& control : window.controls) {
    if (control.font) LoadFont(ToQFont(*control.font));
    sounds.Prepare(control.sound);
  }
}

}  // namespace

WindowWarmUp::WindowWarmUp(SoundPlayer& sounds) : sounds_(sounds) {
  QObject::connect(&turns_, &QTimer::timeout, [this] { WarmUpNext(); });
}

void WindowWarmUp::StartOnceOnScreen(QWidget& shown) {
  if (scheduled_ || !shown.isVisible()) return;
  scheduled_ = true;
  AfterFirstExposure(shown, [this] { Start(); });
}

// The definitions are read here rather than taken from the windows' store: the store reports a
// broken definition the first time it is asked for it, and that report belongs to the opening of
// the broken window, not to the warm-up.
void WindowWarmUp::Start() {
  waiting_ = ReadableDefinitions();
  turns_.start(0);
}

void WindowWarmUp::WarmUpNext() {
  if (waiting_.empty()) {
    turns_.stop();
    return;
  }
  WarmUpWindow(waiting_.back(), sounds_);
  waiting_.pop_back();
}

}  // namespace platform
