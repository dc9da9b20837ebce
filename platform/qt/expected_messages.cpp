#include "platform/qt/expected_messages.h"

#include <QString>
#include <QtGlobal>
#include <array>

namespace platform {
namespace {

// Qt's window system integration and the browser engine each say once that they found no OpenGL;
// the engine says that it was loaded after the application started, as the pages module is.
constexpr std::array<const char*, 3> kExpectedStarts = {
    "QXcbIntegration: Cannot create platform OpenGL context",
    "No suitable graphics backend found",
    "Qt WebEngine seems to be initialized from a plugin",
};

QtMessageHandler passOn = nullptr;

void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  for (const char* start : kExpectedStarts) {
    if (type != QtFatalMsg && message.startsWith(QLatin1String(start))) return;
  }
  passOn(type, context, message);
}

}  // namespace

void HoldBackExpectedMessages() {
  if (!passOn) passOn = qInstallMessageHandler(Filter);
}

}  // namespace platform
