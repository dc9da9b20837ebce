#pragma once

#include <optional>
#include <string_view>

namespace platform {

// Where no session bus runs (no DBUS_SESSION_BUS_ADDRESS and no bus socket in XDG_RUNTIME_DIR),
// the D-Bus library starts one of its own, by a fork and exec of dbus-launch, when a program first
// asks for the bus.
bool SessionBusWouldBeStarted(std::optional<std::string_view> busAddress,
                              std::optional<std::string_view> runtimeDirectory);

// Qt asks the session bus for the accessibility service when the first window is shown. Where a
// bus would be started for that question, some 20 ms on the way to the start window and a bus
// nobody else uses, this asks it at once with the bus switched off, and restores the environment
// for the processes the program starts. Called once the application object exists.
void AskForAccessibilityWithoutStartingABus();

}  // namespace platform
