#pragma once

#include <sqlite3.h>

#include "platform/result.h"

namespace platform {

// The failure that SQLite's last error on the database names, by its result code alone:
//  - Busy: another program held the file locked past the wait (SQLITE_BUSY);
//  - InternalConflict: the program's own connections or statements stand in each other's way
//    (SQLITE_LOCKED: a table that one of them reads, another would drop or write);
//  - Missing: the file was deleted or moved away while open (SQLITE_READONLY_DBMOVED);
//  - ReadOnly: the file, its folder or its disk is read-only (SQLITE_READONLY);
//  - DiskFull: SQLITE_FULL;
//  - NotADatabase: the file holds no database (SQLITE_NOTADB);
//  - Damaged: the database's pages are damaged (SQLITE_CORRUPT);
//  - BadStatement: the statement cannot run as written (SQLITE_ERROR). SQLite tells no more by its
//    code, so a caller that knows the table and fields the statement names asks the schema which
//    of them is missing (Connection::CauseInSchema);
//  - `otherwise` for every other cause (I/O errors, no permission to open).
// The detail is SQLite's message, for standard error; no kind is ever taken from its words.
Failure SqliteFailure(sqlite3* database, FailureKind otherwise);

}  // namespace platform
