#include "platform/qt/expected_messages.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace platform {
namespace {

// Qt's window system integration, asked for the shared OpenGL context, and the browser engine,
// looking for the window system's OpenGL interface, each say once that there is none.
constexpr std::array<const char*, 2> kNoOpenGlStarts = {
    "QXcbIntegration: Cannot create platform OpenGL context",
    "No suitable graphics backend found",
};

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* start : kNoOpenGlStarts) {
    if (type != QtFatalMsg && message.startsWith(QLatin1String(start))) return;
  }
  passOn(type, context, message);
}

}  // namespace

void HoldBackExpectedMessages() {
  if (qgetenv("QT_XCB_GL_INTEGRATION") != "none") return;
  if (!passOn) passOn = qInstallMessageHandler(Filter);
}

}  // namespace platform
