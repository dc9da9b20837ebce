#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorvane {

// The titles of the message boxes that tell the user the practice database failed them.
inline constexpr std::string_view kCannotOpenDatabase = "无法打开数据库";
inline constexpr std::string_view kCannotStoreAnswer = "无法保存答案";
inline constexpr std::string_view kCannotClearAnswers = "无法清除作答";
inline constexpr std::string_view kCannotScoreTest = "无法计算成绩";

// One line for the user on why the practice database cannot be used, naming the file by its path
// from the program's folder: "数据库/data.mdb：找不到这个文件". The table is the one found missing
// or lacking a field.
std::string DatabaseProblem(const platform::Failure& failure, std::string_view table = {});

// Tells the user in a message box with an OK button: the lead, then the problem. Standard error
// gets the failure's detail.
void ReportDatabaseProblem(std::string_view title, std::string_view lead,
                           const platform::Failure& failure, std::string_view table = {});

// Standard error alone hears of a failure, where what the window shows already tells the user.
void LogDatabaseProblem(std::string_view what, const platform::Failure& failure);

}  // namespace quorvane
