#include "platform/qt/desktop_opener.h"

#include <QProcess>
#include <QUrl>
#include <cstdio>

namespace platform {

DesktopOpener::DesktopOpener() : startEnvironment_(QProcessEnvironment::systemEnvironment()) {}

void DesktopOpener::Open(const QUrl& address) const {
  // What the program and its libraries set for themselves in the process (the page engine's
  // variables, the graphics driver's options of its in-process graphics) is either new, and stays
  // out, or replaces the user's value, which is put back. What Qt took out for itself, such as
  // the startup notification id it answered, stays out.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const QString& name : environment.keys()) {
    if (startEnvironment_.contains(name)) {
      environment.insert(name, startEnvironment_.value(name));
    } else {
      environment.remove(name);
    }
  }
  QProcess opener;
  opener.setProgram("xdg-open");
  opener.setArguments({address.toString(QUrl::FullyEncoded)});
  opener.setProcessEnvironment(environment);
  if (!opener.startDetached()) {
    std::fprintf(stderr, "quorvane: cannot start the desktop's opener xdg-open for %s: %s\n",
                 qPrintable(address.toDisplayString()), qPrintable(opener.errorString()));
  }
}

}  // namespace platform
