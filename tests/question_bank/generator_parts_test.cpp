// The generator's parts on their own: content reading, markup, GBK pages, MIME encodings, the
// arithmetic behind computed questions, their analyses and the lettering of their options.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "mhtml_reader.h"
#include "platform/text/gbk.h"
#include "tools/question_bank/checksums.h"
#include "tools/question_bank/computed_kinds.h"
#include "tools/question_bank/content_reader.h"
#include "tools/question_bank/gbk_html.h"
#include "tools/question_bank/ipv4.h"
#include "tools/question_bank/markup.h"
#include "tools/question_bank/mhtml.h"
#include "tools/question_bank/question_sources.h"

namespace bank_test {
namespace {

using namespace question_bank;

// Matches on fragments, so each expected warning needs only a distinctive piece of its text.
bool Contains(const std::vector<std::string>& texts, std::string_view part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

// The fixture holds four sound morning questions, two cases, four syllabus entries and one figure,
// along with six faulty blocks. Each fragment must appear among the warnings, and the count of
// exactly six means each faulty block gives a single warning and nothing else warns.
TEST(ContentReaderTest, ReadsSoundBlocksAndReportsTheOthers) {
  std::vector<std::string> warnings;
  const Content content = ReadContent(QUESTION_BANK_FIXTURE, warnings);
  ASSERT_EQ(content.morning.size(), 4u);
  EXPECT_EQ(content.morning[0].area, "无线网络");
  EXPECT_EQ(content.morning[0].options[1], "1、6、11");
  EXPECT_EQ(content.morning[0].key, 'B');
  EXPECT_EQ(content.morning[1].figure, "fixture-net.svg");
  ASSERT_EQ(content.cases.size(), 2u);
  EXPECT_EQ(content.cases[0].title, "小型办公网络规划");
  EXPECT_EQ(content.cases[0].scenario.size(), 2u);
  EXPECT_EQ(content.cases[0].questions.size(), 2u);
  EXPECT_EQ(content.cases[0].answers.size(), 2u);
  EXPECT_EQ(content.syllabus.size(), 4u);
  EXPECT_TRUE(content.syllabus[0].heading);
  EXPECT_EQ(content.figures.size(), 1u);
  for (std::string_view expected :
       {"KEY must be one of", "unknown syllabus area", "not a plain .svg file name", "are the same",
        "figure \"missing.svg\" not found", "a case needs"}) {
    EXPECT_TRUE(Contains(warnings, expected)) << expected;
  }
  EXPECT_EQ(warnings.size(), 6u);
}

struct MarkupCase {
  std::string text;
  std::string html;

  // Names each case by its input text in test output.
  friend void PrintTo(const MarkupCase& value, std::ostream* out) { *out << value.text; }
};

class MarkupTest : public testing::TestWithParam<MarkupCase> {};

// Only sub, sup, br, b and character references pass through unchanged. Any other tag, a bare <,
// >, & or " and an unknown entity such as &nbsp are escaped.
TEST_P(MarkupTest, KeepsAllowedMarkupAndEscapesTheRest) {
  EXPECT_EQ(ContentToHtml(GetParam().text), GetParam().html);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MarkupTest,
    testing::Values(MarkupCase{"H<sub>2</sub>O<br>2<sup>10</sup> <b>粗</b>",
                               "H<sub>2</sub>O<br>2<sup>10</sup> <b>粗</b>"},
                    MarkupCase{"1 &lt; 2 &amp;&#x4E2D;&#20013;", "1 &lt; 2 &amp;&#x4E2D;&#20013;"},
                    MarkupCase{"a<b && c>d", "a&lt;b &amp;&amp; c&gt;d"},
                    MarkupCase{"<script>x</script>", "&lt;script&gt;x&lt;/script&gt;"},
                    MarkupCase{"<img src=x onerror=y>", "&lt;img src=x onerror=y&gt;"},
                    MarkupCase{"\"引号\" &nbsp x", "&quot;引号&quot; &amp;nbsp x"}));

// Characters GBK lacks become decimal references, so 😀 turns into &#128512; while € comes back
// unchanged. Input that is not valid UTF-8, such as "\xFF\xFE", yields nullopt.
TEST(GbkHtmlTest, EncodesGbkAndReferencesWhatGbkLacks) {
  const std::optional<std::string> gbk = HtmlToGbk("网络 € 😀 x");
  ASSERT_TRUE(gbk.has_value());
  EXPECT_EQ(platform::Gbk::ToUtf8(*gbk).Value(), "网络 € &#128512; x");
  // The leading bytes are checked directly, so the GBK encoding itself is tested and not only its
  // round trip.
  EXPECT_EQ(gbk->substr(0, 4), "\xCD\xF8\xC2\xE7");
  EXPECT_FALSE(HtmlToGbk("\xFF\xFE").has_value());
}

TEST(MimeEncodingTest, QuotedPrintableRoundTripsWithShortLines) {
  // The input has a 200-character run, a '=' that must be escaped, 90 high bytes, spaces and a tab
  // before line ends, and a last line with no newline.
  const std::string html = "<p class=\"a\">" + std::string(200, 'x') + "=" +
                           std::string(90, '\xB0') + "</p>  \n尾行 \t\nend";
  const std::string encoded = QuotedPrintable(html);
  size_t start = 0;
  // Every encoded line must end in CRLF, hold at most 76 characters before it and never end in a
  // space.
  while (start < encoded.size()) {
    const size_t end = encoded.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    EXPECT_LE(end - start, 76u);
    EXPECT_NE(encoded[end - 1], ' ');
    start = end + 2;
  }
  std::string expected = html;
  // Steps past the inserted "\r\n" so the new '\n' is not replaced again. Decoding must give the
  // input with LF turned into CRLF, plus a final CRLF.
  for (size_t at = 0; (at = expected.find('\n', at)) != std::string::npos; at += 2) {
    expected.replace(at, 1, "\r\n");
  }
  EXPECT_EQ(DecodeQuotedPrintable(encoded), expected + "\r\n");
}

TEST(MimeEncodingTest, Base64RoundTripsEveryLength) {
  // Lengths 0, 7, …, 196 cover every remainder of the length modulo 3, and so every padding case.
  for (size_t length = 0; length < 200; length += 7) {
    std::string bytes;
    for (size_t i = 0; i < length; ++i) bytes += static_cast<char>(i * 37 + 11);
    // The optional from DecodeBase64 equals bytes only when it holds a value, so a failed decode
    // also fails the check.
    EXPECT_EQ(DecodeBase64(Base64Lines(bytes)), bytes) << length;
  }
}

// One HTML part and one SVG resource. The HTML part's decoded body gains a trailing CRLF, and the
// resource comes back byte for byte. Headers are looked up by lower-case name because the reader
// lower-cases them.
TEST(MimeEncodingTest, DocumentHoldsHtmlAndResources) {
  const std::string text = MakeMhtml("T", "http://h.invalid/d/p.htm", "<html>\xB0\xA1</html>",
                                     {{"image/svg+xml", "http://h.invalid/d/f.svg", "<svg/>"}});
  std::string problem;
  const std::optional<MhtmlDocument> document = ReadMhtml(text, problem);
  ASSERT_TRUE(document.has_value()) << problem;
  ASSERT_EQ(document->parts.size(), 2u);
  EXPECT_EQ(document->parts[0].body, "<html>\xB0\xA1</html>\r\n");
  EXPECT_EQ(document->parts[1].headers.at("content-location"), "http://h.invalid/d/f.svg");
  EXPECT_EQ(document->parts[1].body, "<svg/>");
}

TEST(ChecksumsTest, InternetChecksumMatchesTheWorkedExample) {
  // The example words of RFC 1071: their sum 2DDF0 folds to DDF2, whose complement is 220D.
  EXPECT_EQ(checksums::OnesComplementSum({0x0001, 0xF203, 0xF4F5, 0xF6F7}), 0xDDF2);
  EXPECT_EQ(checksums::InternetChecksum({0x0001, 0xF203, 0xF4F5, 0xF6F7}), 0x220D);
}

// The message, with degree zero bits appended, is divided by generator modulo 2. For example, 1000
// becomes 1000000, which leaves 101 after division by 1011.
TEST(ChecksumsTest, CrcRemainderIsTheModuloTwoRemainder) {
  struct Case {
    uint32_t message;
    int bits;
    uint32_t generator;
    int degree;
    uint32_t remainder;
  };
  for (const Case& c : {Case{0b1101011011, 10, 0b10011, 4, 0b1110},
                        Case{0b101001, 6, 0b1101, 3, 0b001}, Case{0b1000, 4, 0b1011, 3, 0b101}}) {
    EXPECT_EQ(checksums::CrcRemainder(c.message, c.bits, c.generator, c.degree), c.remainder);
  }
}

// A /27 block holds 32 addresses, so .77 lies in .64 to .95. PrefixForHosts picks the smallest
// block with 2^h - 2 ≥ n: 2 needs h = 2 (/30), 62 needs h = 6 (/26), and 63 needs h = 7 (/25).
TEST(Ipv4Test, SubnetArithmetic) {
  const uint32_t host = ipv4::Make(192, 168, 5, 77);
  EXPECT_EQ(ipv4::ToText(ipv4::Network(host, 27)), "192.168.5.64");
  EXPECT_EQ(ipv4::ToText(ipv4::Broadcast(host, 27)), "192.168.5.95");
  EXPECT_EQ(ipv4::ToText(ipv4::Mask(20)), "255.255.240.0");
  EXPECT_EQ(ipv4::ToText(ipv4::Mask(0)), "0.0.0.0");
  EXPECT_EQ(ipv4::PrefixForHosts(2), 30);
  EXPECT_EQ(ipv4::PrefixForHosts(62), 26);
  EXPECT_EQ(ipv4::PrefixForHosts(63), 25);
}

// For each kind, 200 instances are lettered with the key cycling A to D. Each must have four
// distinct options with the answer at the key, be marked computed and carry an analysis, and all
// kinds together must span at least seven areas.
TEST(ComputedKindsTest, EveryKindGivesFourDistinctOptionsWithTheAnswerAtTheKey) {
  const std::vector<ComputedKind> kinds = AllComputedKinds();
  std::set<std::string_view> areas;
  for (const ComputedKind& kind : kinds) {
    areas.insert(kind.area);
    // A new RandomSource per kind keeps each kind's instances independent of the order of
    // AllComputedKinds.
    RandomSource random(17);
    for (int i = 0; i < 200; ++i) {
      const ComputedQuestion computed = kind.make(random);
      const char key = static_cast<char>('A' + i % 4);
      const MorningQuestion question = LetterQuestion(kind.area, computed, key);
      const std::set<std::string> options(question.options.begin(), question.options.end());
      ASSERT_EQ(options.size(), 4u) << kind.name << ": " << computed.stem;
      EXPECT_EQ(question.options[key - 'A'], computed.answer.text) << kind.name;
      EXPECT_TRUE(question.computed);
      EXPECT_FALSE(computed.why.empty()) << kind.name;
      // Generated texts use only the markup that content files may use.
      for (const std::string& text : {computed.stem, computed.answer.text, computed.why}) {
        EXPECT_EQ(ContentToHtml(text), text) << kind.name;
      }
    }
  }
  EXPECT_GE(areas.size(), 7u);
}

// The kinds whose answer is an estimate, rounded or reached with approximations; every other
// kind's answer is exact.
const std::set<std::string_view> kEstimateKinds = {
    "shannon-capacity", "forwarding-rate", "availability", "yearly-downtime", "polling-load"};

// Over seeds 1 to 400, exactly the estimate kinds give their answer a figure. Every option other
// than the key must be one of the kind's wrong answers and clearly apart from the answer.
TEST(ComputedKindsTest, EveryWrongOptionIsClearlyApartFromTheKey) {
  for (const ComputedKind& kind : AllComputedKinds()) {
    for (uint32_t seed = 1; seed <= 400; ++seed) {
      RandomSource random(seed);
      const ComputedQuestion computed = kind.make(random);
      ASSERT_EQ(computed.answer.figure.has_value(), kEstimateKinds.contains(kind.name))
          << kind.name;
      const char key = static_cast<char>('A' + seed % 4);
      const MorningQuestion question = LetterQuestion(kind.area, computed, key);
      for (int i = 0; i < 4; ++i) {
        if ('A' + i == key) continue;
        // Maps the option text back to its Choice so that ClearlyApart sees the wrong answer's
        // figure.
        const auto wrong = std::find_if(
            computed.wrongAnswers.begin(), computed.wrongAnswers.end(),
            [&](const Choice& candidate) { return candidate.text == question.options[i]; });
        ASSERT_NE(wrong, computed.wrongAnswers.end()) << kind.name << ": " << question.options[i];
        EXPECT_TRUE(ClearlyApart(computed.answer, *wrong))
            << kind.name << ": " << question.options[i] << " beside the key "
            << computed.answer.text << " in " << computed.stem;
      }
    }
  }
}

struct ApartCase {
  std::string name;
  Choice answer;
  Choice wrong;
  bool apart;
};

TEST(ClearlyApartTest, ExactAnswersNeedAnotherTextAndEstimatesAClearGap) {
  const std::vector<ApartCase> cases = {
      {"exact, one apart", Choice("4301"), Choice("4300"), true},
      {"exact, same text", Choice("4301"), Choice("4301"), false},
      {"estimate, 4 % below", Choice("约 35 kb/s", 34.59), Choice("约 33 kb/s", 33.22), false},
      {"estimate, 4 % above", Choice("约 35 kb/s", 34.59), Choice("约 36 kb/s", 36.0), false},
      {"estimate, 12 % below", Choice("约 35 kb/s", 34.59), Choice("约 30 kb/s", 30.4), true},
      {"estimate, far but without a figure", Choice("约 35 kb/s", 34.59), Choice("约 69 kb/s"),
       false},
  };
  for (const ApartCase& c : cases) {
    EXPECT_EQ(ClearlyApart(c.answer, c.wrong), c.apart) << c.name;
  }
}

TEST(LetterQuestionTest, LeavesOutAWrongAnswerNearAnEstimate) {
  // 10 kHz at 10 dB: 10 × log2 11 ≈ 34.59 kb/s, and the shortcut 10 × log2 10 ≈ 33.22 kb/s.
  const ComputedQuestion computed{"某信道的带宽为 10 kHz，信噪比为 10 dB……",
                                  Choice("约 35 kb/s", 34.59),
                                  {Choice("约 69 kb/s", 69.19), Choice("约 33 kb/s", 33.22),
                                   Choice("约 17 kb/s", 17.3), Choice("约 100 kb/s", 100)},
                                  "……"};
  // The 33.22 answer lies too close to 34.59 and is dropped. The key sits at B, and the remaining
  // wrong answers fill the other letters in their given order.
  EXPECT_EQ(LetterQuestion("数据通信基础", computed, 'B').options,
            (std::array<std::string, 4>{"约 69 kb/s", "约 35 kb/s", "约 17 kb/s", "约 100 kb/s"}));
}

// The first instance of a kind, over seeds from 1, whose stem contains `stemPart`.
std::optional<ComputedQuestion> InstanceWithStem(std::string_view kindName,
                                                 std::string_view stemPart) {
  // Tries seeds 1 to 20000 and returns nullopt both for an unknown kind name and for a stem
  // fragment that never turns up.
  for (const ComputedKind& kind : AllComputedKinds()) {
    if (kind.name != kindName) continue;
    for (uint32_t seed = 1; seed <= 20000; ++seed) {
      RandomSource random(seed);
      ComputedQuestion computed = kind.make(random);
      if (computed.stem.find(stemPart) != std::string::npos) return computed;
    }
  }
  return std::nullopt;
}

struct AnalysisCase {
  std::string kind;
  std::string stemPart;
  std::string step;  // expected in the analysis

  // Names each case by its expected step in test output.
  friend void PrintTo(const AnalysisCase& value, std::ostream* out) { *out << value.step; }
};

class ComputedAnalysisTest : public testing::TestWithParam<AnalysisCase> {};

// A condition is stated with its unknown before the value that meets it, and a rounded figure
// follows ≈ while an exact one follows =.
TEST_P(ComputedAnalysisTest, WritesTheStep) {
  const std::optional<ComputedQuestion> computed =
      InstanceWithStem(GetParam().kind, GetParam().stemPart);
  ASSERT_TRUE(computed.has_value()) << GetParam().kind << ": " << GetParam().stemPart;
  EXPECT_NE(computed->why.find(GetParam().step), std::string::npos) << computed->why;
}

// The pairs check both symbols. 8760 × 0.0001 = 0.876, shown as ≈ 0.88, while 8760 × 0.005 is
// exactly 43.8. 2000 ÷ 2020 = 0.990099… is rounded, but 1995 ÷ 2000 is exactly 99.75 %. 50 × 200 ×
// 8 = 80000 bits over 60 s is 1333.3… b/s, while 100 × 250 × 8 = 200000 bits over 10 s is exactly
// 20 kb/s. 10^9 ÷ 672 = 1488095… pps.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputedAnalysisTest,
    testing::Values(
        AnalysisCase{"subnet-count", "至少能容纳 46 台主机",
                     "2<sup>h</sup> - 2 ≥ 46，最小 h = 6（2<sup>6</sup> - 2 = 62）"},
        AnalysisCase{"mask-for-hosts", "有 46 台主机",
                     "2<sup>h</sup> - 2 ≥ 46，最小 h = 6（2<sup>6</sup> - 2 = 62）"},
        AnalysisCase{"yearly-downtime", "不低于 99.99%", "8760 × 0.0001 ≈ 0.88 小时"},
        AnalysisCase{"yearly-downtime", "不低于 99.5%", "8760 × 0.005 = 43.8 小时"},
        AnalysisCase{"availability", "（MTBF）为 2000 小时，平均修复时间（MTTR）为 20 小时",
                     "2000 ÷ (2000 + 20) ≈ 99.01%"},
        AnalysisCase{"availability", "（MTBF）为 1995 小时，平均修复时间（MTTR）为 5 小时",
                     "1995 ÷ (1995 + 5) = 99.75%"},
        AnalysisCase{"polling-load",
                     "每隔 60 秒用 SNMP 轮询一次全部 50 "
                     "台设备，每台设备每次轮询的请求和响应报文合计 200 字节",
                     "80000 bit ÷ 60 s ≈ 1.33 kb/s"},
        AnalysisCase{"polling-load",
                     "每隔 10 秒用 SNMP 轮询一次全部 100 "
                     "台设备，每台设备每次轮询的请求和响应报文合计 250 字节",
                     "200000 bit ÷ 10 s = 20 kb/s"},
        AnalysisCase{"forwarding-rate", "端口速率为 1 Gb/s", "1 Gb/s ÷ 672 bit ≈ 1.4881 Mpps"}),
    [](const testing::TestParamInfo<AnalysisCase>& info) {
      // gtest allows only letters, digits and underscores in parameter names, so the index keeps
      // names of one kind distinct and '-' becomes '_'.
      std::string name = info.param.kind + "_" + std::to_string(info.index);
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

// Forty questions from one area must use each key letter exactly ten times. Since the test itself
// never inserts into stems, Make must add each new stem there, and 40 entries show that no stem
// repeats.
TEST(ComputedSourceTest, DealsTheCorrectLetterEvenlyWithoutRepeatingAStem) {
  ComputedSource source(5);
  std::map<char, int> letters;
  std::set<std::string> stems;
  for (int i = 0; i < 40; ++i) ++letters[source.Make("地址与子网", stems).key];
  EXPECT_EQ(letters, (std::map<char, int>{{'A', 10}, {'B', 10}, {'C', 10}, {'D', 10}}));
  EXPECT_EQ(stems.size(), 40u);
}

// Each paper passes its own set. Two papers of three questions each must together see all six
// before any repeat. The third paper asks for ten but gets only six, because no question comes
// twice within one paper, and a further request gets none.
TEST(HandWrittenPoolTest, SpreadsQuestionsOverPapersBeforeReusingThem) {
  std::vector<MorningQuestion> questions(6);
  for (size_t i = 0; i < questions.size(); ++i) {
    questions[i].area = "网络安全";
    questions[i].stem = "题" + std::to_string(i);
  }
  HandWrittenPool pool(questions, 1);
  std::set<int> firstPaper, secondPaper, thirdPaper;
  std::set<std::string> seen;
  for (const MorningQuestion& q : pool.Take("网络安全", 3, firstPaper)) seen.insert(q.stem);
  for (const MorningQuestion& q : pool.Take("网络安全", 3, secondPaper)) seen.insert(q.stem);
  EXPECT_EQ(seen.size(), 6u);
  EXPECT_EQ(pool.Take("网络安全", 10, thirdPaper).size(), 6u);
  EXPECT_TRUE(pool.Take("网络安全", 1, thirdPaper).empty());
}

}  // namespace
}  // namespace bank_test
