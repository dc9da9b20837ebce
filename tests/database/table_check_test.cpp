// Connection::CheckTable, which the windows ask before they tell the user a table is missing.
#include <filesystem>
#include <string>
#include <vector>

#include "tests/database/database_fixture.h"

namespace database_test {
namespace {

using platform::FailureKind;

using TableCheckTest = DatabaseTest;

TEST_F(TableCheckTest, FindsTablesAndViewsAsStatementsNameThem) {
  TestDatabase(database_.File()).Execute("CREATE VIEW halves AS SELECT DISTINCT biaoshi FROM biao");
  std::vector<std::string> names = {"biao", "ztml", kPaperTable, kLongTable, "halves", "BIAO"};
  names.insert(names.end(), kOddTableNames.begin(), kOddTableNames.end());
  for (const std::string& name : names) {
    EXPECT_TRUE(connection_.CheckTable(name)) << name;
    records_.Open(platform::Sql::SelectAll(name), 1);  // what the check promises
    EXPECT_EQ(records_.AtEnd(), 0) << name;
  }
}

TEST_F(TableCheckTest, MissingTableIsNoSuchTable) {
  TestDatabase(database_.File()).Execute("CREATE INDEX biao_half ON biao (biaoshi)");
  for (const std::string& name :
       {std::string("mbiao"), std::string(), std::string("biao "), std::string("biao_half"),
        std::string("sqlite_master"), std::string("biao' OR '1'='1"), std::string("biao\0x", 6),
        std::string("２０２３年上半年网络工程师")}) {
    SCOPED_TRACE(name);
    ExpectFailure(connection_.CheckTable(name), FailureKind::NoSuchTable);
  }
}

// Without a database the check says why none is open.
TEST(TableCheckWithoutDatabaseTest, SaysWhyNoneIsOpen) {
  platform::Connection connection;
  ExpectFailure(connection.CheckTable("biao"), FailureKind::Unreadable);
  PracticeDatabase database;
  std::filesystem::remove(database.File());
  EXPECT_FALSE(connection.Open(database.File(), ""));
  ExpectFailure(connection.CheckTable("biao"), FailureKind::Missing);
}

// Another program writes the file and holds it past the wait: the schema cannot be read now.
TEST_F(TableCheckTest, LockedFileIsBusy) {
  TestDatabase other(database_.File());
  other.Execute("BEGIN EXCLUSIVE");
  ExpectFailure(connection_.CheckTable("biao"), FailureKind::Busy);
  other.Execute("ROLLBACK");
  EXPECT_TRUE(connection_.CheckTable("biao"));
}

}  // namespace
}  // namespace database_test
