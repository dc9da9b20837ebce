#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include <iomanip>
#include <ostream>
#include <string>

namespace platform {
namespace {

std::string Utf8Of(char32_t c) {
  std::string s;
  if (c < 0x80) {
    s += static_cast<char>(c);
  } else if (c < 0x800) {
    s += static_cast<char>(0xC0 | (c >> 6));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    s += static_cast<char>(0xE0 | (c >> 12));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    s += static_cast<char>(0xF0 | (c >> 18));
    s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (c & 0x3F));
  }
  return s;
}

struct Pair {
  std::string utf8;
  std::string gbk;
};

// Names the case by its GBK bytes in hex, which keeps test names plain ASCII.
void PrintTo(const Pair& pair, std::ostream* out) {
  if (pair.gbk.empty()) *out << "empty";
  for (unsigned char byte : pair.gbk) {
    *out << std::hex << std::uppercase << std::setw(2) << std::setfill('0') << int{byte};
  }
}

class GbkBothWays : public testing::TestWithParam<Pair> {};

TEST_P(GbkBothWays, EncodesAndDecodes) {
  EXPECT_EQ(Gbk::FromUtf8(GetParam().utf8), GetParam().gbk);
  EXPECT_EQ(Gbk::ToUtf8(GetParam().gbk), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, GbkBothWays,
    testing::Values(Pair{"", ""}, Pair{"biao=mbiao\r\n", "biao=mbiao\r\n"},
                    Pair{"试卷类型", "\xCA\xD4\xBE\xED\xC0\xE0\xD0\xCD"},
                    Pair{"大题1",
                         "\xB4\xF3\xCC\xE2"
                         "1"},
                    Pair{"乗", "\x81\x5C"},  // trail byte is '\'
                    Pair{"€5",
                         "\x80"
                         "5"},  // the code page's euro byte
                    Pair{"a€€b",
                         "a\x80\x80"
                         "b"},                               //
                    Pair{"\u0080", "\x81\x30\x81\x30"},      // outside GBK: GB18030
                    Pair{"😀", "\x94\x39\xFC\x36"},           // outside the BMP
                    Pair{"\U000E0001", "\xD3\x36\x95\x39"},  // kept, not dropped
                    Pair{std::string("a\0b", 3), std::string("a\0b", 3)}));

TEST(GbkDecode, AcceptsGb18030EuroAndTrailBytesThatLookLikeAscii) {
  EXPECT_EQ(Gbk::ToUtf8("\xA2\xE3"), "€");
  EXPECT_EQ(Gbk::ToUtf8("[\x81\x5B\x81\x5D]"), "[乕乚]");
}

TEST(GbkDecode, RejectsInvalidBytes) {
  for (std::string bytes : {"\xFF", "a\x81", "\x81\x30", "\x81\x30\x81", "\x81\x7F", "ok\xFFok"}) {
    EXPECT_EQ(Gbk::ToUtf8(bytes), std::nullopt) << testing::PrintToString(bytes);
  }
}

TEST(GbkEncode, RejectsInvalidUtf8AndUnencodableCharacters) {
  for (std::string text : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE4\xB8",
                           "\xE2\x82", "\xEE\x9E\x8D" /* U+E78D */}) {
    EXPECT_EQ(Gbk::FromUtf8(text), std::nullopt) << testing::PrintToString(text);
  }
}

// Every character that can be encoded comes back unchanged; the only ones that cannot are a few
// private-use code points that GB18030 gave to standard characters.
TEST(GbkRoundTrip, EveryUnicodeScalarValue) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string text = Utf8Of(c);
    std::optional<std::string> bytes = Gbk::FromUtf8(text);
    if (!bytes) {
      EXPECT_TRUE(c >= 0xE000 && c <= 0xF8FF) << std::hex << static_cast<uint32_t>(c);
      continue;
    }
    ASSERT_EQ(Gbk::ToUtf8(*bytes), text) << std::hex << static_cast<uint32_t>(c);
  }
}

}  // namespace
}  // namespace platform
