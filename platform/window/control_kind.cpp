/*
 * Maps the kind names of window definition files to ControlKind values by a linear search of a
 * fixed table, and tells which kinds hold other controls.
 */
#include "platform/window/control_kind.h"

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace platform {

std::optional<ControlKind> ControlKindFromName(std::string_view name) {
  // The array's size is written out, so a new kind needs both a row here and a raised count.
  static constexpr std::array<std::pair<std::string_view, ControlKind>, 14> kNames{{
      {"PictureBox", ControlKind::PictureBox},
      {"GroupBox", ControlKind::GroupBox},
      {"Label", ControlKind::Label},
      {"TransparentLabel", ControlKind::TransparentLabel},
      {"EditBox", ControlKind::EditBox},
      {"Button", ControlKind::Button},
      {"PictureButton", ControlKind::PictureButton},
      {"OptionButton", ControlKind::OptionButton},
      {"TabControl", ControlKind::TabControl},
      {"ListView", ControlKind::ListView},
      {"Browser", ControlKind::Browser},
      {"Hyperlink", ControlKind::Hyperlink},
      {"BalloonTip", ControlKind::BalloonTip},
      {"Timer", ControlKind::Timer},
  }};
  for (const auto& [text, kind] : kNames) {
    // The match is exact and case-sensitive: "listview" or " Label" finds nothing and gives
    // nullopt.
    if (text == name) return kind;
  }
  return std::nullopt;
}

bool IsContainer(ControlKind kind) {
  return kind == ControlKind::PictureBox || kind == ControlKind::GroupBox ||
         kind == ControlKind::TabControl;
}

}  // namespace platform
