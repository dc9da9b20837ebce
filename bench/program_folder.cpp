/*
 * Sets up the folder the measured windows run in: BankFile names a bank's file, the constructor
 * makes the setting folder and a copy of that bank, and ChooseRealPaper writes the paper keys a
 * window reads when it opens. ChooseRealPaper writes into the setting folder, which only the
 * constructor makes.
 */
#include "bench/program_folder.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "platform/settings/settings.h"
#include "practice/data_names.h"

namespace database_bench {

namespace names = quorvane::names;

// The std::abort after the message ends the process, so no figure is taken after a fault.
void EndOnFault(const std::string& fault) {
  std::fprintf(stderr, "database_bench: %s\n", fault.c_str());
  std::abort();
}

// "x10" gives BENCH_BANKS_DIR/x10.mdb; the name is not checked, so a missing bank only shows when
// the constructor copies it.
std::filesystem::path BankFile(const std::string& bank) {
  return std::filesystem::path(BENCH_BANKS_DIR) / (bank + ".mdb");
}

ProgramFolder::ProgramFolder(const std::filesystem::path& bank) {
  // Made for every bank, the empty path included, so that ChooseRealPaper can always write
  // setting.ini.
  std::filesystem::create_directories(Directory() / "setting");
  if (!bank.empty()) {
    std::filesystem::create_directories(DatabaseFile().parent_path());
    // copy_file throws if the bank is missing or the copy already exists.
    std::filesystem::copy_file(bank, DatabaseFile());
  }
}

void ProgramFolder::ChooseRealPaper(const std::string& name, const std::string& folder) const {
  const std::filesystem::path settings = Directory() / "setting" / "setting.ini";
  // The && stops at the first failed write, so keys written before it stay in setting.ini.
  const bool written =
      platform::Settings::Write(settings, names::kPaperSection, names::kPaperTypeKey,
                                names::kRealPapers) &&
      platform::Settings::Write(settings, names::kPaperSection, names::kRealPaperNameKey, name) &&
      platform::Settings::Write(settings, names::kPaperSection, names::kRealPaperFolderKey, folder);
  if (!written) throw std::runtime_error("cannot write " + settings.string());
}

}  // namespace database_bench
