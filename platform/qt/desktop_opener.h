#pragma once

#include <QProcessEnvironment>

class QUrl;

namespace platform {

// Hands addresses to the desktop's opener, xdg-open, which opens each in the user's browser or in
// the program the desktop keeps for its kind. The opener gets the environment this process was
// started with, as it was when this object was made: what the program sets for Qt and its page
// engine stays out of the programs the user's desktop starts.
class DesktopOpener {
 public:
  DesktopOpener();

  // Starts the opener on `address` without waiting for it; an opener that cannot be started is
  // said in one line on standard error.
  void Open(const QUrl& address) const;

 private:
  QProcessEnvironment startEnvironment_;
};

}  // namespace platform
