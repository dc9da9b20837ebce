/*
 * Tests Settings::Read and Settings::Write against a real setting.ini in a fresh temporary folder
 * per test, judging by the bytes on disk, file permissions and the kind of each failure. Refused,
 * blocked and unneeded writes must leave the file byte for byte as it was. WritesWithoutPrivileges
 * runs a write in a forked child that, when the tests run as root, first hands the folder to an
 * unprivileged user and drops to it, so that permission bits alone decide whether the write can
 * happen.
 */
#include "platform/settings/settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "file_bytes.h"
#include "paper_type_files.h"
#include "temporary_folder.h"

namespace platform {
namespace {

using quorvane::FileBytes;
using quorvane::WriteBytes;

namespace fs = std::filesystem;

// Members are set up in declaration order, so temporaryFolder_ must stay before folder_ and
// folder_ before file_, each being built from the one above it.
class SettingsFile : public testing::Test {
 protected:
  const quorvane::TemporaryFolder temporaryFolder_{"settings"};
  const fs::path folder_ = temporaryFolder_.Path();
  const fs::path file_ = folder_ / "setting.ini";
};

TEST_F(SettingsFile, MissingFileReadsDefault) {
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "");
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型", "biao"), "biao");
}

TEST_F(SettingsFile, WriteCreatesGbkFileInExistingFolder) {
  ASSERT_TRUE(Settings::Write(file_, "试卷类型", "类型", "biao"));
  EXPECT_EQ(FileBytes(file_), kRealPapersFile);
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0644));
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "biao");
}

TEST_F(SettingsFile, WriteChangesValueAndKeepsPermissionsAndNoTemporaryFile) {
  WriteBytes(file_, kRealPapersFile);
  fs::permissions(file_, fs::perms(0600));
  ASSERT_TRUE(Settings::Write(file_, "试卷类型", "类型", "mbiao"));
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "mbiao");
  EXPECT_EQ(fs::status(file_).permissions(), fs::perms(0600));
  // Only setting.ini is left in the folder, so the temporary file the write goes through is gone.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, MissingFolderIsNotCreated) {
  fs::path inMissingFolder = folder_ / "setting" / "setting.ini";
  Result<> written = Settings::Write(inMissingFolder, "试卷类型", "类型", "biao");
  ASSERT_FALSE(written);
  EXPECT_EQ(written.Error().kind, FailureKind::FolderMissing);
  // The failure names the full path of the file, not the folder that is missing.
  EXPECT_EQ(written.Error().file, inMissingFolder.string());
  EXPECT_FALSE(fs::exists(folder_ / "setting"));
  EXPECT_EQ(Settings::Read(inMissingFolder, "试卷类型", "类型", "none"), "none");
}

TEST_F(SettingsFile, FolderInPlaceOfFileIsLeftAlone) {
  fs::create_directory(file_);
  EXPECT_EQ(Settings::Read(file_, "s", "k", "default"), "default");
  Result<> written = Settings::Write(file_, "s", "k", "v");
  ASSERT_FALSE(written);
  // The directory is reported as Unreadable and stays in place instead of being replaced.
  EXPECT_EQ(written.Error().kind, FailureKind::Unreadable);
  EXPECT_TRUE(fs::is_directory(file_));
}

// A write that the file cannot take as given is refused whole: the file stays the GBK file it was,
// byte for byte, and the key written along with the refused one is not stored either.
TEST_F(SettingsFile, RefusedWriteLeavesFileUnchanged) {
  // `why` is searched for in the failure's detail, so each refusal must name its reason.
  struct Case {
    std::string section, key, value;
    std::string why;  // in the failure's detail
  } cases[] = {
      {"试卷类型", "类型", "biao\r\n[x]", "a line break"},
      {"试卷类型", "类型", "卷😀", " is not in GBK"},
      {"试卷类型", "类型", "𠀀", " is not in GBK"},  // CJK Extension B
      // glibc's GBK encoder would drop it silently
      {"试卷类型", "类型", "m\U000E0001", " is not in GBK"},
      {"试卷类型", "类型😀", "mbiao", " is not in GBK"},
      {"试卷类型😀", "类型", "mbiao", " is not in GBK"},
      {"试卷类型", "类型=m", "mbiao", "\"=\" or a leading \"[\""},
      {"试卷类型", "[类型", "mbiao", "\"=\" or a leading \"[\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.section + " " + c.key + " " + c.value);
    // The file is written afresh for each case, so no case sees another's result.
    WriteBytes(file_, kRealPapersFile);
    Result<> written = Settings::Write(file_, c.section, {{"试卷名称m", "卷九"}, {c.key, c.value}});
    ASSERT_FALSE(written);
    EXPECT_EQ(written.Error().kind, FailureKind::Refused);
    EXPECT_NE(written.Error().detail.find(c.why), std::string::npos) << written.Error().detail;
    EXPECT_EQ(FileBytes(file_), kRealPapersFile);
  }
}

TEST_F(SettingsFile, EntriesAreStoredInOneWrite) {
  WriteBytes(file_, kRealPapersFile);
  ASSERT_TRUE(Settings::Write(file_, "试卷类型", {{"试卷名称m", "卷九"}, {"试卷文本夹号m", "f9"}}));
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "试卷名称m"), "卷九");
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "试卷文本夹号m"), "f9");
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "biao");
}

