#include "platform/qt/desktop_opener.h"

#include <QProcess>
#include <QUrl>
#include <cstdio>

namespace platform {

DesktopOpener::DesktopOpener() : startEnvironment_(QProcessEnvironment::systemEnvironment()) {}

void DesktopOpener::Open(const QUrl& address) const {
  QProcess opener;
  opener.setProgram("xdg-open");
  opener.setArguments({address.toString(QUrl::FullyEncoded)});
  opener.setProcessEnvironment(startEnvironment_);
  if (!opener.startDetached()) {
    std::fprintf(stderr, "quorvane: cannot start the desktop's opener xdg-open for %s: %s\n",
                 qPrintable(address.toDisplayString()), qPrintable(opener.errorString()));
  }
}

}  // namespace platform
