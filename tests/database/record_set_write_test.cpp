#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "tests/database/database_fixture.h"

namespace database_test {
namespace {

using platform::Connection;
using platform::FailureKind;
using platform::RecordSet;
using platform::Sql;

std::string StoredAnswer(const PracticeDatabase& database, const std::string& number) {
  return TestDatabase(database.File())
      .Value("SELECT ni || '/' || duicuo FROM \"" + kPaperTable + "\" WHERE bianhao = '" + number +
             "'");
}

std::string CountWhere(const PracticeDatabase& database, const std::string& condition) {
  return TestDatabase(database.File())
      .Value("SELECT count(*) FROM \"" + kPaperTable + "\" WHERE " + condition);
}

// The windows' answer form: select the question, read the correct letter, write both answer
// fields, Update; the set stays open.
void Answer(RecordSet& records, const std::string& number, const std::string& letter) {
  std::string correct;
  records.Open(Question(number, "上午"), 1);
  EXPECT_TRUE(records.ReadField("daan", correct));
  EXPECT_TRUE(records.WriteField("duicuo", correct == letter ? "答对" : "答错"));
  EXPECT_TRUE(records.WriteField("ni", letter));
  EXPECT_TRUE(records.Update());
}

// The windows' clearing form: the list loop with two writes per record and no Update.
void ClearLoop(RecordSet& records, const Sql& query) {
  records.Open(query, 1);
  EXPECT_TRUE(records.MoveFirst());
  while (records.AtEnd() == 0) {
    EXPECT_TRUE(records.WriteField("ni", "未答"));
    EXPECT_TRUE(records.WriteField("duicuo", ""));
    records.MoveNext();
  }
}

void AnswerAllMorning(const PracticeDatabase& database) {
  TestDatabase(database.File())
      .Execute("UPDATE \"" + kPaperTable +
               "\" SET ni = 'B', duicuo = '答错' WHERE biaoshi = '上午'");
}

using RecordSetWriteTest = DatabaseTest;

TEST_F(RecordSetWriteTest, AnswerIsOnDiskWhenUpdateReturns) {
  Answer(records_, "2", "C");  // question 2's correct letter is C
  EXPECT_EQ(StoredAnswer(database_, "2"), "C/答对");
  Answer(records_, "3", "A");
  EXPECT_EQ(StoredAnswer(database_, "3"), "A/答错");
  EXPECT_EQ(CountWhere(database_, "ni <> '未答'"), "2");  // exactly the two records
  std::string letter;
  EXPECT_TRUE(records_.ReadField("ni", letter));  // the set stays open and reads its own write
  EXPECT_EQ(letter, "A");
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

TEST_F(RecordSetWriteTest, CountSeesTheAnswerJustGiven) {
  Answer(records_, "10", "D");
  records_.Open(UnansweredOf("上午"), 1);
  EXPECT_EQ(CountOf(records_), kMorningCount - 1);
}

TEST_F(RecordSetWriteTest, SecondConnectionSeesACommittedAnswer) {
  Connection courseConnection;
  RecordSet courseRecords;
  EXPECT_TRUE(courseConnection.Open(database_.File(), ""));
  courseRecords.Attach(courseConnection);
  courseRecords.Open(Question("5", "上午"), 1);  // holds its records while the other writes

  Answer(records_, "5", "B");
  courseRecords.Open(Question("5", "上午"), 1);
  std::string letter;
  EXPECT_TRUE(courseRecords.ReadField("ni", letter));
  EXPECT_EQ(letter, "B");
}

TEST_F(RecordSetWriteTest, ClearingACourseTouchesOnlyItsCategory) {
  AnswerAllMorning(database_);
  ClearLoop(records_, Sql::SelectAll(kPaperTable).Where("biaoshi", "上午").And("分类", "s2"));
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(CountWhere(database_, "ni = '未答' AND 分类 = 's2'"), "35");
  EXPECT_EQ(CountWhere(database_, "ni = 'B' AND 分类 = 's1'"), "40");
}

// The records of a set lie between others that it does not hold; those keep their answers.
TEST_F(RecordSetWriteTest, ClearingWritesOnlyTheRecordsOfTheSet) {
  AnswerAllMorning(database_);
  TestDatabase(database_.File())
      .Execute("UPDATE \"" + kPaperTable +
               "\" SET ni = 'C' WHERE biaoshi = '上午' AND bianhao % 3 = 0");
  ClearLoop(records_, Sql::SelectAll(kPaperTable).Where("ni", "C"));
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(CountWhere(database_, "biaoshi = '上午' AND ni = '未答' AND duicuo = ''"), "25");
  EXPECT_EQ(CountWhere(database_, "ni = 'B' AND duicuo = '答错'"), "50");
  EXPECT_EQ(CountWhere(database_, "ni = 'C'"), "0");
}

TEST_F(RecordSetWriteTest, WritesToRecordsLeftBehindAreStoredToo) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "D"));
  records_.MoveNext();
  EXPECT_TRUE(records_.WriteField("ni", "C"));
  records_.MoveLast();
  EXPECT_TRUE(records_.Update());
  EXPECT_EQ(StoredAnswer(database_, "1"), "D/");
  EXPECT_EQ(StoredAnswer(database_, "2"), "C/");
  EXPECT_EQ(CountWhere(database_, "ni <> '未答'"), "2");
}

