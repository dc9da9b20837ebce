#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "temporary_folder.h"
#include "test_database.h"

// Runs the built generator and reads what it wrote.
namespace bank_test {

using quorvane::FileBytes;
using quorvane::WriteBytes;

namespace fs = std::filesystem;

// Program folders are made, and the generator's databases read, with the shared fixtures.
using quorvane::QuotedName;
using quorvane::TemporaryFolder;
using quorvane::TestDatabase;
using Row = TestDatabase::Row;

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

}  // namespace bank_test
