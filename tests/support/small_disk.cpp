#include "small_disk.h"

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <ios>
#include <map>
#include <string>

#include "file_bytes.h"

namespace quorvane {
namespace {

// What was refused, and the system's reason.
std::string Refused(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

}  // namespace

SmallDisk::SmallDisk(const std::filesystem::path& folder, const std::string& size)
    : folder_(folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path()] = FileBytes(entry.path());
  }
  const std::string options = "size=" + size;
  if (unshare(CLONE_NEWNS) != 0) {
    whyNotMounted_ = Refused("no mount namespace of its own");
  } else if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    whyNotMounted_ =
        Refused("the root's mounts cannot be made private (in a chroot, / is no mount point)");
  } else if (mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) != 0) {
    whyNotMounted_ = Refused("no tmpfs can be mounted");
  }
  if (!Mounted()) return;
  for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
}

// What was written to the small disk goes with it; the mount namespace goes with the process in any
// case.
SmallDisk::~SmallDisk() {
  if (Mounted()) umount(folder_.c_str());
}

void SmallDisk::Fill() const {
  std::ofstream filler(folder_ / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

}  // namespace quorvane
