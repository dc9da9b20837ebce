#pragma once

#include <filesystem>
#include <string>

#include "temporary_folder.h"

namespace database_bench {

// A fault the window runtime reports (a control name a window lacks, a window nobody expected)
// means the figures measure something else: the run ends with the fault on standard error.
[[noreturn]] void EndOnFault(const std::string& fault);

// A bank made by make_bank.py, by its name: x1 (the sample), x10 or x100.
std::filesystem::path BankFile(const std::string& bank);

// A temporary program folder for the windows: 数据库/data.mdb copied from a bank (none for an
// empty path, so that the windows find no database) and a setting folder; removed with everything
// in it when it goes away.
class ProgramFolder {
 public:
  explicit ProgramFolder(const std::filesystem::path& bank);

  const std::filesystem::path& Directory() const { return folder_.Path(); }
  std::filesystem::path DatabaseFile() const { return Directory() / "数据库" / "data.mdb"; }

  // setting.ini as after choosing a real paper in a paper list.
  void ChooseRealPaper(const std::string& name, const std::string& folder) const;

 private:
  quorvane::TemporaryFolder folder_{"bench"};
};

}  // namespace database_bench
