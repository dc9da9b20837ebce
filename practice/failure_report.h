#pragma once

#include <string>
#include <string_view>

#include "platform/result.h"

namespace quorvane {

// The titles of the message boxes that tell the user a data file failed them.
inline constexpr std::string_view kCannotOpenDatabase = "无法打开数据库";
inline constexpr std::string_view kCannotStoreAnswer = "无法保存答案";
inline constexpr std::string_view kCannotClearAnswers = "无法清除作答";
inline constexpr std::string_view kCannotScoreTest = "无法计算成绩";
inline constexpr std::string_view kCannotTurnPage = "无法翻页";
inline constexpr std::string_view kCannotShowQuestion = "无法显示题目";
inline constexpr std::string_view kCannotShowCourses = "无法显示课程";
inline constexpr std::string_view kCannotRememberPaper = "无法记住试卷";
inline constexpr std::string_view kCannotStorePaperType = "无法保存试卷类型";

// Tells the user of a failure of the database or the settings file in a message box with an OK
// button, and standard error gets the failure's detail. The box says what did not happen
// (`before`), then the file by its path from the program's folder and the cause, naming the table
// or field it is about, then on a line of its own what follows from it (`after`). Callers pass
// plain clauses; the sentences are closed here:
// "第1题的答案没有保存。数据库/data.mdb：表 卷一 中没有字段 ni". A name too long to read is cut.
void ReportFailure(std::string_view title, const platform::Failure& failure,
                   std::string_view before = {}, std::string_view after = {});

// Standard error alone hears of a failure, where what the window shows already tells the user.
// `what` names what was being done.
void LogFailure(std::string_view what, const platform::Failure& failure);

}  // namespace quorvane
