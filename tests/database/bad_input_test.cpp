#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "tests/database/database_fixture.h"
#include "tests/database/unprivileged.h"

namespace database_test {
namespace {

using platform::Connection;
using platform::FailureKind;
using platform::RecordSet;
using platform::Sql;

// Runs every operation the windows use on one statement; whatever the set holds, nothing may
// crash. Returns the bianhao values the list loop saw.
std::vector<std::string> UseEveryOperation(RecordSet& records, const Sql& query) {
  std::vector<std::string> listed = ListField(records, query, "bianhao");
  records.Open(query, 1);
  // Whether each succeeds depends on the statement; that none crashes is the point here.
  std::string value;
  static_cast<void>(records.ReadField("daan", value));
  records.MoveLast();
  static_cast<void>(records.MoveFirst());
  static_cast<void>(records.RecordCount());
  static_cast<void>(records.Close());
  return listed;
}

// --- Files that are not an intact practice database ---

struct BadFileCase {
  std::string label;
  std::function<std::optional<std::string>()> content;  // nothing: no file at all
  FailureKind kind;
};

void PrintTo(const BadFileCase& file, std::ostream* out) { *out << file.label; }

class BadDatabaseFileTest : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadDatabaseFileTest, SaysWhyGivesEmptySetsAndLeavesTheFileAlone) {
  PracticeDatabase folder;  // only its folder is used; data.mdb is replaced below
  const std::filesystem::path file = folder.File();
  std::filesystem::remove(file);
  const std::optional<std::string> content = GetParam().content();
  if (content) WriteBytes(file, *content);

  {
    Connection connection;
    RecordSet records;
    ExpectFailure(connection.Open(file, ""), GetParam().kind);
    EXPECT_FALSE(connection.IsOpen());
    records.Attach(connection);
    for (const Sql& query : {Sql::SelectAll("biao"), HalfOf(kPaperTable, "上午")}) {
      // Every operation says why no database is open, and the set stays empty.
      records.Open(query, 1);
      EXPECT_NE(records.AtEnd(), 0);
      EXPECT_EQ(CountOf(records), -1);
      ExpectFailure(records.MoveFirst(), GetParam().kind);
      EXPECT_EQ(records.MoveFirst().Error().file, file.string());
      std::string value = "old";
      ExpectFailure(records.ReadField("bianhao", value), GetParam().kind);
      EXPECT_EQ(value, "");
      ExpectFailure(records.WriteField("ni", "A"), GetParam().kind);
      ExpectFailure(records.Update(), GetParam().kind);
      EXPECT_TRUE(UseEveryOperation(records, query).empty());
    }
  }

