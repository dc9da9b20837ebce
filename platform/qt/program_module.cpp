/*
 * Locates program modules beside the executable and resolves their exported entries.
 */
#include "platform/qt/program_module.h"

#include <QCoreApplication>
#include <QLibrary>
#include <cstdio>

namespace platform {

QString ModulePath(const char* fileName) {
  return QCoreApplication::applicationDirPath() + '/' + QLatin1String(fileName);
}

QFunctionPointer ModuleEntry(const QString& path, const char* entry) {
  // Qt keeps the library loaded after this local object goes, so the returned entry stays
  // callable.
  QLibrary module(path);
  QFunctionPointer found = module.resolve(entry);
  if (!found) std::fprintf(stderr, "quorvane: %s\n", qPrintable(module.errorString()));
  return found;
}

}  // namespace platform
