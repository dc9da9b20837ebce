#include "platform/database/record_count.h"

#include <string>
#include <string_view>

#include "platform/database/fetched_records.h"
#include "platform/database/query.h"

namespace platform {

Result<int> CountRecords(Database& database, std::string_view sql) {
  // Only what runs on its own as a query is counted, so that no text can make the count statement
  // below into another one.
  if (Result<sqlite3_stmt*> query = PrepareQuery(database, sql); !query) return query.Error();
  Result<sqlite3_stmt*> count =
      database.Prepared("SELECT count(*) FROM (" + std::string(sql) + ")");
  if (!count) {
    // Some queries cannot stand in a FROM clause: a pragma, one that ends in a comment or a ";".
    FetchedRecords records;
    if (Result<> fetched = Fetch(database, sql, records); !fetched) return fetched.Error();
    return static_cast<int>(records.records.size());
  }
  ResetWhenDone reset(count.Value());
  if (sqlite3_step(count.Value()) != SQLITE_ROW) {
    return database.SqliteFailureAbout(FailureKind::Unreadable, sql);
  }
  return static_cast<int>(sqlite3_column_int64(count.Value(), 0));
}

}  // namespace platform
