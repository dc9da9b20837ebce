#include "platform/qt/logging_rules.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

// The categories the modules describe themselves in, on the info level up to Qt 6.7 and on the
// debug level from Qt 6.8.
constexpr const char* kDescriptions[] = {"qt.webenginecontext", "qt.multimedia.ffmpeg"};

// Whether a logging rule of the user's names the category at any level, or without one: asked of
// a category of that name whose messages are all off unless a rule turns them on.
bool UserAsksFor(const char* category) {
  QLoggingCategory probe(category, QtFatalMsg);
  return probe.isDebugEnabled() || probe.isInfoEnabled() || probe.isWarningEnabled() ||
         probe.isCriticalEnabled();
}

}  // namespace

// Qt applies the rules of qtlogging.ini files first, then the program's own, then those of
// QT_LOGGING_CONF and QT_LOGGING_RULES. The program's rules cover both levels a description is
// written at, whichever this Qt uses: off on a normal start, and on where the user named the
// category, so that a rule written for one Qt's level brings the description on another's too.
void KeepModuleDescriptionsOffUnlessAsked() {
  QString rules;
  for (const char* category : kDescriptions) {
    const QString value = UserAsksFor(category) ? "true" : "false";
    rules += QString("%1.debug=%2\n%1.info=%2\n").arg(category, value);
  }
  QLoggingCategory::setFilterRules(rules);
}

}  // namespace platform
