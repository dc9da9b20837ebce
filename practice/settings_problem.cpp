/*
 * Builds the texts that tell the user the settings file did not take a write, and shows them. A
 * failure goes first through SettingsFileProblem, which names the file by its path from the run
 * directory and adds a reason picked by the failure's kind. PaperNotRemembered and
 * PaperTypeNotStored each add what the failure means for the user. ReportSettingsProblem writes
 * the failure's detail to standard error and shows the text in a warning box.
 */
#include "practice/settings_problem.h"

#include <cstdio>

#include "platform/window/program.h"
#include "practice/locations.h"

namespace quorvane {
namespace {

// Each kind without a sentence of its own falls through to the general text returned after the
// switch, and so does a value outside the listed cases.
std::string_view Reason(platform::FailureKind kind) {
  switch (kind) {
    case platform::FailureKind::Missing:
      return "找不到这个文件所在的文件夹";
    case platform::FailureKind::Unreadable:
      return "这个文件无法读取";
    case platform::FailureKind::ReadOnly:
      return "这个文件无法写入（只读）";
    case platform::FailureKind::DiskFull:
      return "磁盘已满";
    case platform::FailureKind::Refused:
      return "试卷名称或文件夹名含有无法保存的字符";
    case platform::FailureKind::NotStored:
    case platform::FailureKind::NotADatabase:
    case platform::FailureKind::NoSuchTable:
    case platform::FailureKind::NoSuchField:
    case platform::FailureKind::Busy:
      break;
  }
  return "这个文件无法写入";
}

std::string SettingsFileProblem(const platform::Failure& failure) {
  // Relative to the run directory, so a file in its setting folder reads "setting/setting.ini", as
  // the start window test expects.
  std::string text =
      Locations::SettingsFile().lexically_relative(platform::Program::RunDirectory()).string();
  text += "：";
  text += Reason(failure.kind);
  return text;
}

}  // namespace

std::string PaperNotRemembered(const platform::Failure& failure) {
  return SettingsFileProblem(failure) + "。\n试卷照常打开，但下次打开时不会回到这份试卷。";
}

std::string PaperTypeNotStored(const platform::Failure& failure) {
  return SettingsFileProblem(failure) + "。\n练习窗口将按这个文件中原有的试卷类型打开。";
}

void ReportSettingsProblem(std::string_view title, const std::string& text,
                           const platform::Failure& failure) {
  // The title is printed with %.*s and its size because a string_view need not end in a NUL.
  std::fprintf(stderr, "quorvane: %.*s: %s\n", static_cast<int>(title.size()), title.data(),
               failure.detail.c_str());
  platform::Dialog::MessageBox(text, platform::Dialog::kOkWarning, title);
}

}  // namespace quorvane
