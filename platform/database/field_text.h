#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// A column of the current row as the text a record set reads: integers in decimal, reals in
// their shortest decimal form without exponent ("16", "7.9"), NULL as the empty text, text and
// blobs byte for byte.
std::string FieldText(sqlite3_stmt* statement, int column);

}  // namespace platform
