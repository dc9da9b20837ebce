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

// The engine describes its set-up on the info level of this category, some twenty lines at each
// start that concern no user.
constexpr char kEngineDescription[] = "qt.webenginecontext";

// Whether a logging rule of the user's turns the description on: asked of a category of that name
// whose messages are off unless a rule turns them on.
bool UserAsksForEngineDescription() {
  QLoggingCategory probe(kEngineDescription, QtFatalMsg);
  return probe.isInfoEnabled();
}

// Qt applies the rules of qtlogging.ini files first, then the program's own, then those of
// QT_LOGGING_CONF and QT_LOGGING_RULES: a rule of the program's would hide what a user asked for
// in a qtlogging.ini file, so it is made only where no rule of the user's turns the description on.
void KeepEngineDescriptionOffUnlessAsked() {
  if (UserAsksForEngineDescription()) return;
  QLoggingCategory::setFilterRules(QString(kEngineDescription) + ".info=false");
}

}  // namespace

void ChooseEngineSettings() {
  DrawViewsInSoftwareUnlessChosen();
  KeepEngineDescriptionOffUnlessAsked();
}

}  // namespace platform
