// An audit module of the dynamic loader (rtld-audit(7)), for the window test: started with
// LD_AUDIT naming this module and LOAD_THREAD_LOG naming a file, a program appends a line to that
// file for every object it loads: its process id, "gui" where the loading thread is the process's
// first (the GUI thread of a Qt program) or "other" where it is not, and the object's path. The
// module runs inside the loader, beside the program: it uses the C library's system calls only.
#include <fcntl.h>
#include <link.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" {

unsigned int la_version(unsigned int version) {
  return version < LAV_CURRENT ? version : LAV_CURRENT;
}

unsigned int la_objopen(struct link_map* object, Lmid_t, uintptr_t*) {
  const char* logPath = std::getenv("LOAD_THREAD_LOG");
  if (!logPath || !object->l_name || !*object->l_name) return 0;
  pid_t process = getpid();
  bool firstThread = syscall(SYS_gettid) == process;
  char line[4096];
  int length = std::snprintf(line, sizeof line, "%d %s %s\n", static_cast<int>(process),
                             firstThread ? "gui" : "other", object->l_name);
  if (length <= 0 || static_cast<size_t>(length) >= sizeof line) return 0;
  int log = open(logPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (log < 0) return 0;
  static_cast<void>(write(log, line, static_cast<size_t>(length)));
  close(log);
  return 0;
}

}  // extern "C"
