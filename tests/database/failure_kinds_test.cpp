// Failures made to happen for real on the file, each of the kind its cause gives: a table or field
// missing is found in the schema, the rest by SQLite's result code, and nothing by SQLite's words,
// which differ between versions.
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "tests/database/database_fixture.h"

namespace database_test {
namespace {

using platform::Connection;
using platform::FailureKind;
using platform::RecordSet;
using platform::Sql;

class FailureKindsTest : public DatabaseTest {
 protected:
  // Another program changes the file.
  void Elsewhere(const std::string& sql) { TestDatabase(database_.File()).Execute(sql); }

  // Opens the set on the query and checks that it can be read, so that its statement is compiled
  // and kept when the file changes underneath.
  void OpenAndRead(const Sql& query) {
    records_.Open(query, 1);
    EXPECT_TRUE(records_.MoveFirst());
    EXPECT_EQ(records_.AtEnd(), 0);
  }

  // Why the query fails now: its failure at MoveFirst, which RecordCount must give too.
  platform::Result<> FailureOf(const Sql& query) {
    records_.Open(query, 1);
    const platform::Result<int> counted = records_.RecordCount();
    records_.Open(query, 1);
    const platform::Result<> moved = records_.MoveFirst();
    EXPECT_FALSE(counted);
    if (!counted && !moved) {
      EXPECT_EQ(counted.Error().kind, moved.Error().kind);
      EXPECT_EQ(counted.Error().table, moved.Error().table);
      EXPECT_EQ(counted.Error().field, moved.Error().field);
    }
    return moved;
  }

