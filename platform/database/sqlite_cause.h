#pragma once

#include <sqlite3.h>

#include "platform/result.h"

namespace platform {

// The failure that SQLite's last error on the database names, by its cause:
//  - Busy: another connection held the file locked past the wait (SQLITE_BUSY, SQLITE_LOCKED);
//  - Missing: the file was deleted or moved away while open (SQLITE_READONLY_DBMOVED);
//  - ReadOnly: the file, its folder or its disk is read-only (SQLITE_READONLY);
//  - DiskFull: SQLITE_FULL;
//  - NotADatabase: no database, or a damaged one (SQLITE_NOTADB, SQLITE_CORRUPT);
//  - NoSuchTable, NoSuchField: a table or field that the statement names is not there
//    (SQLITE_ERROR), named in the failure;
//  - BadStatement: any other fault of the statement itself (SQLITE_ERROR);
//  - `otherwise` for every other cause (I/O errors, no permission to open).
// The detail is SQLite's message.
Failure SqliteFailure(sqlite3* database, FailureKind otherwise);

}  // namespace platform
