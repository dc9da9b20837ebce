#pragma once

#include <sys/types.h>

#include <filesystem>

namespace quorvane {

// Another process that holds a database file locked, as another program would, until this is
// released or goes away. A write lock lets others read but not write; an exclusive lock keeps
// them out altogether.
class LockHeldElsewhere {
 public:
  enum class Lock { Write, Exclusive };

  // Returns once the lock is held; throws std::runtime_error when it cannot be taken.
  LockHeldElsewhere(const std::filesystem::path& file, Lock lock);
  ~LockHeldElsewhere();
  LockHeldElsewhere(const LockHeldElsewhere&) = delete;
  LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

  // Lets the lock go and waits for the process to end.
  void Release();

 private:
  pid_t holder_ = -1;
  int release_ = -1;  // closing it lets the holder go
};

}  // namespace quorvane
