#include <gtest/gtest.h>

#include "practice/locations.h"
#include "program_fixture.h"

namespace quorvane {
namespace {

using LocationsTest = ProgramFixture;

TEST_F(LocationsTest, StoresLieBelowTheProgramDirectory) {
  EXPECT_EQ(Locations::DatabaseFile(), programDirectory / "数据库" / "data.mdb");
  EXPECT_EQ(Locations::SettingsFile(), programDirectory / "setting" / "setting.ini");
  EXPECT_EQ(Locations::SyllabusPage(), programDirectory / "试题库" / "dg.mht");
}

TEST_F(LocationsTest, PagesStayInsideTheirFolderOfTheQuestionBank) {
  const std::filesystem::path bank = programDirectory / "试题库";
  struct Case {
    std::string folder, pageId;
    std::filesystem::path question, analysis;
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

}  // namespace
}  // namespace quorvane
