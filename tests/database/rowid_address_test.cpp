// Writes reach a record by its rowid, read by a name the table cannot shadow; records that have no
// such rowid are read but not written.
#include <ostream>
#include <string>
#include <vector>

#include "tests/database/database_fixture.h"

namespace database_test {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// A table or view of three records with bianhao "1", "2", "3", all unanswered, added to the
// practice database.
struct ShapeCase {
  std::string label;
  std::string table;
  std::string schema;
  bool writable;  // whether a write to one record is stored; refused otherwise
};

void PrintTo(const ShapeCase& shape, std::ostream* out) { *out << shape.label; }

class RowIdAddressTest : public DatabaseTest, public ::testing::WithParamInterface<ShapeCase> {
 protected:
  RowIdAddressTest() { TestDatabase(database_.File()).Execute(GetParam().schema); }

  Rows StoredAnswers() {
    return TestDatabase(database_.File())
        .Rows("SELECT bianhao, ni FROM \"" + GetParam().table + "\" ORDER BY bianhao");
  }

  platform::Sql AllRecords() const { return platform::Sql::SelectAll(GetParam().table); }
};

TEST_P(RowIdAddressTest, ReadsEveryShapeInStoredOrder) {
  EXPECT_EQ(ListField(records_, AllRecords(), "bianhao"),
            (std::vector<std::string>{"1", "2", "3"}));
  records_.Open(AllRecords(), 1);
  EXPECT_EQ(CountOf(records_), 3);
}

TEST_P(RowIdAddressTest, WritesExactlyTheChosenRecordOrRefuses) {
  const std::string before = FileBytes(database_.File());
  records_.Open(platform::Sql::SelectAll(GetParam().table).Where("bianhao", "2"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  const platform::Result<> stored = records_.Update();
  if (GetParam().writable) {
    EXPECT_TRUE(stored) << stored.Error().detail;
    EXPECT_EQ(StoredAnswers(), (Rows{{"1", "未答"}, {"2", "A"}, {"3", "未答"}}));
  } else {
    ExpectFailure(stored, platform::FailureKind::Unaddressable);
    EXPECT_EQ(stored.Error().table, GetParam().table);
    EXPECT_EQ(FileBytes(database_.File()), before);
  }
}

// The clearing form, each record given the same text.
TEST_P(RowIdAddressTest, WritesToEveryRecordReachEachOnceOrAreRefused) {
  const std::string before = FileBytes(database_.File());
  records_.Open(AllRecords(), 1);
  EXPECT_TRUE(records_.MoveFirst());
  while (records_.AtEnd() == 0) {
    EXPECT_TRUE(records_.WriteField("ni", "B"));
    records_.MoveNext();
  }
  const platform::Result<> stored = records_.Update();
  if (GetParam().writable) {
    EXPECT_TRUE(stored) << stored.Error().detail;
    EXPECT_EQ(StoredAnswers(), (Rows{{"1", "B"}, {"2", "B"}, {"3", "B"}}));
  } else {
    ExpectFailure(stored, platform::FailureKind::Unaddressable);
    EXPECT_EQ(stored.Error().table, GetParam().table);
    EXPECT_EQ(FileBytes(database_.File()), before);
  }
}

const std::string kValues = " VALUES ('1', '未答'), ('2', '未答'), ('3', '未答');";
const std::string kShadowValues =
    " VALUES ('1', '1', '1', '1', '未答'), ('1', '1', '1', '2', '未答'),"
    " ('1', '1', '1', '3', '未答');";

INSTANTIATE_TEST_SUITE_P(
    Shapes, RowIdAddressTest,
    ::testing::Values(
        ShapeCase{"PlainTable", "shape",
                  "CREATE TABLE shape (bianhao TEXT, ni TEXT);"
                  "INSERT INTO shape" +
                      kValues,
                  true},
        // Every record's own rowid column holds "1": written by it, an answer reaches all three.
        ShapeCase{"OwnRowIdColumn", "shape",
                  "CREATE TABLE shape (rowid TEXT, _x TEXT, _y TEXT, bianhao TEXT, ni TEXT);"
                  "INSERT INTO shape" +
                      kShadowValues,
                  true},
        ShapeCase{"OwnRowIdColumnInCapitals", "shape",
                  "CREATE TABLE shape (ROWID TEXT, _x TEXT, _y TEXT, bianhao TEXT, ni TEXT);"
                  "INSERT INTO shape" +
                      kShadowValues,
                  true},
        ShapeCase{"OwnRowIdAndUnderscoreRowIdColumns", "shape",
                  "CREATE TABLE shape (rowid TEXT, _rowid_ TEXT, _y TEXT, bianhao TEXT, ni TEXT);"
                  "INSERT INTO shape" +
                      kShadowValues,
                  true},
        ShapeCase{"AllThreeRowIdNamesAreColumns", "shape",
                  "CREATE TABLE shape (rowid TEXT, _rowid_ TEXT, OID TEXT, bianhao TEXT, ni TEXT);"
                  "INSERT INTO shape" +
                      kShadowValues,
                  false},
        ShapeCase{
            "IntegerPrimaryKey", "shape",
            "CREATE TABLE shape (id INTEGER PRIMARY KEY, bianhao TEXT, ni TEXT);"
            "INSERT INTO shape VALUES (30, '1', '未答'), (40, '2', '未答'), (50, '3', '未答');",
            true},
        ShapeCase{"WithoutRowId", "shape",
                  "CREATE TABLE shape (bianhao TEXT PRIMARY KEY, ni TEXT) WITHOUT ROWID;"
                  "INSERT INTO shape" +
                      kValues,
                  false},
        ShapeCase{"View", "shape",
                  "CREATE TABLE base (bianhao TEXT, ni TEXT); INSERT INTO base" + kValues +
                      "CREATE VIEW shape AS SELECT * FROM base;",
                  false},
        // The view's own column named rowid carries the table's rowid: still a view.
        ShapeCase{"ViewWithARowIdColumn", "shape",
                  "CREATE TABLE base (bianhao TEXT, ni TEXT); INSERT INTO base" + kValues +
                      "CREATE VIEW shape AS SELECT rowid, * FROM base;",
                  false},
        // The view's column _rowid_ carries another record's rowid.
        ShapeCase{"ViewWithAnotherRecordsRowId", "shape",
                  "CREATE TABLE base (bianhao TEXT, ni TEXT); INSERT INTO base" + kValues +
                      "CREATE VIEW shape AS SELECT 4 - rowid AS rowid, 4 - rowid AS _rowid_,"
                      " bianhao, ni FROM base;",
                  false},
        // The virtual table's hidden column named after it, oid, is no primary key.
        ShapeCase{"HiddenColumnNamedOid", "oid",
                  "CREATE VIRTUAL TABLE oid USING fts4(rowid, _rowid_, bianhao, ni);"
                  "INSERT INTO oid (rowid, _rowid_, bianhao, ni) VALUES"
                  " ('1', '1', '1', '未答'), ('1', '1', '2', '未答'), ('1', '1', '3', '未答');",
                  false}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace database_test
