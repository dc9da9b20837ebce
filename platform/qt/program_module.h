#pragma once

#include <QtGlobal>
#include <memory>

namespace platform {

// The named entry of a module of the program, a library that stands beside its executable, which
// is loaded for it and stays loaded; nullptr, said in one line on standard error, where the module
// cannot be loaded.
QFunctionPointer ModuleEntry(const char* fileName, const char* entry);

// The one object a module's entry makes, the module loaded on first use. Where it cannot be loaded
// there is no object and what it serves stays undone (a blank page, silence): the program goes on.
template <class Interface>
class ProgramModule {
 public:
  ProgramModule(const char* fileName, const char* entry) : fileName_(fileName), entry_(entry) {}

  Interface* Get() {
    if (!tried_) {
      tried_ = true;
      if (auto make = reinterpret_cast<Interface* (*)()>(ModuleEntry(fileName_, entry_))) {
        object_.reset(make());
      }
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
