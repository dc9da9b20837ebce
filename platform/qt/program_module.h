#pragma once

#include <QString>
#include <QtGlobal>
#include <memory>

namespace platform {

// Where a module of the program stands: beside its executable.
QString ModulePath(const char* fileName);

// The named entry of the module at `path`, which is loaded for it and stays loaded; nullptr, said
// in one line on standard error, where the module cannot be loaded.
QFunctionPointer ModuleEntry(const QString& path, const char* entry);

// The one object a module's entry makes, the module loaded on first use. Where it cannot be loaded
// there is no object and what it serves stays undone (a blank page, silence): the program goes on.
// Get is called on the GUI thread only: the start-up code of the libraries a module brings along
// registers with Qt's global state, which the GUI thread reads unguarded.
template <class Interface>
class ProgramModule {
 public:
  ProgramModule(const char* fileName, const char* entry) : fileName_(fileName), entry_(entry) {}

  Interface* Get() {
    if (!tried_) {
      tried_ = true;
      auto make = reinterpret_cast<Interface* (*)()>(ModuleEntry(ModulePath(fileName_), entry_));
      if (make) object_.reset(make());
    }
    return object_.get();
  }

 private:
  const char* fileName_;
  const char* entry_;
  bool tried_ = false;
  std::unique_ptr<Interface> object_;
};

}  // namespace platform
