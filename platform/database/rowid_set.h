#pragma once

#include <sqlite3.h>

#include <span>

namespace platform {

// The SQL function in_rowid_set(rowid, set): whether a rowid is in a set of rowids in ascending
// order, given as a parameter bound by BindRowIdSet. SQLite has no array parameter; its carray
// extension hands arrays over as a pointer the same way. One UPDATE then writes any number of
// records while scanning the table as a condition on its columns would, instead of looking each
// record up by itself.
void AddRowIdSetFunction(sqlite3* database);

// The set stays the caller's and must outlive the statement's run.
void BindRowIdSet(sqlite3_stmt* statement, int parameter,
                  const std::span<const sqlite3_int64>& rowIds);

}  // namespace platform
