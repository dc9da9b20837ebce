#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/bank_model.h"
#include "tools/question_bank/random_source.h"

namespace question_bank {

// A question whose answer is computed from its parameters, before its options are lettered.
struct ComputedQuestion {
  std::string stem;
  std::string answer;
  std::vector<std::string> wrongAnswers;  // candidates; the first three distinct ones are used
  std::string why;
};

// One kind of computed question, such as "the network address of a host".
struct ComputedKind {
  std::string_view area;
  std::string_view name;
  ComputedQuestion (*make)(RandomSource& random);
};

// Letters the question: the answer goes to `key`, the first three candidates that differ from the
// answer and from each other fill the other letters in order. Throws std::logic_error when a kind
// offers fewer than three distinct wrong answers, which is a fault of that kind.
MorningQuestion LetterQuestion(std::string_view area, const ComputedQuestion& computed, char key);

// Decimal text of a number with at most `decimals` places and no trailing zeros: 2.50 -> "2.5".
std::string FormatNumber(double value, int decimals = 2);

// A result as an analysis writes it after its calculation: "= 43.8" when the figure with at most
// `decimals` places is exact, "≈ 0.88" when it is rounded.
std::string ResultText(double value, int decimals = 2);

}  // namespace question_bank
