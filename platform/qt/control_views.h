/*
 * Declares the view makers for the groups of control kinds. Each builds a ControlView, or a
 * subclass that reacts to its own properties, at the given ViewPlace. Only image buttons and page
 * boxes take a shared service, a sound player or the page engine module, of the kinds ViewServices
 * holds.
 */
#pragma once

#include <memory>

#include "platform/qt/control_view.h"

namespace platform {

// One maker per group of control kinds; each builds the widget from the control's current state.
std::unique_ptr<ControlView> MakeContainerView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakeTextView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakeImageButtonView(const ViewPlace& place, Control& control,
                                                 SoundPlayer* sounds);
std::unique_ptr<ControlView> MakeOptionButtonView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakeTabControlView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakeListView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakePageBoxView(const ViewPlace& place, Control& control,
                                             ProgramModule<PageEngine>& engine);
std::unique_ptr<ControlView> MakeTimerView(const ViewPlace& place, Control& control);
std::unique_ptr<ControlView> MakeBalloonTipView(const ViewPlace& place, Control& control);

}  // namespace platform
