#include "platform/qt/pages/engine_settings.h"

#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QtGlobal>

namespace platform {

// The engine's views are Qt Quick scenes. The program runs without OpenGL, so they are drawn by
// Qt Quick's software scene graph, unless the user has chosen a scene graph. Qt takes the choice
// until its first scene is made.
void ChooseEngineSettings() {
  if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") ||
      qEnvironmentVariableIsSet("QSG_RHI_BACKEND")) {
    return;
  }
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

}  // namespace platform