TEST_F(RecordSetWriteTest, LastWriteToAFieldWins) {
  records_.Open(Question("6", "上午"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  EXPECT_TRUE(records_.WriteField("ni", "B"));
  EXPECT_TRUE(records_.WriteField("duicuo", "答对"));
  EXPECT_TRUE(records_.WriteField("duicuo", ""));
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(StoredAnswer(database_, "6"), "B/");
  EXPECT_EQ(CountWhere(database_, "bianhao = '6' AND typeof(duicuo) = 'text'"), "1");
}

TEST_F(RecordSetWriteTest, LaterVisitToARecordWins) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  EXPECT_TRUE(records_.WriteField("duicuo", "答错"));
  records_.MoveNext();
  EXPECT_TRUE(records_.WriteField("ni", "C"));
  EXPECT_TRUE(records_.MoveFirst());
  EXPECT_TRUE(records_.WriteField("ni", "B"));
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(StoredAnswer(database_, "1"), "B/答错");
  EXPECT_EQ(StoredAnswer(database_, "2"), "C/");
}

TEST_F(RecordSetWriteTest, ClearingALongTableStoresEveryRecord) {
  TestDatabase(database_.File())
      .Execute("UPDATE \"" + kLongTable + "\" SET ni = 'A', duicuo = '答对'");
  ClearLoop(records_, Sql::SelectAll(kLongTable));
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(
      TestDatabase(database_.File())
          .Value("SELECT count(*) FROM \"" + kLongTable + "\" WHERE ni = '未答' AND duicuo = ''"),
      std::to_string(kLongTableCount));
}

// The set reads its own writes also where it read the record's values only after them.
TEST_F(RecordSetWriteTest, LongSetReadsItsOwnWrites) {
  records_.Open(Sql::SelectAll(kLongTable), 1);
  records_.MoveLast();
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  EXPECT_TRUE(records_.WriteField("ni", "B"));
  std::string value;
  EXPECT_TRUE(records_.ReadField("ni", value));
  EXPECT_EQ(value, "B");
  EXPECT_TRUE(records_.ReadField("bianhao", value));
  EXPECT_EQ(value, std::to_string(kLongTableCount));
  EXPECT_TRUE(records_.Update());
  EXPECT_TRUE(records_.ReadField("ni", value));
  EXPECT_EQ(value, "B");
  EXPECT_EQ(
      TestDatabase(database_.File())
          .Value("SELECT group_concat(bianhao) FROM \"" + kLongTable + "\" WHERE ni <> '未答'"),
      std::to_string(kLongTableCount));
}

// Each write fails, the Update after it fails the same way, and the file is untouched.
TEST_F(RecordSetWriteTest, WritesWithoutCurrentRecordFailAndChangeNothing) {
  const std::string before = FileBytes(database_.File());
  auto expectRefused = [&] {
    ExpectFailure(records_.WriteField("ni", "A"), FailureKind::Unaddressable);
    ExpectFailure(records_.Update(), FailureKind::Unaddressable);
  };
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  while (records_.AtEnd() == 0) records_.MoveNext();
  expectRefused();
  records_.Open(Question("99", "上午"), 1);
  expectRefused();
  EXPECT_TRUE(records_.Close());
  expectRefused();
  EXPECT_EQ(FileBytes(database_.File()), before);
}

// A record is never stored with only some of its writes: the write before the failed one is
// dropped with it, at Update and at Close alike.
TEST_F(RecordSetWriteTest, WriteToAMissingFieldFailsAndStoresNoneOfTheRecord) {
  const std::string before = FileBytes(database_.File());
  for (const char* field : {"nosuchfield", "NI", ""}) {
    SCOPED_TRACE(field);
    records_.Open(Question("1", "上午"), 1);
    EXPECT_TRUE(records_.WriteField("duicuo", "答错"));
    ExpectFailure(records_.WriteField(field, "A"), FailureKind::NoSuchField);
    ExpectFailure(records_.WriteField("ni", "A"), FailureKind::NoSuchField);  // no later write
    ExpectFailure(records_.Update(), FailureKind::NoSuchField);
    EXPECT_TRUE(records_.Update());  // the dropped write is not stored late either
    EXPECT_TRUE(records_.WriteField("duicuo", "答错"));
    ExpectFailure(records_.WriteField(field, "A"), FailureKind::NoSuchField);
    ExpectFailure(records_.Close(), FailureKind::NoSuchField);
  }
  EXPECT_EQ(FileBytes(database_.File()), before);
}

TEST_F(RecordSetWriteTest, QueryWithoutWholeRecordsRefusesWrites) {
  const std::string before = FileBytes(database_.File());
  const std::string table = "\"" + kPaperTable + "\"";
  for (const std::string& sql :
       {"SELECT ni FROM " + table, "SELECT rowid, ni FROM " + table,
        "SELECT * FROM (SELECT * FROM " + table + ")", "SELECT * FROM " + table + ", biao"}) {
    SCOPED_TRACE(sql);
    records_.Open(Sql::AsWritten(sql), 1);
    EXPECT_GT(CountOf(records_), 0);
    EXPECT_TRUE(records_.WriteField("ni", "A"));
    ExpectFailure(records_.Update(), platform::FailureKind::Unaddressable);
    EXPECT_TRUE(records_.Update());  // the refused writes are forgotten
  }
  EXPECT_EQ(FileBytes(database_.File()), before);
}

// --- Pending writes: the clearing form writes without Update ---

// A window's connection and record set on the file, either of which a step may end, and a second
// connection for a step to attach the set to.
struct WindowDatabase {
  explicit WindowDatabase(std::filesystem::path onFile) : file(std::move(onFile)) {}

  std::filesystem::path file;
  std::optional<Connection> connection{std::in_place};
  std::optional<RecordSet> records{std::in_place};
  Connection other;
};

struct StoringStep {
  std::string label;
  std::function<void(WindowDatabase&)> take;
  // What the set counts of the unanswered morning questions afterwards; nothing when it is gone.
  std::optional<int> unansweredAfterwards;
};

void PrintTo(const StoringStep& step, std::ostream* out) { *out << step.label; }

class PendingWritesTest : public ::testing::TestWithParam<StoringStep> {};

// Nothing of the writes is seen before the step, all of them after it, in one transaction; the
// records the set did not hold are never touched.
TEST_P(PendingWritesTest, AreStoredAllAtOnceBy) {
  PracticeDatabase database;
  AnswerAllMorning(database);
  WindowDatabase window{database.File()};
  EXPECT_TRUE(window.connection->Open(window.file, ""));
  window.records->Attach(*window.connection);
  ClearLoop(*window.records, HalfOf(kPaperTable, "上午"));
  EXPECT_EQ(CountWhere(database, "ni = '未答'"), std::to_string(kAfternoonCount));

  GetParam().take(window);
  EXPECT_EQ(CountWhere(database, "biaoshi = '上午' AND ni = '未答' AND duicuo = ''"),
            std::to_string(kMorningCount));
  EXPECT_EQ(CountWhere(database, "biaoshi = '下午' AND ni = '未答'"),
            std::to_string(kAfternoonCount));
  EXPECT_FALSE(HasSideFiles(database.File()));
  if (GetParam().unansweredAfterwards) {
    window.records->Open(UnansweredOf("上午"), 1);
    EXPECT_EQ(CountOf(*window.records), *GetParam().unansweredAfterwards);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PendingWritesTest,
    ::testing::Values(
        StoringStep{
            "TheNextOpen",
            [](WindowDatabase& window) { window.records->Open(HalfOf(kPaperTable, "上午"), 1); },
            kMorningCount},
        StoringStep{"Close", [](WindowDatabase& window) { EXPECT_TRUE(window.records->Close()); },
                    kMorningCount},
        // Windows hold both objects as members; either may go first.
        StoringStep{"TheSetGoingAway", [](WindowDatabase& window) { window.records.reset(); },
                    std::nullopt},
        // A set without a connection is empty.
        StoringStep{"TheConnectionGoingAway",
                    [](WindowDatabase& window) { window.connection.reset(); },
                    -1},  // without its connection the set cannot count
        StoringStep{"AttachingToAnotherConnection",
                    [](WindowDatabase& window) {
                      EXPECT_TRUE(window.other.Open(window.file, ""));
                      window.records->Attach(window.other);
                    },
                    kMorningCount},
        // The set stays attached, on the reopened file.
        StoringStep{
            "ReopeningTheConnection",
            [](WindowDatabase& window) { EXPECT_TRUE(window.connection->Open(window.file, "")); },
            kMorningCount}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace database_test
