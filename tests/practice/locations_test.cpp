#include <gtest/gtest.h>
#include <filesystem>
#include <string>

#include "practice/locations.h"
#include "program_fixture.h"

namespace quorvane {
namespace {

namespace fs = std::filesystem;

using LocationsTest = ProgramFixture;

TEST_F(LocationsTest, StoresLieBelowTheProgramDirectory) {
  EXPECT_EQ(Locations::DatabaseFile(), programDirectory / "数据库" / "data.mdb");
  EXPECT_EQ(Locations::SettingsFile(), programDirectory / "setting" / "setting.ini");
  EXPECT_EQ(Locations::SyllabusPage(), programDirectory / "试题库" / "dg.mht");
}

TEST_F(LocationsTest, PagesStayInsideTheirFolderOfTheQuestionBank) {
  const fs::path bank = programDirectory / "试题库";
  struct Case {
    std::string folder, pageId;
    fs::path question, analysis;
  } cases[] = {
      {"2024上", "16", bank / "2024上/16.mht", bank / "2024上/16a.mht"},
      {"f", "", bank / "f/.mht", bank / "f/a.mht"},
      {"f", "大题1", bank / "f/大题1.mht", bank / "f/大题1a.mht"},
      {"..", "1", {}, {}},
      {"../../etc", "passwd", {}, {}},
      {"f", "../../../x", {}, {}},
      {"/etc", "1", {}, {}},
      {"a/b", "1", {}, {}},
      {"", "1", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Locations::QuestionPage(c.folder, c.pageId), c.question) << c.folder << c.pageId;
    EXPECT_EQ(Locations::AnalysisPage(c.folder, c.pageId), c.analysis) << c.folder << c.pageId;
  }
}

// A question bank with links in it, and pages outside it that some of the links point to.
class LinkedBankTest : public ProgramFixture {
 protected:
  LinkedBankTest() {
    for (const fs::path& page : {bank / "f1/1.mht", bank / "f1/1a.mht", outside / "1.mht",
                                 outside / "1a.mht", outside / "2.mht"}) {
      fs::create_directories(page.parent_path());
      WriteBytes(page, "page");
    }
    fs::create_directory_symlink(outside, bank / "out");
    fs::create_directory_symlink("../outside", bank / "relativeOut");
    fs::create_directory_symlink(programDirectory, bank / "up");
    fs::create_directory_symlink(bank / "f1", bank / "in");
    fs::create_directory_symlink("f1", bank / "relativeIn");
    fs::create_symlink(outside / "2.mht", bank / "f1/2.mht");
    fs::create_symlink("../../outside/1.mht", bank / "f1/3.mht");
    fs::create_symlink(bank / "f1/1.mht", bank / "f1/4.mht");
    fs::create_symlink(outside / "gone.mht", bank / "f1/5.mht");
  }

  const fs::path bank = programDirectory / "试题库";
  const fs::path outside = programDirectory / "outside";
};

// Pages are checked with their links followed: one that would lie outside the bank is refused,
// whether it exists or not; one inside is given, also when it is missing (a blank page).
TEST_F(LinkedBankTest, PagesAreGivenOnlyWhereTheirLinksStayInsideTheBank) {
  struct Case {
    std::string folder, pageId;
    fs::path question, analysis;
  } cases[] = {
      {"out", "1", {}, {}},                 // a folder link leading out
      {"out", "9", {}, {}},                 // a missing page behind it would lie outside as well
      {"relativeOut", "1", {}, {}},         // a relative folder link leading out
      {"up", "1", {}, {}},                  // a link to the bank's parent
      {"f1", "2", {}, bank / "f1/2a.mht"},  // a file link leading out; its analysis is missing
      {"f1", "3", {}, bank / "f1/3a.mht"},  // a relative file link leading out
      {"f1", "5", {}, bank / "f1/5a.mht"},  // a file link leading nowhere
      {"f1", "1", bank / "f1/1.mht", bank / "f1/1a.mht"},
      {"f1", "4", bank / "f1/4.mht", bank / "f1/4a.mht"},  // a file link staying inside
      {"in", "1", bank / "in/1.mht", bank / "in/1a.mht"},  // a folder link staying inside
      {"relativeIn", "1", bank / "relativeIn/1.mht", bank / "relativeIn/1a.mht"},
      {"f1", "9", bank / "f1/9.mht", bank / "f1/9a.mht"},  // missing
      {"f9", "1", bank / "f9/1.mht", bank / "f9/1a.mht"},  // in a missing folder
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Locations::QuestionPage(c.folder, c.pageId), c.question)
        << c.folder << "/" << c.pageId;
    EXPECT_EQ(Locations::AnalysisPage(c.folder, c.pageId), c.analysis)
        << c.folder << "/" << c.pageId;
  }
}

}  // namespace
}  // namespace quorvane
