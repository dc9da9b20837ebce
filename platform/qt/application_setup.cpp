#include "platform/qt/application_setup.h"

#include <QApplication>
#include <QByteArray>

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
  DecideEngineSandbox();
  // The page boxes show local pages only: one renderer process serves them all instead of one per
  // box (some 60 MB each). The engine's graphics and network services run inside the program, so
  // the zygote that would start them as processes of their own is left out (some 9 MB); the
  // renderer keeps its sandboxed zygote. Flags from the user's environment stay.
  QByteArray engineFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
  for (QByteArray flag : {"--renderer-process-limit=1", "--no-unsandboxed-zygote"}) {
    if (!engineFlags.contains(flag.split('=').front())) engineFlags += ' ' + flag;
  }
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", engineFlags);
  auto application = std::make_unique<QApplication>(argc, argv);
  AskForAccessibilityWithoutStartingABus();
  return application;
}

}  // namespace platform
