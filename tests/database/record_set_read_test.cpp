/*
 * Tests reading through the fixture's record set records_ on the practice database. They cover the
 * order records come in, the count right after Open, text conversion of every value type, and
 * exact field-name matching. They also cover moving past either end, empty results, reopening,
 * closing, and a set never attached to a connection. Most checks go through the fixture's
 * ListField, CountOf, HalfOf, Question and UnansweredOf, comparing against the records
 * PracticeDatabase inserted.
 */
#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "tests/database/database_fixture.h"

namespace database_test {
namespace {

using platform::FailureKind;
using platform::Sql;

// Numbers(1, 3) gives {"1", "2", "3"}; the result is empty when first is greater than last.
std::vector<std::string> Numbers(int first, int last) {
  std::vector<std::string> numbers;
  for (int number = first; number <= last; ++number) numbers.push_back(std::to_string(number));
  return numbers;
}

using RecordSetReadTest = DatabaseTest;

TEST_F(RecordSetReadTest, ListGivesTheHalfInStoredOrder) {
  // The index on (biaoshi, bianhao) would give "1", "10", "11", ... in text order.
  EXPECT_EQ(ListField(records_, HalfOf(kPaperTable, "上午"), "bianhao"), Numbers(1, 75));
  EXPECT_EQ(ListField(records_, HalfOf(kPaperTable, "下午"), "bianhao"),
            (std::vector<std::string>{"大题1", "大题2", "大题3"}));
}

TEST_F(RecordSetReadTest, LongListGivesEveryRecord) {
  EXPECT_EQ(ListField(records_, Sql::SelectAll(kLongTable), "bianhao"),
            Numbers(1, kLongTableCount));
  // Reopened after the list, so MoveLast has to reach record 1500 on a fresh set.
  records_.Open(Sql::SelectAll(kLongTable), 1);
  records_.MoveLast();
  std::string value;
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, std::to_string(kLongTableCount));
}

// A long set reads the values of most records after their rowids: by then a record may be gone
// (it reads empty) and another may have joined the query (it is not among the records).
TEST_F(RecordSetReadTest, RecordsChangedBeforeTheirValuesWereRead) {
  // kLongTable holds a space but no double quote, so plain quoting is enough here.
  const std::string table = "\"" + kLongTable + "\"";
  // Record 1300 leaves the query before Open, so the set holds 1499 records with 1500 current
  // after MoveLast.
  TestDatabase(database_.File())
      .Execute("UPDATE " + table + " SET ni = 'A' WHERE bianhao = '1300'");
  records_.Open(Sql::SelectAll(kLongTable).Where("ni", "未答"), 1);
  records_.MoveLast();
  // On a separate connection, the current record 1500 is deleted and 1300 is made to match the
  // condition again.
  TestDatabase(database_.File())
      .Execute("DELETE FROM " + table +
               " WHERE bianhao = '1500';"
               "UPDATE " +
               table + " SET ni = '未答' WHERE bianhao = '1300'");
  std::string value = "old";
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  // The deleted current record reads as empty text and succeeds, and the set does not count itself
  // at the end.
  EXPECT_EQ(value, "");
  EXPECT_EQ(records_.AtEnd(), 0);
  std::vector<std::string> listed;
  EXPECT_TRUE(records_.MoveFirst());
  while (records_.AtEnd() == 0) {
    EXPECT_TRUE(records_.ReadField("bianhao", value));
    listed.push_back(value);
    records_.MoveNext();
  }
  // Expected is 1 to 1299, then 1301 to 1499, then "" for the deleted 1500; 1300 is not listed
  // though it now matches.
  std::vector<std::string> expected = Numbers(1, 1299);
  for (const std::string& number : Numbers(1301, kLongTableCount - 1)) expected.push_back(number);
  expected.push_back("");
  EXPECT_EQ(listed, expected);
}

TEST_F(RecordSetReadTest, ListsThePapersAndTheCatalogue) {
  EXPECT_EQ(ListField(records_, Sql::SelectAll("biao"), "bianhao"),
            (std::vector<std::string>{kPaperTable, "2024年下半年网络工程师"}));
  EXPECT_EQ(ListField(records_, Sql::SelectAll("ztml").Where("jieshi", "s"), "ni"),
            (std::vector<std::string>{"s1", "s8"}));
  EXPECT_EQ(ListField(records_, Sql::SelectAll("ztml").Where("biaoshi", "s1"), "wjj"),
            (std::vector<std::string>{"k1", "k2"}));
}

TEST_F(RecordSetReadTest, OneRecordIsReadWithoutMoving) {
  records_.Open(Question("8", "上午"), 1);
  std::string page;
  std::string count;
  EXPECT_TRUE(records_.ReadField("biaoshi2", page));
  EXPECT_TRUE(records_.ReadField("动态常量", count));
  // Record 8 lies in the group 6 to 10, so its page is "6".
  EXPECT_EQ(page, "6");
  EXPECT_EQ(count, "5");  // stored as the real 5.0
}

TEST_F(RecordSetReadTest, TopicListTakesFirstAndLastNumber) {
  const Sql query = Sql::SelectAll(kPaperTable).Where("biaoshi", "上午").And("分类", "s2");
  std::string first;
  std::string last;
  records_.Open(query, 1);
  // Read right after Open without MoveFirst, so the first matching record is already current.
  EXPECT_TRUE(records_.ReadField("bianhao", first));
  EXPECT_TRUE(records_.MoveFirst());
  int listed = 0;
  while (records_.AtEnd() == 0) {
    ++listed;
    records_.MoveNext();
  }
  // MoveLast after the loop ran off the end brings back record 75, and AtEnd is then 0 again.
  records_.MoveLast();
  EXPECT_TRUE(records_.ReadField("bianhao", last));
  EXPECT_EQ(first, "41");
  EXPECT_EQ(last, "75");
  // The s2 morning records are 41 to 75: 75 - 41 + 1 = 35.
  EXPECT_EQ(listed, 35);
  EXPECT_EQ(records_.AtEnd(), 0);
}

TEST_F(RecordSetReadTest, CountIsExactRightAfterOpen) {
  records_.Open(UnansweredOf("上午"), 1);
  EXPECT_EQ(CountOf(records_), kMorningCount);
  records_.Open(UnansweredOf("下午"), 1);
  EXPECT_EQ(CountOf(records_), kAfternoonCount);
}

// The count right after Open is the number of records the list loop then gives, whatever the
// statement's shape.
TEST_F(RecordSetReadTest, CountIsTheNumberOfRecordsListed) {
  const std::vector<std::pair<std::string, int>> statements = {
      {"SELECT * FROM biao", 2},
      {"SELECT * FROM biao -- both papers", 2},
      {"SELECT * FROM biao /* both papers", 2},
      {"SELECT * FROM biao;", 2},
      {"SELECT * FROM biao LIMIT 1", 1},
      {"SELECT * FROM biao WHERE biaoshi = '2023s' UNION ALL SELECT * FROM biao", 3},
      {"SELECT biaoshi FROM \"" + kPaperTable + "\" GROUP BY biaoshi", 2},
      {"PRAGMA table_info(biao)", 2},
      {"SELECT * FROM biao) UNION SELECT 1 FROM (SELECT 1", -1},  // cannot run: no count
      {"SELECT * FROM nosuchtable", -1},
  };
  for (const auto& [sql, count] : statements) {
    SCOPED_TRACE(sql);
    records_.Open(Sql::AsWritten(sql), 1);
    EXPECT_EQ(CountOf(records_), count);
    // std::max keeps failing statements at an expected list of zero records.
    EXPECT_EQ(ListField(records_, Sql::AsWritten(sql), "biaoshi").size(),
              static_cast<std::size_t>(std::max(count, 0)));
  }
}

TEST_F(RecordSetReadTest, EveryValueReadsAsText) {
  records_.Open(
      Sql::AsWritten("SELECT 42 AS i, -7 AS m, 16.0 AS r, 7.9 AS s, 0.1 + 0.2 AS t, 1e20 AS big,"
                     " -9223372036854775808 AS least, NULL AS n, '' AS e, '上午' AS c,"
                     " CAST('上午' AS BLOB) AS b"),
      1);
  // Integral reals print without fraction or exponent (16.0 as "16", 1e20 as twenty zeros), other
  // reals with enough digits to round-trip. NULL and '' both read as empty, and the blob reads as
  // its UTF-8 bytes.
  const std::vector<std::pair<std::string, std::string>> expected = {
      {"i", "42"},
      {"m", "-7"},
      {"r", "16"},
      {"s", "7.9"},
      {"t", "0.30000000000000004"},
      {"big", "100000000000000000000"},
      {"least", "-9223372036854775808"},
      {"n", ""},
      {"e", ""},
      {"c", "上午"},
      {"b", "上午"}};
  for (const auto& [field, text] : expected) {
    // Reset before each read, so a read that left the value alone would show "old".
    std::string value = "old";
    EXPECT_TRUE(records_.ReadField(field, value));
    EXPECT_EQ(value, text) << field;
  }
}

TEST_F(RecordSetReadTest, FieldNamesMatchExactly) {
  records_.Open(Question("1", "上午"), 1);
  std::string value = "old";
  // Case, trailing space, the empty name and rowid are all refused like an unknown field; each
  // failure names the field and clears the output to "".
  for (const char* field : {"BIANHAO", "bianhao ", "", "rowid", "nosuchfield"}) {
    SCOPED_TRACE(field);
    value = "old";
    const platform::Result<> read = records_.ReadField(field, value);
    ExpectFailure(read, FailureKind::NoSuchField);
    // Error() is only looked at when the read failed.
    if (!read) {
      EXPECT_EQ(read.Error().field, field);
    }
    EXPECT_EQ(value, "");
  }
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, "1");
}

