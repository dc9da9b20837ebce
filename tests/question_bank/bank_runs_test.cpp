// How runs of the generator treat what is already there: the answers in data.mdb survive a
// rebuild, a fresh copy is made only on request, and bad arguments or content write nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <ostream>
#include <vector>

#include "bank_harness.h"

namespace bank_test {
namespace {

// The paper table whose first morning row SetUp marks as answered, and which FirstAnswer reads
// back.
constexpr const char* kFirstPaper = "2023年下半年网络工程师仿真卷";

// Returns ni and duicuo of question 1 in the 上午 half of kFirstPaper. Comparing the result with the
// values SetUp wrote shows whether a later run kept the database or replaced it.
std::vector<Row> FirstAnswer(const fs::path& database) {
  return TestDatabase(database).Rows("SELECT ni, duicuo FROM " + QuotedName(kFirstPaper) +
                                     " WHERE bianhao = '1' AND biaoshi = '上午'");
}

class BankRunsTest : public testing::Test {
 protected:
  // Each test starts from a bank built from the fixture content, with question 1 answered as 'B'
  // and '答错'. Runs that follow can then be judged by whether that answer survives. The ASSERT
  // stops the test before the UPDATE if the build failed.
  void SetUp() override {
    const GeneratorRun run = BuildBank(FixtureContent(), folder_.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    TestDatabase(database_).Execute(
        "UPDATE " + QuotedName(kFirstPaper) +
        " SET ni = 'B', duicuo = '答错' WHERE bianhao = '1' AND biaoshi = '上午'");
  }

  // folder_ must stay declared before database_, because database_ is initialised from
  // folder_.Path() in member order.
  TemporaryFolder folder_{"bank"};
  const fs::path database_ = DatabaseOf(folder_.Path());
};

TEST_F(BankRunsTest, SecondRunKeepsTheAnsweredDatabaseAndRewritesPages) {
  // Removing one generated page makes the second run write it again; the test checks both that the
  // page is back and that the answered row is untouched.
  const fs::path page = folder_.Path() / "试题库" / "zt2023b" / "1.mht";
  fs::remove(page);
  const GeneratorRun run = BuildBank(FixtureContent(), folder_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(FirstAnswer(database_), (std::vector<Row>{{"B", "答错"}}));
  EXPECT_TRUE(fs::exists(page));
  // When the database belongs to the same bank, the output must not contain a warning that names
  // it.
  EXPECT_EQ(run.output.find("warning: " + database_.string()), std::string::npos) << run.output;
}

TEST_F(BankRunsTest, FreshDatabaseResetsTheAnswers) {
  // With fresh set, the answer goes back to '未答' with an empty verdict, and no file with ".new"
  // appended to the database name may be left behind.
  const GeneratorRun run = BuildBank(FixtureContent(), folder_.Path(), /*fresh=*/true);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(FirstAnswer(database_), (std::vector<Row>{{"未答", ""}}));
  EXPECT_FALSE(fs::exists(fs::path(database_).concat(".new")));
}

TEST_F(BankRunsTest, DatabaseOfAnotherBankIsKeptWithAWarning) {
  // ShippedContent describes a different bank than the one SetUp built. The old database keeps its
  // answer, and the output must mention --fresh-database as the way to replace it.
  const GeneratorRun run = BuildBank(ShippedContent(), folder_.Path());
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(FirstAnswer(database_), (std::vector<Row>{{"B", "答错"}}));
  EXPECT_NE(run.output.find("--fresh-database"), std::string::npos) << run.output;
}

TEST_F(BankRunsTest, UnreadableDatabaseIsLeftAsItIs) {
  // The database is replaced with bytes that are not a database; the run still exits with 0 and
  // must leave those bytes exactly as they were.
  fs::remove(database_);
  WriteBytes(database_, "not a database");
  const GeneratorRun run = BuildBank(FixtureContent(), folder_.Path());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(FileBytes(database_), "not a database");
}

// Only SetUp's build is checked here: the setting folder exists and is empty.
TEST_F(BankRunsTest, ProgramFolderGetsASettingFolderButNoSettingsFile) {
  EXPECT_TRUE(fs::is_directory(folder_.Path() / "setting"));
  EXPECT_TRUE(fs::is_empty(folder_.Path() / "setting"));
}

// Every file of a program folder with its bytes, data.mdb as the rows of its tables.
std::map<std::string, std::string> Snapshot(const fs::path& programDir) {
  std::map<std::string, std::string> files;
  // Only files under 试题库 are collected, keyed by their path relative to the program folder, so
  // that snapshots of two different folders can be compared.
  for (const auto& entry : fs::recursive_directory_iterator(programDir / "试题库")) {
    if (entry.is_regular_file()) {
      files[fs::relative(entry.path(), programDir).string()] = FileBytes(entry.path());
    }
  }
  const fs::path database = DatabaseOf(programDir);
  for (const Row& table :
       TestDatabase(database).Rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    // Each table's rows go under the key "table <name>". Values end in '|' and rows end in a
    // newline, and ORDER BY rowid keeps the row order stable between the two dumps.
    std::string& dump = files["table " + table[0]];
    for (const Row& row :
         TestDatabase(database).Rows("SELECT * FROM " + QuotedName(table[0]) + " ORDER BY rowid")) {
      for (const std::string& value : row) dump += value + "|";
      dump += "\n";
    }
  }
  return files;
}

// Two builds of the same content into different folders must give equal snapshots, so nothing in
// the output may depend on the run or the folder.
TEST(BankOutputTest, TwoBuildsOfTheSameContentAreIdentical) {
  TemporaryFolder first{"bank"}, second{"bank"};
  ASSERT_EQ(BuildBank(ShippedContent(), first.Path()).exitCode, 0);
  ASSERT_EQ(BuildBank(ShippedContent(), second.Path()).exitCode, 0);
  EXPECT_EQ(Snapshot(first.Path()), Snapshot(second.Path()));
}

// One bad command line, named for the test output, with the exit code it must end with.
struct BadRun {
  std::string name;
  std::vector<std::string> arguments;  // "OUT" stands for the output folder
  int exitCode;

  friend void PrintTo(const BadRun& value, std::ostream* out) { *out << value.name; }
};

class BadRunTest : public testing::TestWithParam<BadRun> {};

TEST_P(BadRunTest, WritesNothing) {
  TemporaryFolder folder{"bank"};
  // out does not exist before the run, so finding it absent afterwards shows that the run created
  // nothing.
  const fs::path out = folder.Path() / "program";
  std::vector<std::string> arguments = GetParam().arguments;
  for (std::string& argument : arguments) {
    if (argument == "OUT") argument = out.string();
  }
  const GeneratorRun run = RunGenerator(arguments);
  EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
  EXPECT_FALSE(fs::exists(out));
}

// Argument errors must exit with 2, and missing content or content without cases with 1. The
// fixture's morning subfolder serves as content that has no cases.
INSTANTIATE_TEST_SUITE_P(
    Arguments, BadRunTest,
    testing::Values(
        BadRun{"NoArguments", {}, 2}, BadRun{"NoOut", {"--content", QUESTION_BANK_FIXTURE}, 2},
        BadRun{"OutWithoutValue", {"--content", QUESTION_BANK_FIXTURE, "--out"}, 2},
        BadRun{"UnknownOption", {"--content", QUESTION_BANK_FIXTURE, "--out", "OUT", "-x"}, 2},
        BadRun{"MissingContent", {"--content", "/nonexistent/content", "--out", "OUT"}, 1},
        BadRun{"ContentWithoutCases",
               {"--content", QUESTION_BANK_FIXTURE "/morning", "--out", "OUT"},
               1}),
    [](const testing::TestParamInfo<BadRun>& info) { return info.param.name; });

}  // namespace
}  // namespace bank_test
