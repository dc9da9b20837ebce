#pragma once

namespace platform {

// Qt's settings for the page engine, made once the module is loaded, before the engine's first
// view and the engine's start.
void ChooseEngineSettings();

}  // namespace platform
