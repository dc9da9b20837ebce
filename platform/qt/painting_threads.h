#pragma once

namespace platform {

// Qt draws large pictures on the threads of its global pool, which it makes on first use and ends
// after 30 seconds without work. A thread made while another thread loads a module's libraries
// starts only once the C library's loader is free again, so a window drawn meanwhile would wait
// for the module. This makes the pool's threads at once and keeps them for the program's life.
void KeepPaintingThreads();

}  // namespace platform
