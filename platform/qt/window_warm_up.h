#pragma once

#include <QTimer>
#include <vector>

class QWidget;

#include "platform/window/window_definition.h"

namespace platform {

class SoundPlayer;

// Loads, while the first window stands idle on screen, what opening the other windows would
// otherwise load on the user's click: the fonts their definitions name and their click sounds.
// One window definition per turn of the event loop, so that a click never waits long for it.
class WindowWarmUp {
 public:
  explicit WindowWarmUp(SoundPlayer& sounds);

  // Starts once the window just shown is on screen; only the first shown window counts.
  void StartOnceOnScreen(QWidget& shown);

 private:
  void Start();
  void WarmUpNext();

  SoundPlayer& sounds_;
  std::vector<WindowDefinition> waiting_;
  QTimer turns_;
  bool scheduled_ = false;
};

}  // namespace platform
