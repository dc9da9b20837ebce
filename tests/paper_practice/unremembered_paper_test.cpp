// A paper choice that setting.ini cannot take: the paper loads all the same, one message box says
// that the choice is not remembered and why, and the setting folder keeps its files byte for byte.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>

#include "as_ordinary_user.h"
#include "paper_window_fixture.h"
#include "small_disk.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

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
  SmallDisk disk(SettingFolder(), "64k");
  if (!disk.Mounted()) GTEST_SKIP() << "no small disk here: " << disk.WhyNotMounted();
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
