// A paper choice that setting.ini cannot take: the paper loads all the same, one message box says
// that the choice is not remembered and why, and the setting folder keeps its files byte for byte.
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "paper_window_fixture.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

// While it lives, the process acts as a user without the right to ignore file permissions (tests
// may run as root, which has it), to whom the program's folder and everything in it belong.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const fs::path& folder) {
    if (geteuid() != 0) return;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    dropped_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    EXPECT_TRUE(dropped_) << "no user without privileges";
  }
  ~AsOrdinaryUser() {
    if (dropped_) {
      EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_ = false;
};

// A disk of 64 KiB of its own over `folder`, keeping the folder's files, while it lives. The mount
// stands in a mount namespace of this test process's own, so it goes with the process whatever
// happens. Mounted() is false where the system refuses.
class SmallDisk {
 public:
  explicit SmallDisk(const fs::path& folder) : folder_(folder) {
    std::map<fs::path, std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      files[entry.path()] = FileBytes(entry.path());
    }
    mounted_ = unshare(CLONE_NEWNS) == 0 &&
               mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") == 0;
    if (!mounted_) return;
    for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
  }
  ~SmallDisk() {
    if (mounted_) {
      EXPECT_EQ(umount(folder_.c_str()), 0);
    }
  }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }

  // Fills what room is left with one file.
  void Fill() const {
    std::ofstream filler(folder_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    while (filler.write(block.data(), block.size()) && filler.flush()) {
    }
  }

 private:
  fs::path folder_;
  bool mounted_ = false;
};

class UnrememberedPaperTest : public PaperWindowFixture {
 protected:
  UnrememberedPaperTest() {
    TestDatabase(DatabaseFile())
        .Execute(
            "INSERT INTO biao VALUES ('f9','卷😀'), ('f8','卷八');"
            "CREATE TABLE \"卷😀\" AS SELECT * FROM 卷一; CREATE TABLE 卷八 AS SELECT * FROM 卷一;");
  }

  // Papers other than the one the window opens on (卷一, row 0).
  static constexpr int kPaperGbkLacks = 3;  // 卷😀
  static constexpr int kPaperEight = 4;     // 卷八

  fs::path SettingFolder() const { return programDirectory / "setting"; }

  // Every file of the setting folder with its bytes; none when the folder is gone.
  std::map<std::string, std::string> SettingFiles() const {
    std::map<std::string, std::string> files;
    std::error_code gone;
    for (const fs::directory_entry& entry : fs::directory_iterator(SettingFolder(), gone)) {
      files[entry.path().filename().string()] = FileBytes(entry.path());
    }
    return files;
  }

  using Choice = std::function<void()>;
  // Runs the choice while the settings file fails as the case makes it fail.
  using Failing = std::function<void(const Choice& choose)>;

  // With paper 卷一 remembered and open, chooses the paper in `row` of the paper list under
  // `failing`.
  void ExpectChoiceNotRemembered(int row, const Failing& failing, const std::string& says) {
    ChoosePaperOne();
    InPaperWindow([&](Window& paper) {
      const std::string folder = paper.Find("试卷列表框").List().GetCellText(row, 0);
      const std::string name = paper.Find("试卷列表框").List().GetCellText(row, 1);
      const std::size_t shownBefore = runtime.MessageBoxes().size();
      runtime.SwitchTab(paper, "真题测试选择夹", 0);
      std::map<std::string, std::string> before, after;
      failing([&] {
        before = SettingFiles();
        runtime.DoubleClickRow(paper, "试卷列表框", row);
        after = SettingFiles();
      });
      EXPECT_EQ(after, before);
      ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
      EXPECT_EQ(runtime.MessageBoxes().back().title, "无法记住试卷");
      EXPECT_EQ(
          runtime.MessageBoxes().back().text,
          "setting/setting.ini：" + says + "。\n试卷照常打开，但下次打开时不会回到这份试卷。");
      // The chosen paper is on screen: its name, its morning half listed, its first page.
      EXPECT_EQ(paper.Find("试卷名称标签").Caption(), name);
      EXPECT_EQ(Column(paper, "题目列表框", 0).size(), 75u);
      EXPECT_EQ(paper.Find("web").Address(), Page(folder + "/1.mht"));
    });
  }
};

TEST_F(UnrememberedPaperTest, TheWindowSaysOnceWhyTheChosenPaperIsNotRemembered) {
  struct Case {
    const char* name;
    int row;
    Failing failing;
    std::string says;
  } cases[] = {
      {"read-only file", kPaperEight,
       [&](const Choice& choose) {
         fs::permissions(SettingFolder() / "setting.ini", fs::perms(0444));
         AsOrdinaryUser user(programDirectory);
         choose();
       },
       "这个文件无法写入（只读）"},
      {"folder gone", kPaperEight,
       [&](const Choice& choose) {
         fs::remove_all(SettingFolder());
         choose();
         EXPECT_FALSE(fs::exists(SettingFolder()));
       },
       "找不到这个文件所在的文件夹"},
      {"a name GBK lacks", kPaperGbkLacks, [](const Choice& choose) { choose(); },
       "试卷名称或文件夹名含有无法保存的字符"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_directories(SettingFolder());
    ExpectChoiceNotRemembered(c.row, c.failing, c.says);
  }
}

TEST_F(UnrememberedPaperTest, AFullDisk) {
  SmallDisk disk(SettingFolder());
  if (!disk.Mounted()) GTEST_SKIP() << "the system refuses to mount a small disk here";
  ExpectChoiceNotRemembered(
      kPaperEight,
      [&](const Choice& choose) {
        disk.Fill();
        choose();
      },
      "磁盘已满");
}

}  // namespace
}  // namespace quorvane
