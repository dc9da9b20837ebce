#include "platform/qt/own_variables.h"

#include <QString>
#include <QtGlobal>
#include <map>
#include <optional>

namespace platform {
namespace {

// The user's value of each variable the program has set, none where the user had none.
std::map<QByteArray, std::optional<QByteArray>>& UserValues() {
  static std::map<QByteArray, std::optional<QByteArray>> values;
  return values;
}

}  // namespace

void SetOwnVariable(const char* name, const QByteArray& value) {
  std::optional<QByteArray> userValue;
  if (qEnvironmentVariableIsSet(name)) userValue = qgetenv(name);
  UserValues().try_emplace(name, userValue);  // a second setting keeps the user's value
  qputenv(name, value);
}

QProcessEnvironment UserEnvironment() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  for (const auto& [name, userValue] : UserValues()) {
    if (userValue) {
      environment.insert(QString::fromLocal8Bit(name), QString::fromLocal8Bit(*userValue));
    } else {
      environment.remove(QString::fromLocal8Bit(name));
    }
  }
  return environment;
}

}  // namespace platform
