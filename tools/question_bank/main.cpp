// make_question_bank: writes the sample question bank beside the built program.
//
//   make_question_bank --content DIR --out PROGRAM_DIR [--fresh-database]
//
// Writes PROGRAM_DIR/数据库/data.mdb only when it does not exist yet, since the user's answers
// live there; --fresh-database replaces it. The pages below PROGRAM_DIR/试题库 are written every
// time. The folder PROGRAM_DIR/setting is created for the program's settings file, which is left
// to the program.
#include <cstddef>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/question_bank/bank_planner.h"
#include "tools/question_bank/bank_summary.h"
#include "tools/question_bank/content_reader.h"
#include "tools/question_bank/database_writer.h"
#include "tools/question_bank/page_writer.h"

namespace {

namespace fs = std::filesystem;
using namespace question_bank;

constexpr std::string_view kUsage =
    "usage: make_question_bank --content DIR --out PROGRAM_DIR [--fresh-database]\n";

struct Options {
  fs::path content;
  fs::path out;
  bool freshDatabase = false;
};

bool ParseOptions(const std::vector<std::string>& args, Options& options) {
  for (size_t i = 0; i < args.size(); ++i) {
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--content" && hasValue) {
      options.content = args[++i];
    } else if (args[i] == "--out" && hasValue) {
      options.out = args[++i];
    } else if (args[i] == "--fresh-database") {
      options.freshDatabase = true;
    } else {
      return false;
    }
  }
  return !options.content.empty() && !options.out.empty();
}

int Fail(const std::string& message) {
  std::cerr << "make_question_bank: " << message << "\n";
  return 1;
}

// Keeps an existing database and tells when it was built for another layout than the pages now
// written: its stored answers and correct letters may then not match the pages.
void KeepDatabase(const Bank& bank, const fs::path& database) {
  if (StoredFingerprint(database) != LayoutFingerprint(bank)) {
    std::cerr << "make_question_bank: warning: " << database.string()
              << " was built for another version of the bank; it is kept with its answers. "
                 "Run with --fresh-database to replace it (its answers are lost).\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::cerr << kUsage;
    return 2;
  }
  if (!fs::is_directory(options.content)) {
    return Fail("content folder " + options.content.string() + " not found");
  }
  std::vector<std::string> warnings;
  const Content content = ReadContent(options.content, warnings);
  for (const std::string& warning : warnings) {
    std::cerr << "make_question_bank: warning: " << warning << "\n";
  }
  if (content.cases.empty()) {
    return Fail("no case study in " + (options.content / "afternoon").string() +
                "; every paper's afternoon half needs one");
  }
  const Bank bank = PlanBank(content);

  std::error_code error;
  for (const char* folder : {"数据库", "setting", "试题库"}) {
    fs::create_directories(options.out / folder, error);
    if (error) return Fail("cannot create " + (options.out / folder).string());
  }
  const fs::path database = options.out / "数据库" / "data.mdb";
  std::string message;
  if (options.freshDatabase || !fs::exists(fs::symlink_status(database))) {
    if (!WriteDatabase(bank, database, message)) return Fail(message);
  } else {
    KeepDatabase(bank, database);
  }
  if (!WritePages(bank, options.out / "试题库", message)) return Fail(message);
  std::cout << "make_question_bank: " << DescribeBank(bank) << "\n";
  return 0;
}
