#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QByteArray>
#include <QQuickWindow>

#include "platform/qt/engine_sandbox.h"
#include "platform/qt/expected_messages.h"

namespace platform {

// The page boxes show static pages, which the processor draws well. Leaving OpenGL out keeps the
// graphics drivers out of the process: without this the browser engine creates an OpenGL context
// as the application starts, which costs tens of megabytes and a good part of the start-up time
// before any page box exists. A GL integration the user chose stands.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  HoldBackExpectedMessages();
  DecideEngineSandbox();
  // The page boxes show local pages only: one renderer process serves them all instead of one per
  // box (some 60 MB each). Flags from the user's environment stay.
  QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  if (!engineFlags.contains("--renderer-process-limit")) {
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags + " --renderer-process-limit=1");
  }
  return std::make_unique<QApplication>(argc, argv);
}

}  // namespace platform
