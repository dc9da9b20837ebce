/*
 * Reads the content folder's text files into blocks. A line starting with "@@" opens a block whose
 * header is the rest of that line, and each later line joins the last open block with its line
 * number. Lines before any block are returned separately as stray lines. After trimming, blank
 * lines and lines starting with '#' are dropped. Helpers split "TAG: value" lines, list a folder's
 * files of one extension in sorted order, and check that bytes are valid UTF-8.
 */
#include "tools/question_bank/content_blocks.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace question_bank {

// Gives "name:line" for messages. `file` holds only the file name, not the full path.
std::string ContentBlock::Where() const { return file + ":" + std::to_string(line); }

std::string Trim(std::string_view text) {
  // Only ASCII space, tab, CR and LF count as space. Other characters, such as a full-width space,
  // are kept.
  const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return std::string(text);
}

std::vector<ContentBlock> ReadBlocks(const std::filesystem::path& file,
                                     std::vector<ContentLine>& strayLines) {
  // A file that cannot be opened gives no lines and so an empty result, with no error raised.
  std::ifstream in(file, std::ios::binary);
  std::vector<ContentBlock> blocks;
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    ++number;
    // Drops the CR of CRLF files, which binary mode leaves in place.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    // A byte-order mark would hide the first block's "@@".
    if (number == 1 && text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    // `number` counts every physical line, including skipped ones, so reported line numbers match
    // the file.
    const std::string line = Trim(text);
    if (line.empty() || line.starts_with('#')) continue;
    if (line.starts_with("@@")) {
      // The header is trimmed, so "@@  case 3" becomes "case 3".
      blocks.push_back({file.filename().string(), number, Trim(line.substr(2)), {}});
    } else if (blocks.empty()) {
      strayLines.push_back({number, line});
    } else {
      blocks.back().lines.push_back({number, line});
    }
  }
  return blocks;
}

std::optional<TaggedLine> SplitTag(std::string_view line) {
  size_t length = 0;
  while (length < line.size() && line[length] >= 'A' && line[length] <= 'Z') ++length;
  // A tag is one or more ASCII capitals immediately followed by a colon. "KEY: B" gives {"KEY",
  // "B"} and "KEY:" gives an empty value. "KEY", "KEY :" and "key: B" are not tagged lines. The
  // length check keeps the colon test inside the line.
  if (length == 0 || length >= line.size() || line[length] != ':') return std::nullopt;
  return TaggedLine{std::string(line.substr(0, length)), Trim(line.substr(length + 1))};
}

std::vector<std::filesystem::path> SortedFiles(const std::filesystem::path& dir,
                                               std::string_view extension) {
  std::vector<std::filesystem::path> files;
  std::error_code error;
  // The error_code form makes a folder that cannot be opened yield an empty list rather than
  // throw.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    // `extension` must include its dot, such as ".txt", since path::extension returns it that way.
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  // Directory iteration order is unspecified, so sorting makes the file order, and everything read
  // from it, repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

bool IsValidUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int length = 0;
    unsigned int codePoint = 0;
    if (lead < 0x80) {
      length = 1;
      codePoint = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      length = 2;
      codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      length = 3;
      codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      length = 4;
      codePoint = lead & 0x07;
    } else {
      // A continuation byte (0x80 to 0xBF) or a byte from 0xF8 up cannot start a sequence.
      return false;
    }
    // A sequence cut off by the end of the text is rejected.
    if (i + length > text.size()) return false;
    for (int k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    static constexpr unsigned int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    // C0 80 decodes to 0, which is below 0x80 and so overlong. ED A0 80 is the surrogate D800. F4
    // 90 80 80 is 0x110000, past the limit. Leads F5 to F7 pass the mask above but always fail
    // here.
    if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
        (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
      return false;
    }
    i += length;
  }
  return true;
}

}  // namespace question_bank
