#pragma once

#include <filesystem>
#include <string>

namespace quorvane {

// A new, empty folder under the system's temporary folder, named quorvane-<purpose>-XXXXXX by
// mkdtemp, so that tests running at the same time never share one; removed with everything in it
// when the object goes away.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::string& purpose);
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace quorvane
