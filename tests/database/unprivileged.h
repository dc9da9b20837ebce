#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace database_test {

// Runs `act` in a child process that holds no right to ignore file permissions (tests may run as
// root, which has it), with the folder and everything in it handed to that user, and returns
// what `act` returned (0 to 100).
inline int WithoutPrivileges(const std::filesystem::path& folder, const std::function<int()>& act) {
  constexpr uid_t kNobody = 65534;
  constexpr int kNoDrop = 101;
  if (geteuid() == 0) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), kNobody, kNobody), 0);
    }
    EXPECT_EQ(chown(folder.c_str(), kNobody, kNobody), 0);
  }
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(kNoDrop);
    _exit(act());
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != kNoDrop) << "no child without privileges";
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace database_test
