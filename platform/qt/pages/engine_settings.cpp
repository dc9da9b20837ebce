#include "platform/qt/pages/engine_settings.h"

#include <QLoggingCategory>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace platform {
namespace {

// The engine's views are Qt Quick scenes. The program runs without OpenGL, so they are drawn by
// Qt Quick's software scene graph, unless the user has chosen a scene graph. Qt takes the choice
// until its first scene is made.
void DrawViewsInSoftwareUnlessChosen() {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    return;
  }
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

// The engine describes its set-up in this category, some twenty lines at each start that concern
// no user: on the info level up to Qt 6.7, on the debug level from Qt 6.8.
constexpr char kEngineDescription[] = "qt.webenginecontext";

// Whether a logging rule of the user's names the category at any level, or without one: asked of
// a category of that name whose messages are all off unless a rule turns them on.
bool UserAsksForEngineDescription() {
  QLoggingCategory probe(kEngineDescription, QtFatalMsg);
  return probe.isDebugEnabled() || probe.isInfoEnabled() || probe.isWarningEnabled() ||
         probe.isCriticalEnabled();
}

// Qt applies the rules of qtlogging.ini files first, then the program's own, then those of
// QT_LOGGING_CONF and QT_LOGGING_RULES. The program's rule covers both levels the description is
// written at, whichever this Qt uses: off on a normal start, and on where the user asked for the
// category, so that a rule written for one Qt's level brings the description on another's too.
// Warnings of the engine are never turned off.
void KeepEngineDescriptionOffUnlessAsked() {
  const QString value = UserAsksForEngineDescription() ? "true" : "false";
  const QString category(kEngineDescription);
  QLoggingCategory::setFilterRules(category + ".debug=" + value + "\n" + category +
                                   ".info=" + value);
}

}  // namespace

void ChooseEngineSettings() {
  DrawViewsInSoftwareUnlessChosen();
  KeepEngineDescriptionOffUnlessAsked();
}

}  // namespace platform
