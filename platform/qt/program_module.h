#pragma once

#include <QString>
#include <QtGlobal>
#include <future>
#include <memory>

namespace platform {

// Where a module of the program stands: beside its executable.
QString ModulePath(const char* fileName);

// The named entry of the module at `path`, which is loaded for it and stays loaded; nullptr, said
// in one line on standard error, where the module cannot be loaded. Safe on any thread.
QFunctionPointer ModuleEntry(const QString& path, const char* entry);

// The one object a module's entry makes, the module loaded on first use. Where it cannot be loaded
// there is no object and what it serves stays undone (a blank page, silence): the program goes on.
template <class Interface>
class ProgramModule {
 public:
  ProgramModule(const char* fileName, const char* entry) : fileName_(fileName), entry_(entry) {}

  // Starts loading the module on a thread of its own, for a Get to come: loading its libraries
  // takes tens of milliseconds that the calling thread spends on other work meanwhile. The object
  // is still made on the thread that calls Get.
  void LoadInBackground() {
    if (tried_ || loading_.valid()) return;
    loading_ = std::async(std::launch::async, ModuleEntry, ModulePath(fileName_), entry_);
  }

  Interface* Get() {
    if (!tried_) {
      tried_ = true;
      QFunctionPointer entry =
          loading_.valid() ? loading_.get() : ModuleEntry(ModulePath(fileName_), entry_);
      if (auto make = reinterpret_cast<Interface* (*)()>(entry)) object_.reset(make());
    }
    return object_.get();
  }

 private:
  const char* fileName_;
  const char* entry_;
  bool tried_ = false;
  std::future<QFunctionPointer> loading_;
  std::unique_ptr<Interface> object_;
};

}  // namespace platform
