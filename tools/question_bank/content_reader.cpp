/*
 * Turns the content folder into a Content value. ReadContent builds one Reading that points at the
 * figures folder, the Content's figure map and the caller's warnings, and passes it through
 * ReadFolder to the morning and afternoon block readers before it reads the syllabus. ReadFolder
 * splits each .txt file, in sorted order, into blocks, drops blocks whose text is not UTF-8 and
 * hands the rest to ReadMorningBlock or ReadCaseBlock, which either return a finished item or warn
 * and return nothing. A figure is read into the shared map the first time a block names it.
 */
#include "tools/question_bank/content_reader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/content_blocks.h"
#include "tools/question_bank/syllabus_areas.h"

namespace question_bank {
namespace {

namespace fs = std::filesystem;

// Context shared by the block readers: where figures live and where problems go.
struct Reading {
  fs::path figuresDir;
  // Both members refer to objects owned by the caller, so a Reading must not outlive the Content
  // and warnings vector it was built from.
  std::map<std::string, std::string>& figures;
  std::vector<std::string>& warnings;

  // The suffix says the block is dropped, so this is only called where the caller then discards
  // the block.
  void Warn(const ContentBlock& block, const std::string& message) {
    warnings.push_back(block.Where() + ": " + message + "; block left out");
  }

  // Loads a figure named by a block. The name must be a plain file name, so that no block can
  // pull a file from outside the figures folder into a page.
  bool LoadFigure(const ContentBlock& block, const std::string& name) {
    // Built once because it is static. A name such as "ring_2.svg" matches; "../a.svg" and
    // "sub/a.svg" do not, since '/' is outside the allowed characters and the first character must
    // be a letter or digit.
    static const std::regex kPlainName("[A-Za-z0-9][A-Za-z0-9._-]*\\.svg");
    if (!std::regex_match(name, kPlainName)) {
      Warn(block, "figure name \"" + name + "\" is not a plain .svg file name");
      return false;
    }
    // A name already in the map came from an earlier block, so each figure file is read at most
    // once.
    if (figures.contains(name)) return true;
    std::ifstream in(figuresDir / name, std::ios::binary);
    if (!in) {
      Warn(block, "figure \"" + name + "\" not found in figures/");
      return false;
    }
    // Reads the whole file, unchanged byte for byte because the stream is binary.
    figures[name].assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
};

bool BlockIsUtf8(const ContentBlock& block) {
  if (!IsValidUtf8(block.head)) return false;
  for (const ContentLine& line : block.lines) {
    if (!IsValidUtf8(line.text)) return false;
  }
  return true;
}

// The fields of a morning block as its lines fill them.
struct MorningFields {
  // Optionals tell a tag not yet seen from one already given, even when its value is empty, which
  // the duplicate check needs.
  std::optional<std::string> stem, key, why, figure;
  std::array<std::optional<std::string>, 4> options;

