#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "damaged_page.h"
#include "file_bytes.h"
#include "temporary_folder.h"
#include "test_database.h"

namespace database_test {

using quorvane::FileBytes;
using quorvane::WriteBytes;

// The tests arrange and read the file on a connection of their own, through the shared builder.
using quorvane::DamageRootPageOf;
using quorvane::QuotedName;
using quorvane::TestDatabase;

// The paper's question table: 75 morning records "1".."75" in pages of five, then the afternoon
// records "大题1".."大题3"; every question unanswered. Records 1..40 are in category "s1", the
// rest in "s2". An index on (biaoshi, bianhao) would hand out text order ("1", "10", ...) if the
// record set trusted the query plan for its order.
inline const std::string kPaperTable = "2023年上半年网络工程师";
inline constexpr int kMorningCount = 75;
inline constexpr int kAfternoonCount = 3;

// Tables named with characters that must not escape their quotes, the last as SQLite names a
// table of the main schema in its messages (kSchemaLikeTable); each holds one record whose
// bianhao is "own".
inline const std::string kSchemaLikeTable = "main.y";
inline const std::vector<std::string> kOddTableNames = {
    "it's", "a]b", "say \"hi\"", "x;y", "x--y", "x' OR '1'='1", "2024年下半年网络工程师", "main.y",
};

// A table whose morning records carry these bianhao values, in this order.
inline const std::string kOddValuesTable = "odd values";
inline const std::vector<std::string> kOddValues = {
    "it's", "a]b", "say \"hi\"", "x;y", "x--y", "x' OR '1'='1", "大题1",
};

// A course table with more records than a record set reads the values of at once, all
// unanswered; bianhao "1" to "1500".
inline const std::string kLongTable = "long course";
inline constexpr int kLongTableCount = 1500;

// A temporary folder with a data.mdb holding the tables above, `biao` and `ztml`; removed
// with everything in it when the object goes away.
class PracticeDatabase {
 public:
  PracticeDatabase();

  const std::filesystem::path& Folder() const { return folder_.Path(); }
  std::filesystem::path File() const { return Folder() / "data.mdb"; }

 private:
  quorvane::TemporaryFolder folder_{"database"};
};

// Whether a rollback journal or WAL file lies beside the database file.
bool HasSideFiles(const std::filesystem::path& file);

}  // namespace database_test
