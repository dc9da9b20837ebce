#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorvane {

// The title of the message box that tells the user the chosen paper is not remembered.
inline constexpr std::string_view kCannotRememberPaper = "无法记住试卷";

// Its text: why the settings file did not take the choice, naming the file by its path from the
// program's folder, and what that means for the next opening.
std::string PaperNotRemembered(const platform::Failure& failure);

}  // namespace quorvane
