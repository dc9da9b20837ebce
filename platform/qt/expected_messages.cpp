#include "platform/qt/expected_messages.h"

#include <QString>
#include <QtGlobal>

namespace platform {
namespace {

// Said once by Qt's window system integration when the application object makes the shared OpenGL
// context, which it cannot without a GL integration.
constexpr char kNoOpenGlContext[] = "QXcbIntegration: Cannot create platform OpenGL context";

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtFatalMsg && message.startsWith(QLatin1String(kNoOpenGlContext))) return;
  passOn(type, context, message);
}

}  // namespace

void HoldBackExpectedMessages() {
  if (qgetenv("QT_XCB_GL_INTEGRATION") != "none") return;
  if (!passOn) passOn = qInstallMessageHandler(Filter);
}

}  // namespace platform
