#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorvane {

// The titles of the message boxes that tell the user the practice database cannot be used.
inline constexpr std::string_view kCannotOpenDatabase = "无法打开数据库";
inline constexpr std::string_view kCannotStoreAnswer = "无法保存答案";

// One line for the user on why the practice database cannot be used, naming the file by its path
// from the program's folder: "数据库/data.mdb：找不到这个文件". The table is the one found missing.
std::string DatabaseProblem(const platform::Failure& failure, std::string_view table = {});

// Shows it in a message box with an OK button.
void ShowDatabaseProblem(std::string_view title, std::string_view text);

}  // namespace quorvane
