#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorvane {

// The titles of the message boxes that tell the user the settings file did not take a write.
inline constexpr std::string_view kCannotRememberPaper = "无法记住试卷";
inline constexpr std::string_view kCannotStorePaperType = "无法保存试卷类型";

// Why the settings file did not take the chosen paper, naming the file by its path from the
// program's folder, and what that means for the next opening.
std::string PaperNotRemembered(const platform::Failure& failure);
// Why it did not take the paper type, and that the paper window opens on the type it holds.
std::string PaperTypeNotStored(const platform::Failure& failure);

// Tells the user in a message box with an OK button; standard error gets the failure's detail.
void ReportSettingsProblem(std::string_view title, const std::string& text,
                           const platform::Failure& failure);

}  // namespace quorvane
