/*
 * Builds and shows the message for a failure of the database or settings file: a cause chosen by
 * the failure's kind, the file named by its path from the run directory, and optional clauses
 * before and after. Every report is first logged to standard error with a shortened detail.
 */
#include "practice/failure_report.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/text/text.h"
#include "platform/window/program.h"

namespace quorvane {
namespace {

std::string Cause(const platform::Failure& failure) {
  // The table name is shortened once, before the switch, because three of the cases put it into
  // the sentence.
  const std::string table =
      platform::Text::Shortened(failure.table, platform::Text::kReadableLength);
  switch (failure.kind) {
    case platform::FailureKind::Missing:
      return "找不到这个文件";
    case platform::FailureKind::FolderMissing:
      return "找不到这个文件所在的文件夹";
    case platform::FailureKind::NotADatabase:
      return "这个文件不是数据库";
    case platform::FailureKind::Damaged:
      return "这个文件已损坏";
    case platform::FailureKind::Unreadable:
      return "这个文件无法读取";
    case platform::FailureKind::NoSuchTable:
      return "数据库中没有表 " + table;
    case platform::FailureKind::NoSuchField:
      return "表 " + table + " 中没有字段 " +
             platform::Text::Shortened(failure.field, platform::Text::kReadableLength);
    case platform::FailureKind::Busy:
      return "这个文件正被其他程序占用，请稍后再试";
    case platform::FailureKind::InternalConflict:
      return "程序内部的数据库操作相互冲突，请稍后再试";
    case platform::FailureKind::ReadOnly:
      return "这个文件无法写入（只读）";
    case platform::FailureKind::DiskFull:
      return "磁盘已满";
    case platform::FailureKind::ChangedElsewhere:
      return "记录已被其他程序更改或删除";
    case platform::FailureKind::NotStored:
      return "这个文件无法写入";
    case platform::FailureKind::Unaddressable:
      return "表 " + table + " 无法安全写入";
    case platform::FailureKind::BadStatement:
      return "数据库语句无法执行";
    case platform::FailureKind::Refused:
      // Of what the program writes, only a paper's name and folder come from outside.
      return "试卷名称或文件夹名含有无法保存的字符";
  }
  return "这个文件无法使用";
}

std::string FileOf(const platform::Failure& failure) {
  // This works on the path text alone; a file whose root differs from the run directory's gives an
  // empty path, so the message starts with the colon.
  return std::filesystem::path(failure.file)
      .lexically_relative(platform::Program::RunDirectory())
      .string();
}

}  // namespace

void ReportFailure(std::string_view title, const platform::Failure& failure,
                   std::string_view before, std::string_view after) {
  LogFailure(title, failure);
  std::string text = before.empty() ? std::string() : std::string(before) + "。";
  text += FileOf(failure) + "：" + Cause(failure);
  if (!after.empty()) text += "。\n" + std::string(after) + "。";
  platform::Dialog::MessageBox(text, platform::Dialog::kOkWarning, title);
}

void LogFailure(std::string_view what, const platform::Failure& failure) {
  // The log uses its own limit, kLoggedLength, not the readable length that names in the box are
  // cut to.
  const std::string detail =
      platform::Text::Shortened(failure.detail, platform::Text::kLoggedLength);
  std::fprintf(stderr, "quorvane: %.*s: %s\n", static_cast<int>(what.size()), what.data(),
               detail.c_str());
}

}  // namespace quorvane
