#pragma once

#include <cmath>

namespace quorvane {

// Numbers read from texts (page ids, question numbers) compare as reals with a tolerance, which
// for whole numbers gives the plain comparisons.
inline constexpr double kRealTolerance = 1e-7;

inline bool IsGreater(double a, double b) { return a - b > kRealTolerance; }
inline bool IsSame(double a, double b) { return std::abs(a - b) <= kRealTolerance; }

}  // namespace quorvane
