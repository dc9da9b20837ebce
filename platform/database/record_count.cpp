#include "platform/database/record_count.h"

#include <string>

#include "platform/database/fetched_records.h"
#include "platform/database/query.h"

namespace platform {

Result<int> CountRecords(Database& database, std::string_view sql) {
  // Only what runs on its own as a query is counted, so that no text can make the count statement
  // below into another one.
  if (Result<sqlite3_stmt*> query = PrepareQuery(database, sql); !query) return query.Error();
  // The line break ends a comment that closes the query.
  Result<sqlite3_stmt*> count =
      database.Prepared("SELECT count(*) FROM (" + std::string(sql) + "\n)");
  if (!count) {
    // Queries that are no select of their own (a pragma) cannot stand in a FROM clause.
    Result<FetchedRecords> records = Fetch(database, sql);
    if (!records) return records.Error();
    return static_cast<int>(records.Value().records.size());
  }
  ResetWhenDone reset(count.Value());
  if (sqlite3_step(count.Value()) != SQLITE_ROW) return database.ReadFailed(sql);
  return static_cast<int>(sqlite3_column_int64(count.Value(), 0));
}

}  // namespace platform
