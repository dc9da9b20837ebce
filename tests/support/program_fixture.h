#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/headless/headless_runtime.h"
#include "practice/practice_state.h"

namespace quorvane {

// A program directory of its own for each test, with an empty setting folder, and the headless
// runtime on the program's real window definitions.
class ProgramFixture : public ::testing::Test {
 protected:
  ProgramFixture() {
    std::filesystem::create_directories(programDirectory / "setting");
    practiceState = PracticeState{};
  }
  ~ProgramFixture() override { std::filesystem::remove_all(programDirectory); }

  std::string ReadFile(const std::filesystem::path& file) const {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  const std::filesystem::path programDirectory =
      std::filesystem::temp_directory_path() /
      ("quorvane-test-" +
       std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  platform::HeadlessRuntime runtime{programDirectory, PROGRAM_RESOURCES,
                                    [](const std::string& fault) { ADD_FAILURE() << fault; }};
};

}  // namespace quorvane
