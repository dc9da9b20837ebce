#include "platform/qt/expected_messages.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>
#include <array>

namespace platform {
namespace {

// Qt's window system integration and the browser engine each say once that they found no OpenGL.
constexpr std::array<const char*, 2> kExpectedStarts = {
    "QXcbIntegration: Cannot create platform OpenGL context",
    "No suitable graphics backend found",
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
  // The browser engine describes its graphics set-up when it starts; the user has no use for it.
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");
}

}  // namespace platform
