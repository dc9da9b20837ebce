#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/question_bank/bank_model.h"
#include "tools/question_bank/random_source.h"

namespace question_bank {

// The text of the answer or of a wrong answer. When the answer is an estimate (rounded, or reached
// with approximations), each of them also carries the figure it stands for.
struct Choice {
  Choice() = default;
  // Not explicit: an exact answer's choices are plain texts.
  Choice(std::string text) : text(std::move(text)) {}
  Choice(std::string text, double figure) : text(std::move(text)), figure(figure) {}

  std::string text;
  std::optional<double> figure;
};

// A question whose answer is computed from its parameters, before its options are lettered.
struct ComputedQuestion {
  std::string stem;
  Choice answer;
  std::vector<Choice> wrongAnswers;  // candidates; the first three usable ones are used
  std::string why;
};

// How far, relative to the answer's figure, a wrong answer's figure must be from it. Candidates
// round and take shortcuts such as log2 11 ≈ log2 10, which move an estimate by a few percent.
inline constexpr double kLeastEstimateGap = 0.1;

// Whether `wrong` can stand beside `answer` without being read as right: its text differs and, when
// the answer is an estimate, its figure lies at least kLeastEstimateGap away. An exact answer (an
// address, a count, a bit pattern) is contradicted by any other text.
bool ClearlyApart(const Choice& answer, const Choice& wrong);

// One kind of computed question, such as "the network address of a host".
struct ComputedKind {
  std::string_view area;
  std::string_view name;
  ComputedQuestion (*make)(RandomSource& random);
};

// Letters the question: the answer goes to `key`, the first three candidates that are clearly apart
// from the answer and differ from each other fill the other letters in order. Throws
// std::logic_error when a kind offers fewer than three such wrong answers, which is a fault of that
// kind.
MorningQuestion LetterQuestion(std::string_view area, const ComputedQuestion& computed, char key);

// Decimal text of a number with at most `decimals` places and no trailing zeros: 2.50 -> "2.5".
std::string FormatNumber(double value, int decimals = 2);

// A result as an analysis writes it after its calculation: "= 43.8" when the figure with at most
// `decimals` places is exact, "≈ 0.88" when it is rounded.
std::string ResultText(double value, int decimals = 2);

}  // namespace question_bank
