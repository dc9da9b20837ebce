#pragma once

#include <functional>

class QWidget;

namespace platform {

// Calls `then` once, on the turn of the event loop after the shown top-level widget was first
// exposed on screen: Qt draws a window and hands it to the display while handling its exposure.
void AfterFirstExposure(QWidget& shown, std::function<void()> then);

}  // namespace platform
