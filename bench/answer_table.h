#pragma once

#include <filesystem>
#include <string>

namespace database_bench {

// The question table every benchmark works on: 75 morning questions "1".."75" and 5 afternoon
// questions, all unanswered.
inline const std::string kQuestionTable = "2023年上半年网络工程师";
inline constexpr int kMorningCount = 75;

// A temporary folder holding a data.mdb with the question table; removed when it goes away.
class AnswerTable {
 public:
  AnswerTable();
  ~AnswerTable();
  AnswerTable(const AnswerTable&) = delete;
  AnswerTable& operator=(const AnswerTable&) = delete;

  std::filesystem::path File() const { return folder_ / "data.mdb"; }

 private:
  std::filesystem::path folder_;
};

}  // namespace database_bench
