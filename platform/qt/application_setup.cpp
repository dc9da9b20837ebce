#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QByteArray>
#include <string>

#include "platform/qt/engine_flags.h"
#include "platform/qt/engine_sandbox.h"
#include "platform/qt/expected_messages.h"
#include "platform/qt/session_bus.h"

namespace platform {

// The page boxes show static pages, which the processor draws well. Leaving OpenGL out keeps the
// graphics drivers out of the process, which costs megabytes and start-up time for nothing the
// windows show. A GL integration the user chose stands.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_XCB_GL_INTEGRATION")) qputenv("QT_XCB_GL_INTEGRATION", "none");
  HoldBackExpectedMessages();
  bool sandboxOff = DecideEngineSandbox();
  std::string engineFlags =
      EngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), sandboxOff);
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(engineFlags));
  auto application = std::make_unique<QApplication>(argc, argv);
  AskForAccessibilityWithoutStartingABus();
  return application;
}

}  // namespace platform
