// Writes that do not reach the file: Update says why, and the file is left as it was.
#include <filesystem>
#include <string>

#include "tests/database/database_fixture.h"
#include "tests/database/unprivileged.h"

namespace database_test {
namespace {

using platform::Connection;
using platform::FailureKind;
using platform::RecordSet;

std::string StoredAnswer(const PracticeDatabase& database, const std::string& number) {
  return TestDatabase(database.File())
      .Value("SELECT ni FROM \"" + kPaperTable + "\" WHERE bianhao = '" + number +
             "' AND biaoshi = '上午'");
}

using UnstoredWritesTest = DatabaseTest;

TEST_F(UnstoredWritesTest, FileLockedPastTheWait) {
  TestDatabase other(database_.File());
  other.Execute("BEGIN IMMEDIATE");
  records_.Open(Question("3", "上午"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  ExpectFailure(records_.Update(), FailureKind::Busy);
  other.Execute("ROLLBACK");
  EXPECT_TRUE(records_.Update());  // the unstored write is forgotten, not stored late
  EXPECT_TRUE(records_.Close());
  EXPECT_EQ(StoredAnswer(database_, "3"), "未答");
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

TEST_F(UnstoredWritesTest, FileGone) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  EXPECT_TRUE(records_.WriteField("ni", "A"));
  std::filesystem::remove(database_.File());
  ExpectFailure(records_.Update(), FailureKind::Missing);
  EXPECT_TRUE(records_.Close());
  connection_.Close();
  EXPECT_FALSE(std::filesystem::exists(database_.File()));
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

// A record that went away after the set read it: the writes to it and to every other record of
// the set are not stored, and the records are said to have been changed elsewhere.
TEST_F(UnstoredWritesTest, RecordGone) {
  records_.Open(HalfOf(kPaperTable, "上午"), 1);
  EXPECT_TRUE(records_.MoveFirst());
  while (records_.AtEnd() == 0) {
    EXPECT_TRUE(records_.WriteField("ni", "A"));
    records_.MoveNext();
  }
  TestDatabase(database_.File())
      .Execute("DELETE FROM \"" + kPaperTable + "\" WHERE bianhao = '40' AND biaoshi = '上午'");
  ExpectFailure(records_.Update(), FailureKind::ChangedElsewhere);
  EXPECT_EQ(TestDatabase(database_.File())
                .Value("SELECT count(*) FROM \"" + kPaperTable + "\" WHERE ni <> '未答'"),
            "0");
  EXPECT_FALSE(HasSideFiles(database_.File()));
}

// The kind an answer stored in a child without privileges failed with, plus one; 0 when stored.
int AnswerWithoutPrivileges(const PracticeDatabase& database) {
  return WithoutPrivileges(database.Folder(), [&] {
    Connection connection;
    RecordSet records;
    if (!connection.Open(database.File(), "")) return 100;
    records.Attach(connection);
    records.Open(Question("3", "上午"), 1);
    EXPECT_TRUE(records.WriteField("ni", "A"));
    const platform::Result<> stored = records.Update();
    return stored ? 0 : static_cast<int>(stored.Error().kind) + 1;
  });
}

TEST(UnstoredWritesWithoutPrivilegesTest, ReadOnlyFileOrFolder) {
  const int readOnly = static_cast<int>(FailureKind::ReadOnly) + 1;
  for (const bool readOnlyFolder : {false, true}) {
    SCOPED_TRACE(readOnlyFolder ? "read-only folder" : "read-only file");
    PracticeDatabase database;
    std::filesystem::permissions(
        readOnlyFolder ? database.Folder() : database.File(),
        std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec,
        std::filesystem::perm_options::replace);
    const std::string before = FileBytes(database.File());
    EXPECT_EQ(AnswerWithoutPrivileges(database), readOnly);
    EXPECT_EQ(FileBytes(database.File()), before);
    EXPECT_FALSE(HasSideFiles(database.File()));
  }
  PracticeDatabase database;  // the same answer stored where it may be, for the contrast
  EXPECT_EQ(AnswerWithoutPrivileges(database), 0);
  EXPECT_EQ(StoredAnswer(database, "3"), "A");
}

}  // namespace
}  // namespace database_test
