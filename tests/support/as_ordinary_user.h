#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace quorvane {

// While it lives, the process acts as a user without the right to ignore file permissions (tests
// may run as root, which has it), to whom the folder and everything in it belong.
class AsOrdinaryUser {
 public:
  explicit AsOrdinaryUser(const std::filesystem::path& folder) {
    if (geteuid() != 0) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
    dropped_ = setegid(kNobody) == 0 && seteuid(kNobody) == 0;
    EXPECT_TRUE(dropped_) << "no user without privileges";
  }
  ~AsOrdinaryUser() {
    if (dropped_) {
      EXPECT_TRUE(seteuid(0) == 0 && setegid(0) == 0);
    }
  }
  AsOrdinaryUser(const AsOrdinaryUser&) = delete;
  AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

 private:
  static constexpr uid_t kNobody = 65534;
  bool dropped_ = false;
};

}  // namespace quorvane