TEST_F(RecordSetReadTest, MoveLastAfterTheLoopRanPastTheEnd) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  while (records_.AtEnd() == 0) records_.MoveNext();
  std::string value = "old";
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, "");
  // Reading past the end succeeds with empty text; MoveLast and MoveFirst both recover a current
  // record afterwards.
  records_.MoveNext();  // past the end stays at the end
  EXPECT_NE(records_.AtEnd(), 0);
  records_.MoveLast();
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, "75");
  EXPECT_TRUE(records_.MoveFirst());
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, "1");
}

TEST_F(RecordSetReadTest, EmptyResultHasNoCurrentRecord) {
  // Record 76 does not exist. Each round checks AtEnd, a count of 0 and an empty read again, after
  // MoveFirst, MoveLast and MoveNext in turn.
  records_.Open(Question("76", "上午"), 1);
  std::string value = "old";
  for (int move = 0; move < 3; ++move) {
    EXPECT_NE(records_.AtEnd(), 0);
    EXPECT_EQ(CountOf(records_), 0);
    EXPECT_TRUE(records_.ReadField("bianhao", value));
    EXPECT_EQ(value, "");
    if (move == 0) {
      EXPECT_TRUE(records_.MoveFirst());
    }
    if (move == 1) records_.MoveLast();
    records_.MoveNext();
  }
}

