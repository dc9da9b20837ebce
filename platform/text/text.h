#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Conversions of the program's UTF-8 texts.
namespace platform::Text {

// The value of a text in plain decimal notation: an optional "+" or "-", then ASCII digits with an
// optional fraction ("16.0" -> 16, "-7.9", "7.", ".5"). Independent of the locale. Any other text
// is not a number and gives 0: the empty text, blanks anywhere, exponents ("1e5"), hexadecimal,
// "inf" and "nan", full-width digits, "大题1". The result is always finite: a value beyond the
// range of a double gives the largest double of its sign.
double ToNumber(std::string_view text);

// The whole part of ToNumber's value, toward zero, saturating at the limits of int32.
int32_t ToInteger(std::string_view text);

// The last `count` characters (code points) of a UTF-8 text; all of it when it is shorter, the
// empty text when count is 0 or less.
std::string Right(std::string_view text, int count);

// The first `count` characters (code points) of a UTF-8 text followed by "…" when the text is
// longer, else all of it: for a text shown or logged whose length nothing bounds.
std::string Shortened(std::string_view text, int count);

// How much of a text whose length nothing bounds (a damaged file can hold a name of megabytes) is
// kept. What a person reads, a name in a message box or a one-line caption, is cut at more than
// any real name holds and more than any label of the windows shows.
inline constexpr int kReadableLength = 100;
// A line on standard error keeps every real name and path whole.
inline constexpr int kLoggedLength = 1000;

}  // namespace platform::Text
