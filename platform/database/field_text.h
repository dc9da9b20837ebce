#pragma once

#include <sqlite3.h>

#include <string>

namespace platform {

// Numbers as the text a record set reads: integers in decimal, reals in their shortest decimal
// form without exponent ("16", "7.9"). Each replaces the target's text.
void IntegerText(sqlite3_int64 value, std::string& target);
void RealText(double value, std::string& target);

}  // namespace platform