// A binary file is kept byte for byte; the new section goes after it.
TEST_F(SettingsFile, BinaryFileKeptAndExtended) {
  std::mt19937 random(7);
  std::string junk(1 << 20, '\0');
  // A fixed seed gives the same megabyte of bytes on every run.
  for (char& byte : junk) byte = static_cast<char>(random());
  WriteBytes(file_, junk);
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型", "none"), "none");
  ASSERT_TRUE(Settings::Write(file_, "试卷类型", "类型", "biao"));
  std::string written = FileBytes(file_);
  // Only the prefix is compared: the old bytes must start the new file, with the new section after
  // them.
  EXPECT_EQ(written.substr(0, junk.size()), junk);
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "biao");
}

TEST_F(SettingsFile, MegabyteLines) {
  std::string longValue(1 << 20, 'x');
  std::string longGbk;
  for (int i = 0; i < (1 << 19); ++i) longGbk += "\xCA\xD4";  // 试, one megabyte of it
  std::string before = "[s]\r\n" + longGbk + "\r\nbig=" + longValue + "\r\nk=1\r\n";
  WriteBytes(file_, before);
  EXPECT_EQ(Settings::Read(file_, "s", "big"), longValue);
  ASSERT_TRUE(Settings::Write(file_, "s", "k", "2"));
  std::string after = before;
  // `before` ends in k=1, CR, LF, so the byte three from the end is the 1 that becomes 2; every
  // other byte stays.
  after.replace(after.size() - 3, 1, "2");
  EXPECT_EQ(FileBytes(file_), after);
  ASSERT_TRUE(Settings::Write(file_, "s", "big", longValue + "y"));
  EXPECT_EQ(Settings::Read(file_, "s", "big"), longValue + "y");
}

// Runs `write` in a child process that holds no right to ignore file permissions (tests may run
// as root, which has it) and returns what it returned.
bool WritesWithoutPrivileges(const fs::path& folder, const std::function<bool()>& write) {
  constexpr uid_t kNobody = 65534;
  if (geteuid() == 0) {
    // Root hands every entry, and then the folder itself, which the iterator does not list, to the
    // unprivileged user, so the child owns everything the test made.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(chown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  }
  // Exit codes: 1 when the write succeeded, 0 when it failed, 2 when privileges could not be
  // dropped.
  pid_t child = fork();
  if (child == 0) {
    // The group is changed first, as a process that has given up root can no longer change its
    // group.
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
    _exit(write() ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) < 2) << "child failed to drop privileges";
  // A child killed by a signal, or ending with 2, counts as a failed write.
  return WIFEXITED(status) && WEXITSTATUS(status) == 1;
}

TEST_F(SettingsFile, ReadOnlyFolderOrFileIsNotWritten) {
  struct Case {
    const char* name;
    fs::perms folder;
    fs::perms file;
  };
  // A folder without write permission, a file without write permission, and a file without read
  // permission must each stop the write.
  for (Case c : {Case{"read-only folder", fs::perms(0555), fs::perms(0644)},
                 Case{"read-only file", fs::perms(0755), fs::perms(0444)},
                 Case{"unreadable file", fs::perms(0755), fs::perms(0200)}}) {
    SCOPED_TRACE(c.name);
    // Opens the folder again after a case that closed it, so the setup below can run.
    fs::permissions(folder_, fs::perms::owner_all);
    WriteBytes(file_, kRealPapersFile);
    fs::permissions(file_, c.file);
    fs::permissions(folder_, c.folder);
    EXPECT_FALSE(WritesWithoutPrivileges(
        folder_, [&] { return Settings::Write(file_, "试卷类型", "类型", "mbiao").Succeeded(); }));
    // Lets the file be read back, as the 0200 case left it unreadable.
    fs::permissions(file_, fs::perms::owner_read);
    EXPECT_EQ(FileBytes(file_), kRealPapersFile);
  }
}

// The value already there: nothing is written, so a file the user cannot write takes the write too,
// and a damaged file of megabytes is not written out again.
TEST_F(SettingsFile, AValueAlreadyStoredIsNotWrittenAgain) {
  WriteBytes(file_, kRealPapersFile);
  fs::permissions(file_, fs::perms(0444));
  fs::permissions(folder_, fs::perms(0555));
  // " biao " trims to the stored biao, so the write succeeds without touching the read-only file;
  // mbiao differs and fails.
  EXPECT_TRUE(WritesWithoutPrivileges(
      folder_, [&] { return Settings::Write(file_, "试卷类型", "类型", " biao ").Succeeded(); }));
  EXPECT_FALSE(WritesWithoutPrivileges(
      folder_, [&] { return Settings::Write(file_, "试卷类型", "类型", "mbiao").Succeeded(); }));
  fs::permissions(folder_, fs::perms::owner_all);
  EXPECT_EQ(FileBytes(file_), kRealPapersFile);
}

TEST_F(SettingsFile, WritableFolderIsWrittenWithoutPrivileges) {
  WriteBytes(file_, kRealPapersFile);
  EXPECT_TRUE(WritesWithoutPrivileges(
      folder_, [&] { return Settings::Write(file_, "试卷类型", "类型", "mbiao").Succeeded(); }));
  EXPECT_EQ(Settings::Read(file_, "试卷类型", "类型"), "mbiao");
}

}  // namespace
}  // namespace platform
