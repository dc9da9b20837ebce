#include "small_disk.h"

#include <sched.h>
#include <sys/mount.h>

#include <fstream>
#include <map>

#include "file_bytes.h"

namespace quorvane {

SmallDisk::SmallDisk(const std::filesystem::path& folder, const std::string& size)
    : folder_(folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    files[entry.path()] = FileBytes(entry.path());
  }
  const std::string options = "size=" + size;
  mounted_ = unshare(CLONE_NEWNS) == 0 &&
             mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
             mount("tmpfs", folder.c_str(), "tmpfs", 0, options.c_str()) == 0;
  if (!mounted_) return;
  for (const auto& [path, bytes] : files) WriteBytes(path, bytes);
}

// What was written to the small disk goes with it; the mount namespace goes with the process in any
// case.
SmallDisk::~SmallDisk() {
  if (mounted_) umount(folder_.c_str());
}

void SmallDisk::Fill() const {
  std::ofstream filler(folder_ / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size()) && filler.flush()) {
  }
}

}  // namespace quorvane
