#include "platform/qt/painting_threads.h"

#include <QSemaphore>
#include <QThreadPool>
#include <memory>

namespace platform {
namespace {

// Should the pool be busy elsewhere, nobody waits longer for the threads it cannot start.
constexpr int kWaitMilliseconds = 1000;

struct Gathering {
  QSemaphore started;
  QSemaphore allStarted;
};

}  // namespace

// Each thread is made by a task that waits until all have started: a task that ended at once
// would leave its thread free for the next, and fewer threads would be made.
void KeepPaintingThreads() {
  QThreadPool& pool = *QThreadPool::globalInstance();
  pool.setExpiryTimeout(-1);
  const int threads = pool.maxThreadCount();
  auto gathering = std::make_shared<Gathering>();
  for (int thread = 0; thread < threads; ++thread) {
    pool.start([gathering] {
      gathering->started.release();
      static_cast<void>(gathering->allStarted.tryAcquire(1, kWaitMilliseconds));
    });
  }
  static_cast<void>(gathering->started.tryAcquire(threads, kWaitMilliseconds));
  gathering->allStarted.release(threads);
}

}  // namespace platform
