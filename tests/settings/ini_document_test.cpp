/*
 * Table-driven tests of Ini::FindValue and Ini::StoreValue on raw file bytes, with section, key
 * and value passed as UTF-8. G turns the readable UTF-8 literals into the GBK bytes a file holds,
 * and Shown and the PrintTo overloads make each failure name its case and what came back. The
 * store suite reads every stored value back through FindValue, so the two functions are checked
 * against each other. A last test stores the same value three times to show that a line's form
 * settles after the first store.
 */
#include "platform/settings/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "platform/text/gbk.h"

namespace platform {
namespace {

// The GBK bytes of a UTF-8 text, so that the cases can be written readably.
std::string G(const std::string& utf8) { return Gbk::FromUtf8(utf8).Value(); }

// A result as its value or its failure, so that a mismatch shows what came back.
std::string Shown(const Result<std::string>& result) {
  // A Result converts to true on success; PrintToString quotes and escapes the value, so a stray
  // CR or a byte outside ASCII shows in the message instead of vanishing.
  return result ? testing::PrintToString(result.Value()) : "failure: " + result.Error().detail;
}

// The file is raw bytes while the section and key are UTF-8, so each case also checks that names
// are matched across the two encodings; the expected value is UTF-8.
struct FindCase {
  std::string name;
  std::string file;  // GBK bytes
  std::string section;
  std::string key;
  std::optional<std::string> value;  // nullopt when the value cannot be found or read
};

// gtest finds this through argument-dependent lookup and prints only the case name, not its bytes.
void PrintTo(const FindCase& c, std::ostream* out) { *out << c.name; }

class IniFind : public testing::TestWithParam<FindCase> {};

TEST_P(IniFind, FindsValue) {
  const FindCase& c = GetParam();
  Result<std::string> found = Ini::FindValue(c.file, c.section, c.key);
  // Success must agree with the table before Value() is read, since it is only read on success.
  ASSERT_EQ(found.Succeeded(), c.value.has_value()) << Shown(found);
  if (found) {
    EXPECT_EQ(found.Value(), *c.value);
  }
}

// Traced: in KeysMatchExactly a prefix match would stop at 试卷名称m and give 甲, so 乙 shows the whole
// key is compared; in BareCrBeforeCrlf the CR after [s] ends one line and the CRLF an empty one,
// so k=1 stays in [s]; in OnlyFirstOfDuplicateSections j sits in the second [s] and is not found,
// so only the first section of a name is searched.
INSTANTIATE_TEST_SUITE_P(
    Files, IniFind,
    testing::Values(
        FindCase{"Plain", G("[试卷类型]\r\n类型=biao\r\n"), "试卷类型", "类型", "biao"},
        FindCase{"KeysMatchExactly", G("[试卷类型]\n试卷名称m=甲\n试卷名称=乙\n"), "试卷类型",
                 "试卷名称", "乙"},
        FindCase{"KeyWithSuffixOnly", G("[试卷类型]\n试卷名称m=甲\n"), "试卷类型", "试卷名称",
                 std::nullopt},
        FindCase{"EmptyFile", "", "s", "k", std::nullopt},
        FindCase{"MissingSection", "[a]\nk=1\n", "b", "k", std::nullopt},
        FindCase{"KeyOfOtherSection", "[a]\nk=1\n[b]\nj=2\n", "b", "k", std::nullopt},
        FindCase{"KeyBeforeAnySection", "k=1\n[s]\n", "s", "k", std::nullopt},
        FindCase{"SecondSection", "[a]\nk=1\n[b]\nk=2\n", "b", "k", "2"},
        FindCase{"EmptyValue", "[s]\nk=\n", "s", "k", ""},
        FindCase{"BlanksTrimmed", G("  [ 试卷类型 ]\t\n  类型 =  biao \t\n"), " 试卷类型", "类型 ",
                 "biao"},
        FindCase{"ValueWithEquals", "[s]\nk=a=b\n", "s", "k", "a=b"},
        FindCase{"NoFinalLineEnd", "[s]\nk=1", "s", "k", "1"},
        // A bare CR ends a line as LF and CRLF do, also the last one.
        FindCase{"BareCrEndsLastLine", "[s]\r\nk=1\r", "s", "k", "1"},
        FindCase{"BareCrLines", "[s]\rk=1\rj=2\r", "s", "j", "2"},
        FindCase{"BareCrBeforeCrlf", "[s]\r\r\nk=1\r\n", "s", "k", "1"},
        FindCase{"FirstOfDuplicateKeys", "[s]\nk=1\nk=2\n", "s", "k", "1"},
        FindCase{"OnlyFirstOfDuplicateSections", "[s]\nk=1\n[s]\nk=3\nj=4\n", "s", "j",
                 std::nullopt},
        // 乗 is 81 5C and 乚 is 81 5D in GBK: their second bytes are "\" and "]".
        FindCase{"TrailBytesInNames", G("[乗乚]\r\n乚乗=值\r\n"), "乗乚", "乚乗", "值"},
        // "[" 81 5D looks like "[x]" byte by byte, but is an unclosed header: it ends [s].
        FindCase{"UnclosedHeaderEndsSection", "[s]\nk=1\n" + G("[乚") + "\nj=2\n", "s", "j",
                 std::nullopt},
        FindCase{"InvalidLinesSkipped", "[s]\n\xFF\xFF=1\n\x81\nk=2\n", "s", "k", "2"},
        FindCase{"InvalidHeaderEndsSection", "[s]\n[\xFF]\nk=2\n", "s", "k", std::nullopt},
        FindCase{"InvalidValue", "[s]\nk=\xFF\n", "s", "k", std::nullopt},
        FindCase{"Gb18030Value", "[s]\nk=\x94\x39\xFC\x36\n", "s", "k", "😀"}));

// The table only says whether a value came back; these calls show that a missing section or key
// fails as Missing, and undecodable value bytes fail as Unreadable.
TEST(IniFindFailure, NamesMissingKeysAndUnreadableValues) {
  EXPECT_EQ(Ini::FindValue("[s]\nk=1\n", "s", "j").Error().kind, FailureKind::Missing);
  EXPECT_EQ(Ini::FindValue("[s]\nk=1\n", "t", "k").Error().kind, FailureKind::Missing);
  EXPECT_EQ(Ini::FindValue("[s]\nk=\xFF\n", "s", "k").Error().kind, FailureKind::Unreadable);
}

// Whole files before and after, as bytes; a nullopt `after` means StoreValue must fail.
struct StoreCase {
  std::string name;
  std::string before;  // GBK bytes
  std::string section;
  std::string key;
  std::string value;
  std::optional<std::string> after;  // GBK bytes; nullopt when the value is refused
};

void PrintTo(const StoreCase& c, std::ostream* out) { *out << c.name; }

class IniStore : public testing::TestWithParam<StoreCase> {};

TEST_P(IniStore, ChangesOnlyItsLine) {
  const StoreCase& c = GetParam();
  Result<std::string> after = Ini::StoreValue(c.before, c.section, c.key, c.value);
  // Shown puts either the failure's detail or the unexpected file into the message.
  ASSERT_EQ(after.Succeeded(), c.after.has_value()) << Shown(after);
  if (!after) {
    EXPECT_EQ(after.Error().kind, FailureKind::Refused);
    return;
  }
  EXPECT_EQ(after.Value(), *c.after);
  // Round trip: the value reads back as given, which holds here because no case's value has blanks
  // at its ends for a read to trim.
  EXPECT_EQ(Ini::FindValue(after.Value(), c.section, c.key).Value(), c.value);
}

// Traced: in FirstLineEndDecides the first line ends in CRLF although x=1 ends in LF, so both new
// lines end in CRLF; an empty file has no ending to copy and gets CRLF;
// AddsKeyAfterLastLineOfSection puts k=v after a=1, before the blank line that precedes [t]; an
// unterminated last line first gets an LF so the new line starts on its own.
INSTANTIATE_TEST_SUITE_P(
    Files, IniStore,
    testing::Values(
        StoreCase{"EmptyFileGetsCrlf", "", "试卷类型", "类型", "biao",
                  G("[试卷类型]\r\n类型=biao\r\n")},
        StoreCase{"ChangesValue", "[s]\r\nk=old\r\nz=1\r\n", "s", "k", "new",
                  "[s]\r\nk=new\r\nz=1\r\n"},
        StoreCase{"KeepsBlanksBeforeValue", "[s]\n  k = old  \n", "s", "k", "new",
                  "[s]\n  k = new\n"},
        StoreCase{"EmptyValue", "[s]\nk=old\n", "s", "k", "", "[s]\nk=\n"},
        StoreCase{"AddsKeyAfterLastLineOfSection", "[s]\na=1\n\n[t]\nb=2\n", "s", "k", "v",
                  "[s]\na=1\nk=v\n\n[t]\nb=2\n"},
        StoreCase{"AddsKeyToEmptySection", "[s]\n[t]\n", "s", "k", "v", "[s]\nk=v\n[t]\n"},
        StoreCase{"AddsSectionWithFileLineEnd", "[a]\nx=1\n", "b", "k", "v",
                  "[a]\nx=1\n[b]\nk=v\n"},
        StoreCase{"FirstLineEndDecides", "[a]\r\nx=1\n", "b", "k", "v",
                  "[a]\r\nx=1\n[b]\r\nk=v\r\n"},
        StoreCase{"EndsUnterminatedLastLineOfSection", "[a]\nx=1", "a", "k", "v",
                  "[a]\nx=1\nk=v\n"},
        StoreCase{"EndsUnterminatedLastLineOfFile", "[a]\nx=1", "b", "k", "v",
                  "[a]\nx=1\n[b]\nk=v\n"},
        // A bare CR is a line ending of its own: the line keeps it, and new lines take it.
        StoreCase{"KeepsBareCrOfLastLine", "[s]\nk=1\r", "s", "k", "2", "[s]\nk=2\r"},
        StoreCase{"KeepsEachLinesEnding", "[s]\r\nk=1\rz=2\n\r", "s", "k", "3",
                  "[s]\r\nk=3\rz=2\n\r"},
        StoreCase{"AddsKeyToBareCrFile", "[s]\rk=1\r", "s", "j", "v", "[s]\rk=1\rj=v\r"},
        StoreCase{"AddsSectionToBareCrFile", "[a]\rx=1\r", "b", "k", "v", "[a]\rx=1\r[b]\rk=v\r"},
        StoreCase{"KeysMatchExactly", G("[试卷类型]\r\n试卷名称m=甲\r\n"), "试卷类型", "试卷名称",
                  "乙", G("[试卷类型]\r\n试卷名称m=甲\r\n试卷名称=乙\r\n")},
        StoreCase{"FirstOfDuplicates", "[s]\nk=1\nk=2\n[s]\nk=3\n", "s", "k", "9",
                  "[s]\nk=9\nk=2\n[s]\nk=3\n"},
        StoreCase{"TrailBytesInNames", G("[乗乚]\n乚乗=1\n"), "乗乚", "乚乗", "2",
                  G("[乗乚]\n乚乗=2\n")},
        StoreCase{"KeepsInvalidLines", "\xFF\xFE\x01junk\r\n[s]\nk=1\n\x80\x81\x81\n", "s", "k",
                  "2", "\xFF\xFE\x01junk\r\n[s]\nk=2\n\x80\x81\x81\n"},
        StoreCase{"KeepsGb18030Lines", "[s]\nj=\x94\x39\xFC\x36\nk=1\n", "s", "k", "2",
                  "[s]\nj=\x94\x39\xFC\x36\nk=2\n"},
        StoreCase{"TrimsNames", "", " s ", "\tk ", "v", "[s]\r\nk=v\r\n"},
        StoreCase{"EuroAsCodePageByte", "", "s", "k", "€", "[s]\r\nk=\x80\r\n"},
        StoreCase{"RefusesCharacterGbkLacks", "", "s", "k", "卷😀", std::nullopt},
        StoreCase{"RefusesExtensionBIdeograph", "[s]\nk=1\n", "s", "k", "𠀀", std::nullopt},
        StoreCase{"RefusesTagCharacter", "[s]\nk=1\n", "s", "k", "a\U000E0001", std::nullopt},
        StoreCase{"RefusesKeyGbkLacks", "", "s", "k😀", "v", std::nullopt},
        StoreCase{"RefusesSectionGbkLacks", "", "s😀", "k", "v", std::nullopt},
        StoreCase{"RefusesKeyWithEquals", "", "s", "a=b", "v", std::nullopt},
        StoreCase{"RefusesKeyLikeHeader", "", "s", "[k", "v", std::nullopt},
        StoreCase{"RefusesLineBreakInValue", "[s]\nk=1\n", "s", "k", "x\n[t]", std::nullopt},
        StoreCase{"RefusesBareCrInValue", "[s]\nk=1\n", "s", "k", "x\ry", std::nullopt},
        StoreCase{"RefusesLineBreakInSection", "", "s\r", "k", "v", std::nullopt},
        StoreCase{"RefusesInvalidUtf8", "", "s", "k", "\xC0\xAF", std::nullopt},
        StoreCase{"RefusesUnencodable", "", "s", "k", "\xEE\x9E\x8D", std::nullopt}));

// However often a value is stored, its line keeps the blanks around its "=": the value's own
// blanks are not stored, as a read never gives them back.
TEST(IniStoreAgain, KeepsTheLinesForm) {
  // The file before, the value stored, the file expected after every store, and what a read then
  // gives.
  struct Case {
    std::string before, value, after, read;
  } cases[] = {
      {"[s]\nk= x\n", "y", "[s]\nk= y\n", "y"},        {"[s]\nk= x\n", " y", "[s]\nk= y\n", "y"},
      {"[s]\nk=\t x\n", "\ty ", "[s]\nk=\t y\n", "y"}, {"[s]\nk=x\n", "  y", "[s]\nk=y\n", "y"},
      {"[s]\nk =  \n", "  ", "[s]\nk =  \n", ""},      {"", " y", "[s]\r\nk=y\r\n", "y"},
  };
  // Traced: storing a tab, y and a blank into a line whose value is a tab, a blank and x drops the
  // value's own blanks and keeps the tab and blank after "=", giving y after them; a second store
  // then finds that same line and changes nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.before) + " storing " + testing::PrintToString(c.value));
    std::string bytes = c.before;
    for (int store = 1; store <= 3; ++store) {
      Result<std::string> stored = Ini::StoreValue(bytes, "s", "k", c.value);
      // ASSERT ends the whole test, not only this case, when a store fails.
      ASSERT_TRUE(stored) << stored.Error().detail;
      bytes = stored.Value();
      EXPECT_EQ(bytes, c.after) << "store " << store;
    }
    // Reads trim the value, so the blanks kept before it never come back.
    EXPECT_EQ(Ini::FindValue(bytes, "s", "k").Value(), c.read);
  }
}

}  // namespace
}  // namespace platform
