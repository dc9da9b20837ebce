#include "platform/qt/program_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace platform {

QFunctionPointer ModuleEntry(const char* fileName, const char* entry) {
  QLibrary module(QCoreApplication::applicationDirPath() + '/' + QLatin1String(fileName));
  QFunctionPointer found = module.resolve(entry);
  if (!found) std::fprintf(stderr, "quorvane: %s\n", qPrintable(module.errorString()));
  return found;
}

}  // namespace platform