  EXPECT_EQ(std::filesystem::exists(file), content.has_value());
  if (content) {
    EXPECT_EQ(FileBytes(file), *content);
  }
  EXPECT_FALSE(HasSideFiles(file));
}

std::string PracticeBytes() {
  PracticeDatabase database;
  return FileBytes(database.File());
}

std::string TruncatedDatabase() {
  const std::string bytes = PracticeBytes();
  return bytes.substr(0, bytes.size() / 2);
}

// The b-tree header of the first page, which holds the schema, overwritten.
std::string DamagedFirstPage() {
  std::string bytes = PracticeBytes();
  bytes.replace(100, 8, 8, '\xff');
  return bytes;
}

// A statement of the schema that no longer parses.
std::string DamagedSchema() {
  std::string bytes = PracticeBytes();
  bytes.replace(bytes.find("CREATE TABLE"), 12, "CREATE TABXE");
  return bytes;
}

std::string NotADatabase() {
  std::string bytes("\0\x01\0\0Standard Jet DB\0", 20);
  bytes.resize(8192, '\x5a');
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadDatabaseFileTest,
    ::testing::Values(
        BadFileCase{"Missing", [] { return std::nullopt; }, FailureKind::Missing},
        BadFileCase{"Empty", [] { return std::string(); }, FailureKind::NotADatabase},
        // A database whose pages are damaged is no other format.
        BadFileCase{"Truncated", [] { return TruncatedDatabase(); }, FailureKind::Damaged},
        BadFileCase{"DamagedFirstPage", [] { return DamagedFirstPage(); }, FailureKind::Damaged},
        BadFileCase{"DamagedSchema", [] { return DamagedSchema(); }, FailureKind::Damaged},
        BadFileCase{"NotADatabase", [] { return NotADatabase(); }, FailureKind::NotADatabase},
        BadFileCase{"PlainText", [] { return std::string("hello\n"); }, FailureKind::NotADatabase}),
    [](const auto& info) { return info.param.label; });

TEST(ConnectionTest, UnusablePathsLeaveItClosedAndCreateNothing) {
  PracticeDatabase database;
  const std::filesystem::path missingFolder = database.Folder() / "数据库";
  const std::filesystem::path device = database.Folder() / "device.mdb";
  std::filesystem::create_symlink("/dev/null", device);
  const std::vector<std::pair<std::filesystem::path, FailureKind>> paths = {
      {missingFolder / "data.mdb", FailureKind::Missing},
      {database.Folder() / "missing.mdb", FailureKind::Missing},
      {database.File() / "data.mdb", FailureKind::Missing},  // below a file
      {std::filesystem::path(), FailureKind::Missing},
      {database.Folder(), FailureKind::Unreadable},
      {device, FailureKind::Unreadable},
  };
  for (const auto& [file, kind] : paths) {
    SCOPED_TRACE(file);
    Connection connection;
    ExpectFailure(connection.Open(file, ""), kind);
    EXPECT_FALSE(connection.IsOpen());
  }
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
  EXPECT_FALSE(std::filesystem::exists(database.Folder() / "missing.mdb"));
}

// The kind an Open in a child without privileges failed with, plus one; 0 when it succeeded.
int OpenWithoutPrivileges(const PracticeDatabase& database) {
  return WithoutPrivileges(database.Folder(), [&] {
    Connection connection;
    const platform::Result<> opened = connection.Open(database.File(), "");
    return opened ? 0 : static_cast<int>(opened.Error().kind) + 1;
  });
}

TEST(ConnectionTest, FileThatCannotBeReadIsUnreadable) {
  const int unreadable = static_cast<int>(FailureKind::Unreadable) + 1;
  {
    PracticeDatabase database;
    std::filesystem::permissions(database.File(), std::filesystem::perms::none);
    EXPECT_EQ(OpenWithoutPrivileges(database), unreadable);
  }
  {
    PracticeDatabase database;  // a folder that may not be looked into
    std::filesystem::permissions(database.Folder(), std::filesystem::perms::owner_write);
    EXPECT_EQ(OpenWithoutPrivileges(database), unreadable);
  }
  {
    PracticeDatabase database;  // the same file readable, for the contrast
    EXPECT_EQ(OpenWithoutPrivileges(database), 0);
  }
}

// --- Statements that cannot run, or are not queries ---

struct StatementCase {
  std::string label;
  Sql query;
  FailureKind kind = FailureKind::BadStatement;  // why it cannot run
  std::string table = {};                        // the table it names that is missing or lacks
  std::string field = {};                        // the field it names that is missing
};

void PrintTo(const StatementCase& statement, std::ostream* out) { *out << statement.label; }

class StatementThatCannotRunTest : public DatabaseTest,
                                   public ::testing::WithParamInterface<StatementCase> {};

TEST_P(StatementThatCannotRunTest, GivesAnEmptySetAndChangesNothing) {
  const Sql& query = GetParam().query;
  const std::string before = FileBytes(database_.File());
  records_.Open(query, 1);
  EXPECT_NE(records_.AtEnd(), 0);
  // A statement that could not be built (an empty table name) is no query: an empty set, and
  // nothing that fails. Every other one fails, saying why, and naming the file, and the table or
  // field that is missing.
  if (query.Text().empty()) {
    EXPECT_EQ(CountOf(records_), 0);
    EXPECT_TRUE(records_.MoveFirst());
  } else {
    EXPECT_EQ(CountOf(records_), -1);
    const platform::Result<> moved = records_.MoveFirst();
    ExpectFailure(moved, GetParam().kind);
    EXPECT_EQ(moved.Error().file, database_.File().string());
    EXPECT_EQ(moved.Error().table, GetParam().table);
    EXPECT_EQ(moved.Error().field, GetParam().field);
  }
  EXPECT_TRUE(UseEveryOperation(records_, query).empty());
  records_.Open(Sql::SelectAll("biao"), 1);  // the connection still works
  EXPECT_EQ(CountOf(records_), 2);
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(FileBytes(database_.File()), before);
  EXPECT_FALSE(HasSideFiles(database_.File()));
  EXPECT_FALSE(std::filesystem::exists("other.db"));  // ATTACH would create it here
}

INSTANTIATE_TEST_SUITE_P(
    Statements, StatementThatCannotRunTest,
    ::testing::Values(
        StatementCase{"MissingTable", Sql::SelectAll("nosuchtable"), FailureKind::NoSuchTable,
                      "nosuchtable"},
        StatementCase{"MissingField", Sql::SelectAll(kPaperTable).Where("nosuchfield", "x"),
                      FailureKind::NoSuchField, kPaperTable, "nosuchfield"},
        // A quoted name must never fall back to being a text that equals itself.
        StatementCase{"MissingFieldNamedLikeItsValue",
                      Sql::SelectAll(kPaperTable).Where("nosuchfield", "nosuchfield"),
                      FailureKind::NoSuchField, kPaperTable, "nosuchfield"},
        StatementCase{"EmptyTableName", Sql::SelectAll("").Where("biaoshi", "上午")},
        StatementCase{"NoTable", Sql::AsWritten("SELECT * FROM ")},
        StatementCase{"Garbage", Sql::AsWritten("hello world")},
        StatementCase{"TrailingStatement", Sql::AsWritten("SELECT * FROM biao; DROP TABLE ztml")},
        StatementCase{"TrailingAfterNul",
                      Sql::AsWritten(std::string("SELECT * FROM biao\0; DROP TABLE ztml", 36))},
        StatementCase{"Drop", Sql::AsWritten("DROP TABLE biao")},
        StatementCase{"Delete", Sql::AsWritten("DELETE FROM biao")},
        StatementCase{"Update", Sql::AsWritten("UPDATE biao SET bianhao = 'x'")},
        StatementCase{"Begin", Sql::AsWritten("BEGIN IMMEDIATE")},
        StatementCase{"SwitchToWal", Sql::AsWritten("PRAGMA journal_mode = WAL")},
        StatementCase{"Attach", Sql::AsWritten("ATTACH 'other.db' AS other")},
        // SQLite names a table of the main schema "main.x" in its messages; a table really named
        // so is named whole.
        StatementCase{"MissingTableNamedLikeASchemaAndTable", Sql::SelectAll("main.nosuchtable"),
                      FailureKind::NoSuchTable, "main.nosuchtable"},
        StatementCase{"MissingFieldOfTableNamedLikeASchemaAndTable",
                      Sql::SelectAll(kSchemaLikeTable).Where("nosuchfield", "x"),
                      FailureKind::NoSuchField, kSchemaLikeTable, "nosuchfield"}),
    [](const auto& info) { return info.param.label; });

// --- Names and values that must stay names and values ---

struct LookupCase {
  std::string label;
  Sql query;
  std::vector<std::string> expected;  // the bianhao values of the records found
};

void PrintTo(const LookupCase& lookup, std::ostream* out) { *out << lookup.label; }

class LookupTest : public DatabaseTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, FindsExactlyItsOwnRecordsAndChangesNothing) {
  const std::string before = FileBytes(database_.File());
  EXPECT_EQ(UseEveryOperation(records_, GetParam().query), GetParam().expected);
  EXPECT_EQ(FileBytes(database_.File()), before);
}

