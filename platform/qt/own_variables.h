#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

namespace platform {

// The environment variables the program sets for itself, for Qt and its page engine, each with the
// value the user had for it, so that the programs started for the user get the user's values.
// Used on the main thread only.

// Sets `name` in this process's environment. The value it had before the program first set it,
// or that it had none, is kept for UserEnvironment.
void SetOwnVariable(const char* name, const QByteArray& value);

// This process's environment as it is now, each variable the program set put back as the user
// had it, or left out where the user had none. What Qt took out for itself, such as the startup
// notification id it answers, stays out.
QProcessEnvironment UserEnvironment();

}  // namespace platform
