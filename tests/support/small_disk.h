#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

// A disk of its own of the given size ("64k") over `folder`, keeping the folder's files, while it
// lives. The mount stands in a mount namespace of this test process's own, so it goes with the
// process whatever happens. Mounted() is false where the system refuses, and WhyNotMounted() says
// why: without the right to mount, or in a chroot whose root is no mount point.
class SmallDisk {
 public:
  SmallDisk(const std::filesystem::path& folder, const std::string& size);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool Mounted() const { return whyNotMounted_.empty(); }
  const std::string& WhyNotMounted() const { return whyNotMounted_; }

  // Fills what room is left with one file.
  void Fill() const;

 private:
  std::filesystem::path folder_;
  std::string whyNotMounted_;
};

}  // namespace quorvane