std::vector<LookupCase> LookupCases() {
  std::vector<LookupCase> cases;
  int index = 0;
  for (const std::string& table : kOddTableNames) {
    cases.push_back({"OddTable" + std::to_string(index++), Sql::SelectAll(table), {"own"}});
  }
  index = 0;
  for (const std::string& value : kOddValues) {
    cases.push_back({"OddValue" + std::to_string(index++),
                     Sql::SelectAll(kOddValuesTable).Where("bianhao", value).And("biaoshi", "上午"),
                     {value}});
  }
  const std::vector<std::string> craftedTables = {
      "biao; DROP TABLE ztml",
      "biao --",
      R"(biao" WHERE "1"="1)",
      R"(ztml" UNION SELECT * FROM "biao)",
      "biao]",
      "[biao]",
      "'biao'",
  };
  index = 0;
  for (const std::string& table : craftedTables) {
    cases.push_back({"CraftedTable" + std::to_string(index++), Sql::SelectAll(table), {}});
  }
  const std::vector<std::string> craftedValues = {
      "1' OR '1'='1", "上午' --", "上午'; DELETE FROM biao; --", R"(上午" OR "1"="1)", "上午 ",
  };
  index = 0;
  for (const std::string& value : craftedValues) {
    cases.push_back({"CraftedValue" + std::to_string(index++),
                     Sql::SelectAll(kPaperTable).Where("bianhao", value).And("biaoshi", value),
                     {}});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Names, LookupTest, ::testing::ValuesIn(LookupCases()),
                         [](const auto& info) { return info.param.label; });

class OddTableWriteTest : public DatabaseTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(OddTableWriteTest, AnswerReachesExactlyThatTable) {
  records_.Open(Sql::SelectAll(GetParam()).Where("bianhao", "own"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "C"));
  EXPECT_TRUE(records_.Update());
  for (const std::string& table : kOddTableNames) {
    EXPECT_EQ(TestDatabase(database_.File()).Value("SELECT ni FROM " + QuotedName(table)),
              table == GetParam() ? "C" : "未答")
        << table;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, OddTableWriteTest, ::testing::ValuesIn(kOddTableNames));

}  // namespace
}  // namespace database_test
