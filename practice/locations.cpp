#include "practice/locations.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/window/program.h"

namespace quorvane::Locations {
namespace {

namespace fs = std::filesystem;

// The path with every link on it followed, also for a page that does not exist (yet): the longest
// part of it that exists, a link included, is resolved and the rest appended as it stands. Nothing
// for a link that leads nowhere, as where it leads cannot be checked.
std::optional<fs::path> Resolved(const fs::path& path) {
  std::error_code error;
  fs::path existing = path;
  while (existing.has_relative_path() && !fs::exists(fs::symlink_status(existing, error))) {
    existing = existing.parent_path();
  }
  fs::path resolved = fs::canonical(existing, error);
  if (error) return std::nullopt;
  if (existing == path) return resolved;
  return resolved / path.lexically_relative(existing);
}

// Whether `inside` lies below `folder`; both are resolved, so neither holds "." or "..".
bool LiesBelow(const fs::path& inside, const fs::path& folder) {
  auto [folderLeft, insideLeft] =
      std::mismatch(folder.begin(), folder.end(), inside.begin(), inside.end());
  return folderLeft == folder.end() && insideLeft != inside.end();
}

// Joins folder and file name below the question bank, or gives the empty path when the result
// would not stand directly in a sub-folder of the bank (".." or "/" in the stored names), or would
// leave the bank through a link in it.
fs::path PageInBank(std::string_view folder, std::string fileName) {
  fs::path bank = QuestionBank();
  fs::path page = (bank / std::string(folder) / fileName).lexically_normal();
  if (page.parent_path().parent_path() != bank.lexically_normal()) return {};
  std::optional<fs::path> resolvedBank = Resolved(bank);
  std::optional<fs::path> resolvedPage = Resolved(page);
  if (!resolvedBank || !resolvedPage || !LiesBelow(*resolvedPage, *resolvedBank)) return {};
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
