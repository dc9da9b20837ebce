// A settings write cut off by a kill leaves its temporary file beside the settings file; the next
// write removes such files, and nothing else.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_bytes.h"
#include "paper_type_files.h"
#include "platform/settings/settings.h"
#include "temporary_folder.h"

namespace platform {
namespace {

using quorvane::FileBytes;
using quorvane::WriteBytes;

namespace fs = std::filesystem;

// The files in `folder` whose names a write of setting.ini gives its temporary file.
std::vector<fs::path> TemporaryFiles(const fs::path& folder) {
  std::vector<fs::path> found;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.starts_with(".setting.ini.") && name.size() == 19) found.push_back(entry.path());
  }
  return found;
}

// Kills a process that writes the settings file over and over as soon as its temporary file shows,
// until a kill lands before the rename; gives the temporary files left then.
std::vector<fs::path> LeftoversOfKilledWrites(const fs::path& file) {
  const std::string value(8 << 20, 'x');  // a write long enough to be cut off in the middle
  for (int attempt = 0; attempt < 100; ++attempt) {
    const pid_t writer = fork();
    if (writer == 0) {
      while (true) static_cast<void>(Settings::Write(file, "试卷类型", "big", value));
    }
    while (TemporaryFiles(file.parent_path()).empty() && waitpid(writer, nullptr, WNOHANG) == 0) {
    }
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    std::vector<fs::path> left = TemporaryFiles(file.parent_path());
    if (!left.empty()) return left;
  }
  return {};
}

// A temporary file made as a write makes it, holding the whole settings.
fs::path MadeLeftover(const fs::path& folder, const std::string& bytes) {
  std::string path = (folder / ".setting.ini.XXXXXX").string();
  const int fd = mkstemp(path.data());
  EXPECT_GE(fd, 0);
  EXPECT_EQ(write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  close(fd);
  return path;
}

TEST(LeftoverFilesTest, TheNextWriteRemovesTheTemporaryFilesOfCutOffWritesAndNothingElse) {
  const quorvane::TemporaryFolder temporaryFolder{"leftovers"};
  const quorvane::TemporaryFolder elsewhere{"elsewhere"};
  const fs::path folder = temporaryFolder.Path();
  const fs::path file = folder / "setting.ini";

  std::vector<fs::path> leftovers = LeftoversOfKilledWrites(file);
  ASSERT_FALSE(leftovers.empty()) << "no kill landed in the middle of a write";
  WriteBytes(file, kRealPapersFile);
  for (int made = 0; made < 3; ++made) leftovers.push_back(MadeLeftover(folder, kRealPapersFile));

  // Names near the pattern, files of another settings file, and what is no plain file stay.
  const std::vector<std::string> others = {
      ".setting.ini.bak",        ".setting.ini.ABCDE",  ".setting.ini.ABCDEFG",
      ".setting.ini.AB-DEF",     ".setting.ini.AB.DEF", "setting.ini.ABCDEF",
      ".setting.ini.ABCDEF.bak", ".other.ini.ABCDEF",   "x.setting.ini.ABCDEF"};
  for (const std::string& name : others) WriteBytes(folder / name, kRealPapersFile);
  fs::create_directory(folder / ".setting.ini.FOLDER");
  WriteBytes(folder / ".setting.ini.FOLDER" / "inside", kRealPapersFile);
  const fs::path linkedTo = elsewhere.Path() / "linked";
  WriteBytes(linkedTo, kRealPapersFile);
  fs::create_symlink(linkedTo, folder / ".setting.ini.LINKED");

  ASSERT_TRUE(Settings::Write(file, "试卷类型", "类型", "mbiao"));

  for (const fs::path& leftover : leftovers) EXPECT_FALSE(fs::exists(leftover)) << leftover;
  EXPECT_EQ(FileBytes(file), kMockPapersFile);
  for (const std::string& name : others) EXPECT_EQ(FileBytes(folder / name), kRealPapersFile);
  EXPECT_EQ(FileBytes(folder / ".setting.ini.FOLDER" / "inside"), kRealPapersFile);
  EXPECT_TRUE(fs::is_symlink(folder / ".setting.ini.LINKED"));
  EXPECT_EQ(FileBytes(linkedTo), kRealPapersFile);
}

}  // namespace
}  // namespace platform
