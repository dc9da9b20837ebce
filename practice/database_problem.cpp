/*
 * Turns a failure of the practice database into one line for the user: the database file's path
 * from the run directory, then a cause chosen by the failure's kind. Reporting logs the detail to
 * standard error before the box opens.
 */
#include "practice/database_problem.h"

#include <cstdio>

#include "platform/window/program.h"
#include "practice/locations.h"

namespace quorvane {
namespace {

// Only the missing-table and missing-field cases use the table passed in; any kind the switch does
// not name gets the general sentence at the end.
std::string Reason(const platform::Failure& failure, std::string_view table) {
  switch (failure.kind) {
    case platform::FailureKind::Missing:
      return "找不到这个文件";
    case platform::FailureKind::NotADatabase:
      return "这个文件不是数据库";
    case platform::FailureKind::Unreadable:
      return "这个文件无法读取";
    case platform::FailureKind::NoSuchTable:
      return "数据库中没有表 " + std::string(table);
    case platform::FailureKind::NoSuchField:
      return "表 " + std::string(table) + " 中没有字段 " + failure.field;
    case platform::FailureKind::Busy:
      return "这个文件正被其他程序占用，请稍后再试";
    case platform::FailureKind::NotStored:
      return "数据库无法写入（只读、磁盘已满或已不在）";
    case platform::FailureKind::ReadOnly:
      return "这个文件无法写入（只读）";
    case platform::FailureKind::DiskFull:
      return "磁盘已满";
    case platform::FailureKind::Refused:
      return "这张题目表无法安全写入";
  }
  return "这个文件无法使用";
}

}  // namespace

std::string DatabaseProblem(const platform::Failure& failure, std::string_view table) {
  // lexically_relative works on the path text alone and touches no file; it gives an empty path
  // when the two paths have different roots.
  std::string text =
      Locations::DatabaseFile().lexically_relative(platform::Program::RunDirectory()).string();
  return text + "：" + Reason(failure, table);
}

void ReportDatabaseProblem(std::string_view title, std::string_view lead,
                           const platform::Failure& failure, std::string_view table) {
  LogDatabaseProblem(title, failure);
  platform::Dialog::MessageBox(std::string(lead) + DatabaseProblem(failure, table),
                               platform::Dialog::kOkWarning, title);
}

void LogDatabaseProblem(std::string_view what, const platform::Failure& failure) {
  // %.*s with the view's size is needed because a string_view need not end in a null character.
  std::fprintf(stderr, "quorvane: %.*s: %s\n", static_cast<int>(what.size()), what.data(),
               failure.detail.c_str());
}

}  // namespace quorvane
