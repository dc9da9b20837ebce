#include "platform/database/sqlite_cause.h"

namespace platform {
namespace {

FailureKind KindOf(int extendedCode, FailureKind otherwise) {
  if (extendedCode == SQLITE_READONLY_DBMOVED) return FailureKind::Missing;
  switch (extendedCode & 0xff) {  // the primary code of an extended one
    case SQLITE_ERROR:
      return FailureKind::BadStatement;
    case SQLITE_BUSY:
      return FailureKind::Busy;
    case SQLITE_LOCKED:
      return FailureKind::InternalConflict;
    case SQLITE_READONLY:
      return FailureKind::ReadOnly;
    case SQLITE_FULL:
      return FailureKind::DiskFull;
    case SQLITE_NOTADB:
      return FailureKind::NotADatabase;
    case SQLITE_CORRUPT:
      return FailureKind::Damaged;
    default:
      return otherwise;
  }
}

}  // namespace

// The message is SQLite's own words for people, which change between versions (3.46 words a
// missing double-quoted field as `no such column: "x" - should this be a string literal in
// single-quotes?`): it goes into the detail as it is, and nothing is read from it.
Failure SqliteFailure(sqlite3* database, FailureKind otherwise) {
  return Failure{.kind = KindOf(sqlite3_extended_errcode(database), otherwise),
                 .detail = sqlite3_errmsg(database)};
}

}  // namespace platform
