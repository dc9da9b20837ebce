#include "practice/database_problem.h"

#include "platform/window/program.h"
#include "practice/locations.h"

namespace quorvane {
namespace {

std::string_view Reason(platform::FailureKind kind) {
  switch (kind) {
    case platform::FailureKind::Missing:
      return "找不到这个文件";
    case platform::FailureKind::NotADatabase:
      return "这个文件不是数据库";
    case platform::FailureKind::Unreadable:
      return "这个文件无法读取";
    case platform::FailureKind::NoSuchTable:
      return "数据库中没有表 ";
    case platform::FailureKind::NotStored:
      return "数据库无法写入（正被占用、只读或已不在）";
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
  std::string text =
      Locations::DatabaseFile().lexically_relative(platform::Program::RunDirectory()).string();
  text += "：";
  text += Reason(failure.kind);
  if (failure.kind == platform::FailureKind::NoSuchTable) text += table;
  return text;
}

void ShowDatabaseProblem(std::string_view title, std::string_view text) {
  platform::Dialog::MessageBox(text, platform::Dialog::kOkWarning, title);
}

}  // namespace quorvane
