#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

// A disk of its own of the given size ("64k") over `folder`, keeping the folder's files, while it
// lives. The mount stands in a mount namespace of this test process's own, so it goes with the
// process whatever happens. Mounted() is false where the system refuses.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return mounted_; }

  // Fills what room is left with one file.
  void Fill() const;

 private:
  std::filesystem::path folder_;
  bool mounted_ = false;
};

}  // namespace quorvane
