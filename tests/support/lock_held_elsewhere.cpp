/*
 * Forks a child that opens the database and begins an immediate or exclusive transaction. Two
 * pipes coordinate the processes: the child sends one byte over `ready` saying whether it locked,
 * then blocks reading `release` until the parent closes its end. It then exits without committing,
 * which ends the lock.
 */
#include "lock_held_elsewhere.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "test_database.h"

namespace quorvane {

LockHeldElsewhere::LockHeldElsewhere(const std::filesystem::path& file, Lock lock) {
  int ready[2];
  int release[2];
  if (pipe(ready) != 0 || pipe(release) != 0) throw std::runtime_error("no pipe for the lock");
  holder_ = fork();
  if (holder_ < 0) throw std::runtime_error("no process to hold the lock");
  if (holder_ == 0) {
    close(ready[0]);
    close(release[1]);
    char locked = 0;
    try {
      TestDatabase holder(file);
      holder.Execute(lock == Lock::Exclusive ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
      locked = 1;
      static_cast<void>(write(ready[1], &locked, 1));
      static_cast<void>(read(release[0], &locked, 1));  // returns when the test lets go
    } catch (...) {
      static_cast<void>(write(ready[1], &locked, 1));
    }
    _exit(0);  // the lock ends with the process, uncommitted
  }
  close(ready[1]);
  close(release[0]);
  release_ = release[1];
  char locked = 0;
  // A child that ended without writing gives a read of zero bytes, which counts as a failure just
  // as a zero byte does.
  const bool held = read(ready[0], &locked, 1) == 1 && locked == 1;
  close(ready[0]);
  if (!held) {
    Release();
    throw std::runtime_error("could not lock " + file.string());
  }
}

LockHeldElsewhere::~LockHeldElsewhere() { Release(); }

void LockHeldElsewhere::Release() {
  // With release_ at -1, a second call, or the destructor after Release, does nothing.
  if (release_ < 0) return;
  close(release_);
  release_ = -1;
  waitpid(holder_, nullptr, 0);
}

}  // namespace quorvane