  // Points at the field a tag fills, or null for an unknown tag; "C" gives options[2], while "E"
  // or "AB" give null.
  std::optional<std::string>* SlotFor(const std::string& tag) {
    if (tag == "Q") return &stem;
    if (tag == "KEY") return &key;
    if (tag == "WHY") return &why;
    if (tag == "FIG") return &figure;
    if (tag.size() == 1 && tag[0] >= 'A' && tag[0] <= 'D') return &options[tag[0] - 'A'];
    return nullptr;
  }
};

// LetterName(2) is "C".
std::string LetterName(int index) { return std::string(1, static_cast<char>('A' + index)); }

// Checks run in this order and the first failure warns and drops the block: known tags each used
// once, a known syllabus area, non-empty Q and WHY, four non-empty distinct options, a KEY of A to
// D, then the figure. Loading the figure last means a rejected block never adds a figure to the
// map.
std::optional<MorningQuestion> ReadMorningBlock(const ContentBlock& block, Reading& reading) {
  MorningFields fields;
  for (const ContentLine& line : block.lines) {
    const std::optional<TaggedLine> tagged = SplitTag(line.text);
    // A line with no tag and a line with an unknown tag both get a null slot and the same warning.
    std::optional<std::string>* slot = tagged ? fields.SlotFor(tagged->tag) : nullptr;
    if (slot == nullptr) {
      reading.Warn(block, "line " + std::to_string(line.number) + " has no known tag");
      return std::nullopt;
    }
    if (slot->has_value()) {
      reading.Warn(block, "tag " + tagged->tag + " given twice");
      return std::nullopt;
    }
    *slot = tagged->value;
  }
  if (!IsSyllabusArea(block.head)) {
    reading.Warn(block, "unknown syllabus area \"" + block.head + "\"");
    return std::nullopt;
  }
  if (!fields.stem || fields.stem->empty() || !fields.why || fields.why->empty()) {
    reading.Warn(block, "Q or WHY missing");
    return std::nullopt;
  }
  MorningQuestion question;
  for (int i = 0; i < 4; ++i) {
    if (!fields.options[i] || fields.options[i]->empty()) {
      reading.Warn(block, "option " + LetterName(i) + " missing");
      return std::nullopt;
    }
    // Each option is compared only with earlier ones, so every pair is checked once; if B equals D
    // the message names "B and D".
    for (int j = 0; j < i; ++j) {
      if (*fields.options[i] == *fields.options[j]) {
        reading.Warn(block, "options " + LetterName(j) + " and " + LetterName(i) + " are the same");
        return std::nullopt;
      }
    }
    question.options[i] = *fields.options[i];
  }
  // A missing KEY becomes empty, fails the size test and gets the same warning as a wrong one.
  const std::string key = fields.key.value_or("");
  if (key.size() != 1 || key[0] < 'A' || key[0] > 'D') {
    reading.Warn(block, "KEY must be one of A, B, C, D");
    return std::nullopt;
  }
  if (fields.figure && !reading.LoadFigure(block, *fields.figure)) return std::nullopt;
  question.area = block.head;
  question.stem = *fields.stem;
  question.key = key[0];
  question.why = *fields.why;
  // An empty figure name stands for a question without a figure.
  question.figure = fields.figure.value_or("");
  return question;
}

std::optional<CaseStudy> ReadCaseBlock(const ContentBlock& block, Reading& reading) {
  CaseStudy study;
  // The prefix is compared and removed as UTF-8 bytes, so size() is its byte length; a head
  // without it is used whole as the title.
  const std::string_view kCasePrefix = "案例";
  study.title = block.head.starts_with(kCasePrefix) ? Trim(block.head.substr(kCasePrefix.size()))
                                                    : block.head;
  for (const ContentLine& line : block.lines) {
    const std::optional<TaggedLine> tagged = SplitTag(line.text);
    // An untagged line gets an empty tag and falls to the final branch, so `tagged` is only
    // dereferenced when it holds a value.
    const std::string tag = tagged ? tagged->tag : "";
    if (tag == "P") {
      study.scenario.push_back(tagged->value);
    } else if (tag == "Q") {
      study.questions.push_back(tagged->value);
    } else if (tag == "R") {
      study.answers.push_back(tagged->value);
    } else if (tag == "FIG" && study.figure.empty()) {
      if (!reading.LoadFigure(block, tagged->value)) return std::nullopt;
      study.figure = tagged->value;
    } else {
      reading.Warn(block, "line " + std::to_string(line.number) + " has no known tag");
      return std::nullopt;
    }
  }
  // A head holding only the prefix leaves the title empty and is rejected here.
  if (study.title.empty() || study.scenario.empty() || study.questions.empty() ||
      study.answers.empty()) {
    reading.Warn(block, "a case needs a title and at least one P, Q and R");
    return std::nullopt;
  }
  return study;
}

template <typename Item, typename ReadBlock>
void ReadFolder(const fs::path& dir, Reading& reading, std::vector<Item>& items,
                ReadBlock readBlock) {
  // Sorted files keep the item order, and so the numbering built from it, the same on every
  // machine.
  for (const fs::path& file : SortedFiles(dir, ".txt")) {
    std::vector<ContentLine> stray;
    for (const ContentBlock& block : ReadBlocks(file, stray)) {
      if (!BlockIsUtf8(block)) {
        reading.Warn(block, "text is not UTF-8");
        continue;
      }
      if (auto item = readBlock(block, reading)) items.push_back(std::move(*item));
    }
    // Stray-line warnings name just the file and line and do not say a block was dropped.
    for (const ContentLine& line : stray) {
      reading.warnings.push_back(file.filename().string() + ":" + std::to_string(line.number) +
                                 ": line outside a block ignored");
    }
  }
}

// A missing file yields no lines at all, which ReadContent reports as missing or empty.
std::vector<SyllabusLine> ReadSyllabus(const fs::path& file, std::vector<std::string>& warnings) {
  std::vector<SyllabusLine> lines;
  std::ifstream in(file, std::ios::binary);
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // Only the first line can carry the UTF-8 byte order mark, so only there are its three bytes
    // removed.
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    const std::string line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    // The message always says syllabus.txt, whatever the path passed in.
    const std::string where = "syllabus.txt:" + std::to_string(number) + ": ";
    if (!IsValidUtf8(line)) {
      warnings.push_back(where + "text is not UTF-8; line left out");
      continue;
    }
    const std::optional<TaggedLine> tagged = SplitTag(line);
    if (tagged && (tagged->tag == "H" || tagged->tag == "P")) {
      // The first member is true for an H line and false for a P line.
      lines.push_back({tagged->tag == "H", tagged->value});
    } else {
      warnings.push_back(where + "line without H: or P: left out");
    }
  }
  return lines;
}

}  // namespace

Content ReadContent(const fs::path& dir, std::vector<std::string>& warnings) {
  Content content;
  // The Reading refers into `content`, so figures loaded by both folders end up in the returned
  // Content.
  Reading reading{dir / "figures", content.figures, warnings};
  ReadFolder(dir / "morning", reading, content.morning, ReadMorningBlock);
  ReadFolder(dir / "afternoon", reading, content.cases, ReadCaseBlock);
  content.syllabus = ReadSyllabus(dir / "syllabus.txt", warnings);
  // This is only a warning; the Content is still returned.
  if (content.morning.empty()) {
    warnings.push_back("no hand-written morning question; papers hold computed questions only");
  }
  if (content.syllabus.empty()) warnings.push_back("syllabus.txt is missing or empty");
  return content;
}

}  // namespace question_bank
