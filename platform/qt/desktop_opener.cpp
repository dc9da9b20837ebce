#include "platform/qt/desktop_opener.h"

#include <QProcess>
#include <QUrl>
#include <cstdio>

#include "platform/qt/own_variables.h"

namespace platform {

DesktopOpener::DesktopOpener() : startEnvironment_(QProcessEnvironment::systemEnvironment()) {}

void DesktopOpener::Open(const QUrl& address) const {
  // Besides the variables the program sets, the libraries set some of their own in the process,
  // such as the graphics driver's options of the page engine's in-process graphics: whatever the
  // user did not start the program with stays out.
  QProcessEnvironment environment = UserEnvironment();
  for (const QString& name : environment.keys()) {
    if (!startEnvironment_.contains(name)) environment.remove(name);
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
