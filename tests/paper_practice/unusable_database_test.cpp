#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "paper_window_fixture.h"

namespace quorvane {
namespace {

using UnusableDatabaseTest = PaperWindowFixture;

// The window names the problem once, by the file's path from the program's folder, and the file
// stays exactly as it was.
TEST_F(UnusableDatabaseTest, ThePaperWindowSaysOnceWhyItCannotUseTheDatabase) {
  const std::string database = FileBytes(DatabaseFile());
  struct Case {
    const char* name;
    std::function<void()> arrange;
    std::string says;
  } cases[] = {
      {"missing", [&] { std::filesystem::remove(DatabaseFile()); }, "找不到这个文件"},
      {"empty", [&] { WriteBytes(DatabaseFile(), ""); }, "这个文件不是数据库"},
      {"truncated", [&] { WriteBytes(DatabaseFile(), database.substr(0, 3000)); },
       "这个文件不是数据库"},
      {"not a database", [&] { WriteBytes(DatabaseFile(), std::string(4096, 'x')); },
       "这个文件不是数据库"},
      {"a folder",
       [&] {
         std::filesystem::remove(DatabaseFile());
         std::filesystem::create_directory(DatabaseFile());
       },
       "这个文件无法读取"},
      {"without its tables", [&] { TestDatabase(DatabaseFile()).Execute("DROP TABLE biao"); },
       "数据库中没有表 biao"},
  };
  ChoosePaperOne();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(DatabaseFile());
    WritePracticeDatabase(DatabaseFile());
    c.arrange();
    const bool isFile = std::filesystem::is_regular_file(DatabaseFile());
    const std::string before = isFile ? FileBytes(DatabaseFile()) : "";
    const std::size_t shownBefore = runtime.MessageBoxes().size();
    // After OK the window goes on as ever: no paper to list, the chosen paper where it is.
    InPaperWindow(
        [&](Window& paper) { EXPECT_EQ(paper.Find("试卷列表框").List().ItemCount(), 0); });
    ASSERT_EQ(runtime.MessageBoxes().size(), shownBefore + 1);
    EXPECT_EQ(runtime.MessageBoxes().back().title, "无法打开数据库");
    EXPECT_EQ(runtime.MessageBoxes().back().text, "数据库/data.mdb：" + c.says);
    EXPECT_EQ(std::filesystem::is_regular_file(DatabaseFile()), isFile);
    if (isFile) {
      EXPECT_EQ(FileBytes(DatabaseFile()), before);
    }
  }
}

}  // namespace
}  // namespace quorvane
