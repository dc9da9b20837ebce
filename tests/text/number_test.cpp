/*
 * Tests the number helpers through gtest parameter tables. ToText must write plain decimals that
 * Text::ToNumber reads back exactly, Truncate must cut toward zero into the int32 range, and
 * IntegerDivide and Remainder must give a whole quotient and its remainder. Non-finite and
 * out-of-range inputs get fixed, finite answers rather than errors. Each PrintTo prints a case by
 * its input value, so a failure shows which number went wrong.
 */
#include "platform/text/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <ostream>
#include <string>

#include "platform/text/text.h"

namespace platform {
namespace {

constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct ToTextCase {
  double value;
  std::string text;
};

void PrintTo(const ToTextCase& c, std::ostream* out) { *out << std::setprecision(12) << c.value; }

class NumberToText : public testing::TestWithParam<ToTextCase> {};

TEST_P(NumberToText, WritesPlainDecimal) {
  EXPECT_EQ(Number::ToText(GetParam().value), GetParam().text);
}

// NaN is written as 0, negative zero loses its sign, and 1e20 is written out in full rather than
// with an exponent.
INSTANTIATE_TEST_SUITE_P(Values, NumberToText,
                         testing::Values(ToTextCase{6.0, "6"}, ToTextCase{11, "11"},
                                         ToTextCase{-2.5, "-2.5"}, ToTextCase{0.0, "0"},
                                         ToTextCase{-0.0, "0"}, ToTextCase{0.1, "0.1"},
                                         ToTextCase{1e20, "100000000000000000000"},
                                         ToTextCase{-2147483648.0, "-2147483648"},
                                         ToTextCase{kNaN, "0"}));

// Whatever ToText writes, ToNumber reads back as the same value.
TEST(NumberToText, ReadsBackExactly) {
  // The largest, smallest normal and smallest denormal doubles check that ToText writes every
  // digit needed and no exponent, since ToNumber reads no exponent at all.
  for (double value :
       {0.1, 1.0 / 3, -7.9, 123456789012.5, 1e300, kLargest, -kLargest,
        std::numeric_limits<double>::min(), std::numeric_limits<double>::denorm_min()}) {
    EXPECT_EQ(Text::ToNumber(Number::ToText(value)), value) << Number::ToText(value);
  }
  // Infinity has no plain decimal form; whatever ToText writes for it must read back as the
  // largest finite double.
  EXPECT_EQ(Text::ToNumber(Number::ToText(kInfinity)), kLargest);
  EXPECT_EQ(Text::ToNumber(Number::ToText(-kInfinity)), -kLargest);
}

struct TruncateCase {
  double value;
  int32_t whole;
};

void PrintTo(const TruncateCase& c, std::ostream* out) { *out << std::setprecision(12) << c.value; }

class NumberTruncate : public testing::TestWithParam<TruncateCase> {};

TEST_P(NumberTruncate, GoesTowardZeroAndSaturates) {
  EXPECT_EQ(Number::Truncate(GetParam().value), GetParam().whole);
}

// Values past the int32 range saturate: 1e300 gives 2147483647, and -2147483648.9 gives the
// minimum. NaN gives 0. The minimum is written as -2147483647 - 1 because 2147483648 alone does
// not fit in an int.
INSTANTIATE_TEST_SUITE_P(
    Values, NumberTruncate,
    testing::Values(TruncateCase{2.9, 2}, TruncateCase{-40.5, -40}, TruncateCase{282.5, 282},
                    TruncateCase{-0.9, 0}, TruncateCase{2147483646.9, 2147483646},
                    TruncateCase{2147483647.5, 2147483647}, TruncateCase{1e300, 2147483647},
                    TruncateCase{-2147483648.9, -2147483647 - 1},
                    TruncateCase{-kInfinity, -2147483647 - 1}, TruncateCase{kInfinity, 2147483647},
                    TruncateCase{kNaN, 0}));

struct DivisionCase {
  double dividend;
  double divisor;
  double quotient;
  double remainder;
};

void PrintTo(const DivisionCase& c, std::ostream* out) {
  *out << std::setprecision(12) << c.dividend << " / " << c.divisor;
}

class NumberDivision : public testing::TestWithParam<DivisionCase> {};

TEST_P(NumberDivision, GivesWholeQuotientAndRemainder) {
  EXPECT_EQ(Number::IntegerDivide(GetParam().dividend, GetParam().divisor), GetParam().quotient);
  EXPECT_EQ(Number::Remainder(GetParam().dividend, GetParam().divisor), GetParam().remainder);
}

// The quotient is cut toward zero and the remainder takes the dividend's sign, so -125 / 60 gives
// -2 and -5. A zero divisor, or a NaN or infinite dividend, gives 0 for both. An infinite divisor
// gives a quotient of 0 with the dividend as the remainder.
INSTANTIATE_TEST_SUITE_P(Values, NumberDivision,
                         testing::Values(DivisionCase{125, 60, 2, 5}, DivisionCase{59, 60, 0, 59},
                                         DivisionCase{3600, 60, 60, 0},
                                         DivisionCase{-125, 60, -2, -5},
                                         DivisionCase{7.5, 2, 3, 1.5}, DivisionCase{125, 0, 0, 0},
                                         DivisionCase{0, 0, 0, 0}, DivisionCase{kNaN, 60, 0, 0},
                                         DivisionCase{kInfinity, 60, 0, 0},
                                         DivisionCase{5, kInfinity, 0, 5}));

TEST(NumberIntegerDivide, OverflowingQuotientGivesZero) {
  // The true quotient, about 1e616, is beyond any double, and the result is 0 rather than
  // infinity.
  EXPECT_EQ(Number::IntegerDivide(1e308, 1e-308), 0);
}

}  // namespace
}  // namespace platform
