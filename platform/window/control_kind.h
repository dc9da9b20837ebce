#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class ControlKind {
  PictureBox,
  GroupBox,
  Label,
  TransparentLabel,
  EditBox,
  Button,         // image button: two pictures and a click sound
  PictureButton,  // picture button: two pictures
  OptionButton,
  TabControl,
  ListView,
  Browser,
  Hyperlink,
  BalloonTip,
  Timer,
};

// The kind named in a window definition ("PictureBox", "ListView", ...).
std::optional<ControlKind> ControlKindFromName(std::string_view name);

// Containers hold other controls; a control is seen only while all its containers are shown.
bool IsContainer(ControlKind kind);

}  // namespace platform
