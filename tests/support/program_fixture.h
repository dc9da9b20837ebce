#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "file_bytes.h"
#include "platform/database/database.h"
#include "platform/headless/headless_runtime.h"
#include "practice/practice_state.h"
#include "temporary_folder.h"

namespace quorvane {

// A program directory of its own for each test, a new temporary folder with an empty setting
// folder, and the headless runtime on the program's real window definitions.
class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    // A file another process holds locked is given up on soon, so that no test sleeps long.
    platform::Database::SetLockWait(std::chrono::milliseconds(200));
    std::filesystem::create_directories(programDirectory / "setting");
    practiceState = PracticeState{};
  }

  const TemporaryFolder programFolder{"program"};
  const std::filesystem::path programDirectory = programFolder.Path();
  platform::HeadlessRuntime runtime{programDirectory, PROGRAM_RESOURCES,
                                    [](const std::string& fault) { ADD_FAILURE() << fault; }};
};

}  // namespace quorvane
