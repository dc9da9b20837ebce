#include "platform/text/gbk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <ios>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>

#include "system_gbk.h"

namespace platform {
namespace {

using quorvane::SystemGbkToUtf8;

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

std::string Hex(char32_t c) {
  std::ostringstream name;
  name << std::hex << std::uppercase << static_cast<uint32_t>(c);
  return name.str();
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
  Result<std::string> encoded = Gbk::FromUtf8(GetParam().utf8);
  ASSERT_TRUE(encoded) << encoded.Error().detail;
  EXPECT_EQ(encoded.Value(), GetParam().gbk);
  EXPECT_EQ(Gbk::ToUtf8(GetParam().gbk).Value(), GetParam().utf8);
  EXPECT_EQ(SystemGbkToUtf8(GetParam().gbk), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, GbkBothWays,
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
                                              "b"},
                                         Pair{std::string("a\0b", 3), std::string("a\0b", 3)}));

TEST(GbkDecode, AcceptsGb18030EuroAndTrailBytesThatLookLikeAscii) {
  EXPECT_EQ(Gbk::ToUtf8("\xA2\xE3").Value(), "€");
  EXPECT_EQ(Gbk::ToUtf8("[\x81\x5B\x81\x5D]").Value(), "[乕乚]");
}

// Files written in GB18030 still read; their characters outside GBK are never written back.
TEST(GbkDecode, ReadsGb18030CharactersThatAreNotWritten) {
  for (Pair pair : {Pair{"\u0080", "\x81\x30\x81\x30"}, Pair{"😀", "\x94\x39\xFC\x36"},
                    Pair{"\U000E0001", "\xD3\x36\x95\x39"}, Pair{"ḿ", "\xA8\xBC"}}) {
    SCOPED_TRACE(testing::PrintToString(pair));
    EXPECT_EQ(Gbk::ToUtf8(pair.gbk).Value(), pair.utf8);
    EXPECT_FALSE(Gbk::FromUtf8(pair.utf8));
  }
}

TEST(GbkDecode, RejectsInvalidBytes) {
  for (std::string bytes : {"\xFF", "a\x81", "\x81\x30", "\x81\x30\x81", "\x81\x7F", "ok\xFFok"}) {
    Result<std::string> decoded = Gbk::ToUtf8(bytes);
    ASSERT_FALSE(decoded) << testing::PrintToString(bytes);
    EXPECT_EQ(decoded.Error().kind, FailureKind::Unreadable);
  }
}

TEST(GbkEncode, RejectsInvalidUtf8) {
  for (std::string text : {"\xFF", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "a\xE4\xB8",
                           "\xE2\x82", "\x80", "\xF8\x88\x80\x80\x80"}) {
    for (bool withStandIn : {false, true}) {
      Result<std::string> encoded =
          withStandIn ? Gbk::FromUtf8(text, [](char32_t) { return "?"; }) : Gbk::FromUtf8(text);
      ASSERT_FALSE(encoded) << testing::PrintToString(text);
      EXPECT_EQ(encoded.Error().kind, FailureKind::Refused);
      EXPECT_EQ(encoded.Error().detail, "not valid UTF-8");
    }
  }
}

// A character GBK lacks fails the whole text: not written in GB18030, not dropped (glibc's own GBK
// encoder skips the tag characters such as U+E0001 without an error), not replaced.
TEST(GbkEncode, RefusesTextsWithCharactersGbkLacks) {
  struct Case {
    std::string text;
    std::string named;
  } cases[] = {
      {"卷😀", "U+1F600"},          // outside the BMP
      {"𠀀题", "U+20000"},         // a CJK Extension B ideograph
      {"a\U000E0001", "U+E0001"},  // a tag character
      {"\u0080", "U+0080"},        // a control character
      {"ḿ", "U+1E3F"},             // two bytes in GB18030, none in GBK
      {"\uE000", "U+E000"},        // GB18030's user-defined area
      {"\uE78D", "U+E78D"},        // a private-use code point that GB18030 gave away
  };
  for (const Case& c : cases) {
    Result<std::string> encoded = Gbk::FromUtf8(c.text);
    ASSERT_FALSE(encoded) << c.named;
    EXPECT_EQ(encoded.Error().kind, FailureKind::Refused);
    EXPECT_EQ(encoded.Error().detail, c.named + " is not in GBK");
  }
}

TEST(GbkEncode, WritesTheStandInForEachCharacterGbkLacks) {
  auto reference = [](char32_t c) { return "&#" + std::to_string(c) + ";"; };
  Result<std::string> encoded = Gbk::FromUtf8("网😀络\U000E0001€", reference);
  ASSERT_TRUE(encoded);
  EXPECT_EQ(encoded.Value(), "\xCD\xF8&#128512;\xC2\xE7&#917505;\x80");
}

// Every character either comes back unchanged from one or two GBK bytes that the system's GBK
// converter reads as the same character, or is refused. GBK holds every ideograph of the unified
// block U+4E00..U+9FA5 and nothing beyond the BMP.
TEST(GbkRoundTrip, EveryUnicodeScalarValue) {
  for (char32_t c = 0; c < 0x110000; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    std::string text = Utf8Of(c);
    Result<std::string> bytes = Gbk::FromUtf8(text);
    if (c >= 0x4E00 && c <= 0x9FA5) {
      ASSERT_TRUE(bytes) << Hex(c);
    }
    if (c >= 0x10000) {
      ASSERT_FALSE(bytes) << Hex(c);
    }
    if (!bytes) {
      ASSERT_EQ(bytes.Error().kind, FailureKind::Refused) << Hex(c);
      continue;
    }
    ASSERT_TRUE(bytes.Value().size() == 1 || bytes.Value().size() == 2) << Hex(c);
    ASSERT_EQ(Gbk::ToUtf8(bytes.Value()).Value(), text) << Hex(c);
    ASSERT_EQ(SystemGbkToUtf8(bytes.Value()), text) << Hex(c);
  }
}

}  // namespace
}  // namespace platform
