// How the planned bank spreads its morning questions over the papers.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "bank_harness.h"
#include "tools/question_bank/bank_planner.h"
#include "tools/question_bank/content_reader.h"

namespace bank_test {
namespace {

using namespace question_bank;

// The morning questions of each paper, by paper name.
std::map<std::string, std::vector<MorningQuestion>> PaperQuestionsOf(const fs::path& content) {
  std::vector<std::string> warnings;
  const Bank bank = PlanBank(ReadContent(content, warnings));
  std::map<std::string, std::vector<MorningQuestion>> questions;
  for (const auto* papers : {&bank.realPapers, &bank.mockPapers}) {
    for (const QuestionTable& paper : *papers) {
      for (const QuestionPage& page : paper.pages) {
        for (const PageItem& item : page.items) {
          if (const auto* question = std::get_if<MorningQuestion>(&item.question)) {
            questions[paper.name].push_back(*question);
          }
        }
      }
    }
  }
  return questions;
}

// The papers each stem appears in, once per appearance; only hand-written questions when
// `handWrittenOnly`.
std::map<std::string, std::vector<std::string>> PapersOfStems(
    const std::map<std::string, std::vector<MorningQuestion>>& paperQuestions,
    bool handWrittenOnly) {
  std::map<std::string, std::vector<std::string>> papers;
  for (const auto& [paper, questions] : paperQuestions) {
    for (const MorningQuestion& question : questions) {
      if (!(handWrittenOnly && question.computed)) papers[question.stem].push_back(paper);
    }
  }
  return papers;
}

// Fails the test for every stem that appears more than once.
void ExpectEachStemOnce(const std::map<std::string, std::vector<std::string>>& papersOfStems) {
  for (const auto& [stem, papers] : papersOfStems) {
    std::string names;
    for (const std::string& paper : papers) names += " " + paper;
    EXPECT_EQ(papers.size(), 1u) << stem << " is in" << names;
  }
}

TEST(BankPlanTest, NoQuestionAppearsInTwoPapers) {
  const auto paperQuestions = PaperQuestionsOf(ShippedContent());
  int questions = 0;
  for (const auto& [paper, list] : paperQuestions) questions += static_cast<int>(list.size());
  EXPECT_EQ(questions, 4 * 75);
  ExpectEachStemOnce(PapersOfStems(paperQuestions, false));
}

// The fixture has four hand-written questions, and the hardware kinds fifteen stems for the 28
// questions the papers need: computed questions repeat across papers, but none within a paper.
TEST(BankPlanTest, ThinContentRepeatsOnlyComputedQuestionsAndOnlyAcrossPapers) {
  const auto paperQuestions = PaperQuestionsOf(FixtureContent());
  EXPECT_EQ(paperQuestions.size(), 4u);
  for (const auto& [paper, questions] : paperQuestions) {
    std::set<std::string> stems;
    for (const MorningQuestion& question : questions) {
      EXPECT_TRUE(stems.insert(question.stem).second) << paper << ": " << question.stem;
    }
  }
  const auto handWritten = PapersOfStems(paperQuestions, true);
  EXPECT_EQ(handWritten.size(), 4u);
  ExpectEachStemOnce(handWritten);
}

}  // namespace
}  // namespace bank_test
