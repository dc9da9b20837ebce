#pragma once

#include <cstdint>
#include <string>

// Conversions and arithmetic on the program's reals. Every function is defined for every input,
// NaN and the infinities included.
namespace platform::Number {

// Shortest decimal text that reads back as the same value, never in exponent notation: a whole
// value has no decimal point (6.0 -> "6"), negatives carry "-" (-2.5 -> "-2.5"), -0 and NaN give
// "0", the infinities the text of the largest finite real of their sign.
std::string ToText(double value);

// The whole part, toward zero (2.9 -> 2, -40.5 -> -40); saturates at the limits of int32; NaN -> 0.
int32_t Truncate(double value);

// The quotient truncated toward zero (125, 60 -> 2); 0 when it is not finite (divisor 0, NaN or
// infinite operands).
double IntegerDivide(double dividend, double divisor);

// What is left over by IntegerDivide, with the sign of the dividend (125, 60 -> 5); 0 when it is
// not finite (divisor 0, NaN or infinite dividend).
double Remainder(double dividend, double divisor);

}  // namespace platform::Number