  static void ExpectAbout(const platform::Result<>& result, const std::string& table,
                          const std::string& field) {
    ASSERT_FALSE(result);
    EXPECT_EQ(result.Error().table, table);
    EXPECT_EQ(result.Error().field, field);
  }
};

// --- A table or field missing, as the schema shows ---

// SQLite's message names the table "main.main.y" or "main.y"; the table is named as it is.
TEST_F(FailureKindsTest, TableNamedLikeASchemaDroppedWhileItsQueryIsKept) {
  const Sql query = Sql::SelectAll(kSchemaLikeTable).Where("biaoshi", "上午");
  OpenAndRead(query);
  Elsewhere("DROP TABLE " + QuotedName(kSchemaLikeTable));
  const platform::Result<> failed = FailureOf(query);
  ExpectFailure(failed, FailureKind::NoSuchTable);
  ExpectAbout(failed, kSchemaLikeTable, "");
  EXPECT_EQ(failed.Error().file, database_.File().string());
}

// The kept statement is compiled afresh at its next step, and fails there.
TEST_F(FailureKindsTest, FieldOfTheConditionsDroppedWhileTheQueryIsKept) {
  for (const std::string& table : {kPaperTable, kSchemaLikeTable}) {
    SCOPED_TRACE(table);
    const Sql query = Sql::SelectAll(table).Where("ni", "未答").And("分类", "s1");
    OpenAndRead(query);
    Elsewhere("ALTER TABLE " + QuotedName(table) + " DROP COLUMN 分类");
    const platform::Result<> failed = FailureOf(query);
    ExpectFailure(failed, FailureKind::NoSuchField);
    ExpectAbout(failed, table, "分类");
  }
}

TEST_F(FailureKindsTest, FieldWrittenDroppedBeforeTheWriteIsStored) {
  records_.Open(Sql::SelectAll(kSchemaLikeTable).Where("bianhao", "own"), 1);
  EXPECT_TRUE(records_.WriteField("duicuo", "答对"));
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  Elsewhere("ALTER TABLE " + QuotedName(kSchemaLikeTable) + " DROP COLUMN ni");
  const platform::Result<> stored = records_.Update();
  ExpectFailure(stored, FailureKind::NoSuchField);
  ExpectAbout(stored, kSchemaLikeTable, "ni");
  EXPECT_EQ(
      TestDatabase(database_.File()).Value("SELECT duicuo FROM " + QuotedName(kSchemaLikeTable)),
      "");  // nothing of the record is stored
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

TEST_F(FailureKindsTest, TableWrittenDroppedBeforeTheWriteIsStored) {
  records_.Open(Sql::SelectAll(kSchemaLikeTable).Where("bianhao", "own"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  Elsewhere("DROP TABLE " + QuotedName(kSchemaLikeTable));
  const platform::Result<> stored = records_.Update();
  ExpectFailure(stored, FailureKind::NoSuchTable);
  ExpectAbout(stored, kSchemaLikeTable, "");
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

// The view is there and so is its field, but the table it reads is gone: SQLite names that
// table, which the query does not name. Nothing the query names is missing, and nothing else is
// said to be.
TEST_F(FailureKindsTest, ViewOfATableDroppedIsABadStatement) {
  Elsewhere(
      "CREATE TABLE gone (bianhao TEXT); CREATE VIEW \"broken view\" AS SELECT * FROM gone;"
      "DROP TABLE gone");
  EXPECT_TRUE(connection_.CheckTable("broken view"));
  const platform::Result<> failed = FailureOf(Sql::SelectAll("broken view").Where("bianhao", "1"));
  ExpectFailure(failed, FailureKind::BadStatement);
  ExpectAbout(failed, "", "");
}

// --- Causes told by SQLite's result code ---

// Random bytes over the root page of the paper's question table, read and written from before.
TEST_F(FailureKindsTest, DamagedPageIsADamagedFile) {
  OpenAndRead(HalfOf(kPaperTable, "上午"));
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  DamageRootPageOf(database_.File(), kPaperTable);
  ExpectFailure(records_.Update(), FailureKind::Damaged);
  ExpectFailure(FailureOf(UnansweredOf("上午")), FailureKind::Damaged);
  EXPECT_EQ(ListField(records_, Sql::SelectAll("biao"), "biaoshi"),
            (std::vector<std::string>{"2023s", "2024x"}));  // the other tables stay readable
}

// A table is dropped on a connection that is still reading another of its statements: SQLite
// refuses the drop, as the program's own statements stand in each other's way.
TEST_F(FailureKindsTest, DropWhileTheSameConnectionReadsIsAConflictWithin) {
  platform::Result<std::unique_ptr<platform::Database>> opened =
      platform::Database::OpenExisting(database_.File());
  ASSERT_TRUE(opened);
  platform::Database& database = *opened.Value();
  platform::Result<sqlite3_stmt*> reading = database.Prepared("SELECT * FROM biao");
  ASSERT_TRUE(reading);
  ASSERT_EQ(sqlite3_step(reading.Value()), SQLITE_ROW);
  ExpectFailure(database.Execute("DROP TABLE ztml", FailureKind::NotStored),
                FailureKind::InternalConflict);
  sqlite3_reset(reading.Value());
  EXPECT_EQ(TestDatabase(database_.File()).Value("SELECT count(*) FROM ztml"), "4");
}

// Connections of one process that share their cache lock tables for each other: a table that one
// writes, another cannot read until the write ends.
class SharedCache {
 public:
  SharedCache() { sqlite3_enable_shared_cache(1); }
  ~SharedCache() { sqlite3_enable_shared_cache(0); }
  SharedCache(const SharedCache&) = delete;
  SharedCache& operator=(const SharedCache&) = delete;
};

TEST_F(FailureKindsTest, TableWrittenOnAConnectionSharingTheCacheIsAConflictWithin) {
  const SharedCache shared;
  Connection connection;
  RecordSet records;
  ASSERT_TRUE(connection.Open(database_.File(), ""));
  records.Attach(connection);
  TestDatabase writer(database_.File());
  writer.Execute("BEGIN; UPDATE biao SET biaoshi = 'x'");
  records.Open(Sql::SelectAll("biao"), 1);
  ExpectFailure(records.MoveFirst(), FailureKind::InternalConflict);
  writer.Execute("ROLLBACK");
  records.Open(Sql::SelectAll("biao"), 1);
  EXPECT_TRUE(records.MoveFirst());
}

}  // namespace
}  // namespace database_test
