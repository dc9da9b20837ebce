#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database/connection.h"
#include "platform/database/record_set.h"
#include "platform/database/sql.h"
#include "tests/database/practice_database.h"

namespace platform {

// A kind as gtest shows it in a failed expectation: by its name.
inline void PrintTo(FailureKind kind, std::ostream* out) {
  switch (kind) {
    case FailureKind::Missing:
      *out << "Missing";
      return;
    case FailureKind::FolderMissing:
      *out << "FolderMissing";
      return;
    case FailureKind::NotADatabase:
      *out << "NotADatabase";
      return;
    case FailureKind::Damaged:
      *out << "Damaged";
      return;
    case FailureKind::Unreadable:
      *out << "Unreadable";
      return;
    case FailureKind::NoSuchTable:
      *out << "NoSuchTable";
      return;
    case FailureKind::NoSuchField:
      *out << "NoSuchField";
      return;
    case FailureKind::Busy:
      *out << "Busy";
      return;
    case FailureKind::InternalConflict:
      *out << "InternalConflict";
      return;
    case FailureKind::ReadOnly:
      *out << "ReadOnly";
      return;
    case FailureKind::DiskFull:
      *out << "DiskFull";
      return;
    case FailureKind::ChangedElsewhere:
      *out << "ChangedElsewhere";
      return;
    case FailureKind::NotStored:
      *out << "NotStored";
      return;
    case FailureKind::Unaddressable:
      *out << "Unaddressable";
      return;
    case FailureKind::BadStatement:
      *out << "BadStatement";
      return;
    case FailureKind::Refused:
      *out << "Refused";
      return;
  }
  *out << "FailureKind " << static_cast<int>(kind);
}

}  // namespace platform

namespace database_test {

// The windows' list form: Open, MoveFirst, read while AtEnd is 0, MoveNext; Close. A statement that
// cannot run lists nothing; the tests of failures ask MoveFirst and ReadField themselves.
inline std::vector<std::string> ListField(platform::RecordSet& records, const platform::Sql& query,
                                          std::string_view field) {
  std::vector<std::string> values;
  std::string value;
  records.Open(query, 1);
  static_cast<void>(records.MoveFirst());
  while (records.AtEnd() == 0) {
    static_cast<void>(records.ReadField(field, value));
    values.push_back(value);
    records.MoveNext();
  }
  static_cast<void>(records.Close());
  return values;
}

// The records counted, or -1 when they could not be counted.
inline int CountOf(platform::RecordSet& records) {
  const platform::Result<int> counted = records.RecordCount();
  return counted ? counted.Value() : -1;
}

// A failure of that kind, with one line of detail for standard error.
inline void ExpectFailure(const platform::Result<>& result, platform::FailureKind kind) {
  ASSERT_FALSE(result);
  EXPECT_EQ(result.Error().kind, kind) << result.Error().detail;
  EXPECT_FALSE(result.Error().detail.empty());
  EXPECT_EQ(result.Error().detail.find('\n'), std::string::npos) << result.Error().detail;
}

inline platform::Sql HalfOf(const std::string& table, const std::string& half) {
  return platform::Sql::SelectAll(table).Where("biaoshi", half);
}

inline platform::Sql Question(const std::string& number, const std::string& half) {
  return platform::Sql::SelectAll(kPaperTable).Where("bianhao", number).And("biaoshi", half);
}

inline platform::Sql UnansweredOf(const std::string& half) {
  return platform::Sql::SelectAll(kPaperTable).Where("ni", "未答").And("biaoshi", half);
}

// A practice database with one window's connection and record set on it.
class DatabaseTest : public ::testing::Test {
 protected:
  DatabaseTest() {
    // A file another connection holds locked is given up on soon, so that no test sleeps long.
    platform::Database::SetLockWait(std::chrono::milliseconds(200));
    EXPECT_TRUE(connection_.Open(database_.File(), ""));
    records_.Attach(connection_);
  }

  PracticeDatabase database_;
  platform::Connection connection_;
  platform::RecordSet records_;
};

}  // namespace database_test
