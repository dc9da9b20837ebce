#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QByteArray>
#include <memory>
#include <string>

#include "platform/qt/engine_flags.h"
#include "platform/qt/engine_sandbox.h"
#include "platform/qt/expected_messages.h"
#include "platform/qt/logging_rules.h"
#include "platform/qt/session_bus.h"

namespace platform {
namespace {

// Sets an environment variable of Qt's unless the user has set it.
void ChooseUnlessGiven(const char* name, const char* value) {
  if (!qEnvironmentVariableIsSet(name)) qputenv(name, value);
}

}  // namespace

// The page boxes show static pages, which the processor draws well. Leaving OpenGL out keeps the
// graphics drivers out of the process, which costs megabytes and start-up time for nothing the
// windows show; the engine's views are drawn by Qt Quick's software scene graph, which the pages
// module chooses before its first view. A GL integration the user chose stands.
//
// The page engine is loaded later, with the first page box on screen. What it needs from the
// application object is asked for here, before that object exists: the shared OpenGL context it
// looks for (made without a GL integration, it stays empty and only says so). That is Qt's own
// setting, so the program links no engine library. The variables set here, which Qt offers no
// call for, serve this process and the engine's helpers; the desktop's opener gets the user's
// values of them back.
std::unique_ptr<QApplication> StartApplication(int& argc, char** argv) {
  ChooseUnlessGiven("QT_XCB_GL_INTEGRATION", "none");
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  HoldBackExpectedMessages();
  bool sandboxOff = DecideEngineSandbox();
  std::string engineFlags =
      EngineFlags(qgetenv("QTWEBENGINE_CHROMIUM_FLAGS").toStdString(), sandboxOff);
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", QByteArray::fromStdString(engineFlags));
  auto application = std::make_unique<QApplication>(argc, argv);
  KeepModuleDescriptionsOffUnlessAsked();
  AskForAccessibilityWithoutStartingABus();
  return application;
}

}  // namespace platform