TEST_F(RecordSetReadTest, OpenReplacesASetStillOpen) {
  // The set is left on record 2 before the second Open, which must drop it and start on the first
  // biao record.
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  records_.MoveNext();
  records_.Open(Sql::SelectAll("biao"), 1);
  EXPECT_EQ(CountOf(records_), 2);
  std::string value;
  EXPECT_TRUE(records_.ReadField("biaoshi", value));
  EXPECT_EQ(value, "2023s");
}

TEST_F(RecordSetReadTest, CloseLeavesAnEmptySet) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  EXPECT_TRUE(records_.Close());
  std::string value = "old";
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, "");
  EXPECT_NE(records_.AtEnd(), 0);
  EXPECT_EQ(CountOf(records_), 0);
}

TEST(RecordSetWithoutConnectionTest, StaysEmpty) {
  // Never attached to a connection: Open gives no records, moves and writes fail as Unreadable,
  // and the count is -1.
  platform::RecordSet records;
  records.Open(Sql::SelectAll("biao"), 1);
  ExpectFailure(records.MoveFirst(), FailureKind::Unreadable);
  ExpectFailure(records.WriteField("ni", "A"), FailureKind::Unreadable);
  ExpectFailure(records.Update(), FailureKind::Unreadable);  // the failed write, said again
  EXPECT_TRUE(records.Update());                             // and then forgotten
  records.MoveLast();
  EXPECT_NE(records.AtEnd(), 0);
  EXPECT_EQ(CountOf(records), -1);
}

}  // namespace
}  // namespace database_test
