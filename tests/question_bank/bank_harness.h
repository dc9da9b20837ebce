#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the built generator and reads what it wrote.
namespace bank_test {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;

// A fresh temporary folder, removed with everything in it when the object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

struct GeneratorRun {
  int exitCode = -1;
  std::string output;  // stdout and stderr together
};

// Runs make_question_bank with the given arguments.
GeneratorRun RunGenerator(const std::vector<std::string>& arguments);

// Runs it with --content and --out, plus --fresh-database when `fresh`.
GeneratorRun BuildBank(const fs::path& content, const fs::path& out, bool fresh = false);

fs::path FixtureContent();
fs::path ShippedContent();
fs::path DatabaseOf(const fs::path& programDir);

// Every row of a query, each value as text (NULL as ""); fails the test when it cannot run.
std::vector<Row> Query(const fs::path& database, const std::string& sql);

// Runs a statement that changes the database.
void Execute(const fs::path& database, const std::string& sql);

std::string QuotedName(const std::string& name);
std::string ReadFile(const fs::path& file);

}  // namespace bank_test
