#pragma once

#include <filesystem>
#include <string>

namespace database_bench {

struct Paper {
  std::string name;  // its question table
  std::string folder;
};

// A course as the course window hands it to the topic window.
struct Course {
  std::string table;
  std::string folder;
  std::string category;
  int questions = 0;          // of its category in the morning half: the topic window's list
  std::string firstQuestion;  // the list's first question number
};

// The first real paper of a bank, which the paper benchmarks practise.
Paper FirstRealPaper(const std::filesystem::path& file);

// The course with the most questions of its own category in the morning half (afternoon courses
// have no answer sheet), which the course benchmarks practise.
Course LargestMorningCourse(const std::filesystem::path& file);

}  // namespace database_bench
