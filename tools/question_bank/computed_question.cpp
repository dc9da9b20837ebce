/*
 * Turns a computed question into a lettered morning question, choosing its wrong answers with
 * ClearlyApart. It also formats numbers for stems and analyses, trimming trailing zeros and
 * marking rounded results with ≈.
 */
#include "tools/question_bank/computed_question.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace question_bank {

bool ClearlyApart(const Choice& answer, const Choice& wrong) {
  if (wrong.text == answer.text) return false;
  // An answer with no figure is exact, so any other text will do. An estimate rejects any wrong
  // answer without a figure. For an answer of 50, a wrong answer of 46 is too close (4 < 5), while
  // 44 is accepted. An answer figure of 0 accepts any figure whose text differs.
  if (!answer.figure) return true;
  return wrong.figure &&
         std::abs(*wrong.figure - *answer.figure) >= kLeastEstimateGap * std::abs(*answer.figure);
}

MorningQuestion LetterQuestion(std::string_view area, const ComputedQuestion& computed, char key) {
  std::vector<std::string> wrong;
  for (const Choice& candidate : computed.wrongAnswers) {
    // Candidates are taken in order, and any after the third accepted one are ignored.
    if (wrong.size() == 3) break;
    if (ClearlyApart(computed.answer, candidate) &&
        std::find(wrong.begin(), wrong.end(), candidate.text) == wrong.end()) {
      wrong.push_back(candidate.text);
    }
  }
  if (wrong.size() < 3) {
    throw std::logic_error("computed question with fewer than three clearly wrong answers: " +
                           computed.stem);
  }
  MorningQuestion question;
  question.area = std::string(area);
  question.stem = computed.stem;
  question.key = key;
  question.why = computed.why;
  question.computed = true;
  auto next = wrong.begin();
  // `key` must be one of A to D, so exactly one slot takes the answer and the other three take the
  // wrong answers in order. With key C, A and B get the first two, C the answer and D the third.
  for (int i = 0; i < 4; ++i) {
    question.options[i] = ('A' + i == key) ? computed.answer.text : *next++;
  }
  return question;
}

std::string FormatNumber(double value, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // Zeros are trimmed only when there is a decimal point, so 2.50 becomes "2.5" and 3.00 becomes
  // "3". A zero-decimal 100 keeps its zeros.
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  // A small negative such as -0.001 prints as "-0.00", is trimmed to "-0", and is then shown as
  // "0".
  if (text == "-0") text = "0";
  return text;
}

std::string ResultText(double value, int decimals) {
  // In units of the last place shown, an exact figure is a whole number up to the binary noise
  // of products such as 8760 × 0.005.
  const double inLastPlaces = value * std::pow(10.0, decimals);
  // For example, 8760 × 0.005 gives about 4380 hundredths, so it reads "= 43.8". 0.8765 gives
  // 87.65, which is not whole, so it reads "≈ 0.88".
  const bool exact = std::abs(inLastPlaces - std::round(inLastPlaces)) < 1e-6;
  return (exact ? "= " : "≈ ") + FormatNumber(value, decimals);
}

}  // namespace question_bank
