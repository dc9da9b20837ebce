#include "practice/locations.h"

#include <string>

#include "platform/window/program.h"

namespace quorvane::Locations {
namespace {

// Joins folder and file name below the question bank, or gives the empty path when the result
// would not stand directly in a sub-folder of the bank (".." or "/" in the stored names).
std::filesystem::path PageInBank(std::string_view folder, std::string fileName) {
  std::filesystem::path bank = QuestionBank();
  std::filesystem::path page = (bank / std::string(folder) / fileName).lexically_normal();
  if (page.parent_path().parent_path() != bank.lexically_normal()) return {};
  return page;
}

}  // namespace

std::filesystem::path DatabaseFile() {
  return platform::Program::RunDirectory() / "数据库" / "data.mdb";
}

std::filesystem::path SettingsFile() {
  return platform::Program::RunDirectory() / "setting" / "setting.ini";
}

std::filesystem::path QuestionBank() { return platform::Program::ContentDirectory() / "试题库"; }

std::filesystem::path QuestionPage(std::string_view folder, std::string_view pageId) {
  return PageInBank(folder, std::string(pageId) + ".mht");
}

std::filesystem::path AnalysisPage(std::string_view folder, std::string_view pageId) {
  return PageInBank(folder, std::string(pageId) + "a.mht");
}

std::filesystem::path SyllabusPage() { return QuestionBank() / "dg.mht"; }

}  // namespace quorvane::Locations
