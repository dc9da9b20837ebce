#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace question_bank {

struct ContentLine {
  int number = 0;  // 1-based line number in its file, for messages
  std::string text;
};

// The lines of one "@@" block: the text after "@@" and the lines up to the next block.
struct ContentBlock {
  std::string file;  // file name, for messages
  int line = 0;      // line of the "@@"
  std::string head;
  std::vector<ContentLine> lines;

  std::string Where() const;  // "file:line"
};

// Splits a content file into blocks. Blank lines and lines starting with '#' are dropped, line ends
// may be LF or CRLF, and lines before the first "@@" are reported in `strayLines`.
std::vector<ContentBlock> ReadBlocks(const std::filesystem::path& file,
                                     std::vector<ContentLine>& strayLines);

struct TaggedLine {
  std::string tag;    // the capital letters before the colon: "Q", "KEY", "P"...
  std::string value;  // the rest of the line, trimmed
};

// Splits a "TAG: value" line; nothing when the line does not start with a tag.
std::optional<TaggedLine> SplitTag(std::string_view line);

// The files with the given extension directly in `dir`, sorted by name so that output is the same
// on every file system.
std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& dir,
                                               std::string_view extension);

bool IsValidUtf8(std::string_view text);

std::string Trim(std::string_view text);

}  // namespace question_bank
