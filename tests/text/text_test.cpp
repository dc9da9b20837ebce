/*
 * Tests Text's parsing and cutting helpers with gtest tables. ToNumber and ToInteger read only a
 * plain signed decimal and give 0 for anything else. Right takes trailing characters counted as
 * UTF-8 sequences. Shortened cuts a text to a count of characters and marks the cut with an
 * ellipsis. Printable keeps the printed case values in ASCII.
 */
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>

#include "tests/text/printable.h"

namespace platform {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr int32_t kIntMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

struct NumberCase {
  std::string text;
  double number;
  int32_t integer;
};

void PrintTo(const NumberCase& c, std::ostream* out) { *out << '"' << Printable(c.text) << '"'; }

class TextToNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(TextToNumber, GivesValueAndWholePart) {
  double number = Text::ToNumber(GetParam().text);
  // Every result, valid or not, must be finite and never negative zero, so "-0" must read as plain
  // 0.
  EXPECT_TRUE(std::isfinite(number));
  EXPECT_EQ(number, GetParam().number);
  EXPECT_FALSE(std::signbit(number) && number == 0) << "negative zero";
  EXPECT_EQ(Text::ToInteger(GetParam().text), GetParam().integer);
}

// Leading zeros, a leading plus sign and a missing digit on either side of the point are accepted.
// Out-of-range decimals saturate: a 1 followed by 400 zeros reads as the largest double and the
// int32 maximum, while a value too small to hold reads as 0. The integer is cut toward zero, so
// 7.9 gives 7, -40.5 gives -40 and .5 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Decimals, TextToNumber,
    testing::Values(NumberCase{"16.0", 16, 16}, NumberCase{"7.9", 7.9, 7}, NumberCase{"75", 75, 75},
                    NumberCase{"0", 0, 0}, NumberCase{"-0", 0, 0}, NumberCase{"-40.5", -40.5, -40},
                    NumberCase{"+3", 3, 3}, NumberCase{"007", 7, 7}, NumberCase{"7.", 7, 7},
                    NumberCase{".5", 0.5, 0}, NumberCase{"2147483647", 2147483647.0, kIntMax},
                    NumberCase{"99999999999", 99999999999.0, kIntMax},
                    NumberCase{"-99999999999", -99999999999.0, kIntMin},
                    NumberCase{"1" + std::string(400, '0'), kLargest, kIntMax},
                    NumberCase{"-1" + std::string(400, '0'), -kLargest, kIntMin},
                    NumberCase{"0." + std::string(400, '0') + "1", 0, 0}));

// A space, a full-width digit, an exponent, hex, inf or nan, a comma, a second point, a stray sign
// or an embedded zero byte makes the whole text no number. Such a text reads as 0, not as its
// leading digits, so "12abc" gives 0, not 12.
INSTANTIATE_TEST_SUITE_P(NotNumbers, TextToNumber,
                         testing::Values(NumberCase{"", 0, 0}, NumberCase{"大题1", 0, 0},
                                         NumberCase{"题号页面是否变化标记号标签", 0, 0},
                                         NumberCase{"当前题号标签", 0, 0}, NumberCase{" 7", 0, 0},
                                         NumberCase{"7 ", 0, 0}, NumberCase{"７", 0, 0},
                                         NumberCase{"12abc", 0, 0}, NumberCase{"1e5", 0, 0},
                                         NumberCase{"1e999", 0, 0}, NumberCase{"0x10", 0, 0},
                                         NumberCase{"inf", 0, 0}, NumberCase{"-nan", 0, 0},
                                         NumberCase{"1,5", 0, 0}, NumberCase{"1.2.3", 0, 0},
                                         NumberCase{".", 0, 0}, NumberCase{"-", 0, 0},
                                         NumberCase{"--1", 0, 0}, NumberCase{"+-1", 0, 0},
                                         NumberCase{std::string("1\0", 2), 0, 0}));

struct RightCase {
  std::string text;
  int count;
  std::string right;
};

void PrintTo(const RightCase& c, std::ostream* out) {
  *out << '"' << Printable(c.text) << "\", " << c.count;
}

class TextRight : public testing::TestWithParam<RightCase> {};

TEST_P(TextRight, TakesLastCharacters) {
  EXPECT_EQ(Text::Right(GetParam().text, GetParam().count), GetParam().right);
}

// A count below 1 gives "", and a count past the length gives the whole text. Characters are UTF-8
// sequences, so "大题12" with 3 gives "题12". A lone 0xFF counts as one character, while two stray
// continuation bytes are kept together as one.
INSTANTIATE_TEST_SUITE_P(Texts, TextRight,
                         testing::Values(RightCase{"05", 2, "05"}, RightCase{"012", 2, "12"},
                                         RightCase{"7", 2, "7"}, RightCase{"", 2, ""},
                                         RightCase{"abc", 0, ""}, RightCase{"abc", -1, ""},
                                         RightCase{"上午", 1, "午"}, RightCase{"大题12", 3, "题12"},
                                         RightCase{"a😀", 1, "😀"},
                                         RightCase{"\x80\x80", 1, "\x80\x80"},
                                         RightCase{"ab\xFF", 1, "\xFF"}));

// A text cut short keeps whole characters and shows that it was cut.
TEST(TextShortened, KeepsTheFirstCharactersOfALongerText) {
  const struct {
    std::string text;
    int count;
    std::string shortened;
  } cases[] = {
      {"卷一", 2, "卷一"},
      {"卷一", 3, "卷一"},
      {"卷一二", 2, "卷一…"},
      {"ab😀cd", 3, "ab😀…"},
      {"", 0, ""},
      {"a", 0, "…"},
      {std::string(1 << 20, 'x'), 5, "xxxxx…"},
  };
  // The ellipsis appears only when characters were dropped. A text of exactly `count` characters
  // comes back whole, and a count of 0 on a nonempty text gives the ellipsis alone. The 1 MiB case
  // needs only its first five characters.
  for (const auto& c : cases) {
    // Only the first 20 bytes are printed, so the long case does not flood the failure message.
    EXPECT_EQ(Text::Shortened(c.text, c.count), c.shortened) << Printable(c.text.substr(0, 20));
  }
}

}  // namespace
}  // namespace platform
