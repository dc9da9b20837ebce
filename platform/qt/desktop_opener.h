#pragma once

#include <QProcessEnvironment>

class QUrl;

namespace platform {

// Hands addresses to the desktop's opener, xdg-open, which opens each in the user's browser or in
// the program the desktop keeps for its kind. The opener gets the user's environment: this
// process's as it is when the opener starts, less what the program and its libraries set for
// themselves. So what Qt has taken out for itself stays out, and what the program sets for Qt and
// its page engine stays out of the programs the user's desktop starts.
class DesktopOpener {
 public:
  // Made before anything sets a variable of its own: it keeps the environment the user started
  // the program with, which tells the user's variables from those set later.
  DesktopOpener();

  // Starts the opener on `address` without waiting for it; an opener that cannot be started is
  // said in one line on standard error.
  void Open(const QUrl& address) const;

 private:
  QProcessEnvironment startEnvironment_;
};

}  // namespace platform
