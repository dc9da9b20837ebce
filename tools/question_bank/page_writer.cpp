/*
 * Writes the bank's pages as MHTML files. WritePages hands the real papers, the mock papers and
 * then the courses to PageFiles::WriteTable, which writes a question document and an analysis
 * document for each page, and finally writes the syllabus as dg.mht. PageFiles::Write converts the
 * title and HTML to GBK, attaches the figures from bank.figures as SVG parts under the folder URL,
 * and writes the MHTML document. The first failure stops the run, and its message reaches the
 * caller's string through error_.
 */
#include "tools/question_bank/page_writer.h"

#include <filesystem>
#include <fstream>
#include <ios>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/question_bank/gbk_html.h"
#include "tools/question_bank/mhtml.h"
#include "tools/question_bank/page_html.h"

namespace question_bank {
namespace {

namespace fs = std::filesystem;

// The pages' own addresses inside their MHTML documents; pictures are found relative to them and
// served from the document's parts. The browser engine refuses file: pictures even from a part,
// so the addresses are http: on a reserved name that no network resolves (RFC 2606).
constexpr std::string_view kBaseLocation = "http://quorvane.invalid/";

// Keeps ASCII letters, digits, '-', '_' and '.', and writes every other byte as %XX. A space
// becomes %20, and each byte of a multi-byte UTF-8 character gets its own escape.
std::string PercentEncoded(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
        (byte >= '0' && byte <= '9') || c == '-' || c == '_' || c == '.') {
      out += c;
    } else {
      out += {'%', kHex[byte >> 4], kHex[byte & 0x0F]};
    }
  }
  return out;
}

class PageFiles {
 public:
  PageFiles(const Bank& bank, std::string& error) : bank_(bank), error_(error) {}

  // Writes one document: `html` at `folderUrl` + `name` + ".htm", with the named figures.
  bool Write(const fs::path& file, const std::string& folderUrl, const std::string& name,
             const std::string& title, const std::string& html,
             const std::vector<std::string>& figures) {
    const std::optional<std::string> gbkHtml = HtmlToGbk(html);
    const std::optional<std::string> gbkTitle = HtmlToGbk(title);
    if (!gbkHtml || !gbkTitle) return Fail("cannot encode " + file.string() + " in GBK");
    std::vector<MhtmlResource> resources;
    for (const std::string& figure : figures) {
      // `at` throws std::out_of_range when a figure has no bytes in the bank. The part's location
      // is folderUrl + name, which is what the page's relative src resolves to.
      resources.push_back({"image/svg+xml", folderUrl + figure, bank_.figures.at(figure)});
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << MakeMhtml(*gbkTitle, folderUrl + name + ".htm", *gbkHtml, resources);
    out.close();
    // The stream state after close reports a failure to open, write or flush the file.
    return out ? true : Fail("cannot write " + file.string());
  }

  bool WriteTable(const QuestionTable& table, const fs::path& bankDir) {
    const fs::path folder = bankDir / table.folder;
    std::error_code ignored;
    // Errors here are ignored; a folder that cannot be created shows up as a failure to write its
    // first file.
    fs::create_directories(folder, ignored);
    const std::string folderUrl = std::string(kBaseLocation) + PercentEncoded(table.folder) + "/";
    for (const QuestionPage& page : table.pages) {
      const std::string id = std::to_string(page.id);
      const std::string title = table.name + "　" + PageRange(page);
      // The analysis page is given no figures because its HTML contains no pictures. The `||`
      // stops at the first failed write.
      if (!Write(folder / (id + ".mht"), folderUrl, id, title, QuestionPageHtml(title, page),
                 FiguresOf(page)) ||
          !Write(folder / (id + "a.mht"), folderUrl, id + "a", title + "　解析",
                 AnalysisPageHtml(title + "　解析", page), {})) {
        return false;
      }
    }
    return true;
  }

 private:
  // A single item gives its own label, such as "第6题" or "大题1". Several items give "第first～last题"
  // from their raw numbers. The page must hold at least one item.
  static std::string PageRange(const QuestionPage& page) {
    const std::string first = QuestionLabel(page.items.front().number);
    if (page.items.size() == 1) return first;
    return "第" + page.items.front().number + "～" + page.items.back().number + "题";
  }

  bool Fail(const std::string& message) {
    error_ = message;
    return false;
  }

  // Both members are references, so a PageFiles must not outlive the bank or the caller's error
  // string.
  const Bank& bank_;
  std::string& error_;
};

}  // namespace

bool WritePages(const Bank& bank, const fs::path& bankDir, std::string& error) {
  PageFiles files(bank, error);
  std::error_code ignored;
  fs::create_directories(bankDir, ignored);
  for (const auto* papers : {&bank.realPapers, &bank.mockPapers}) {
    for (const QuestionTable& paper : *papers) {
      if (!files.WriteTable(paper, bankDir)) return false;
    }
  }
  for (const Course& course : bank.courses) {
    if (!files.WriteTable(course.table, bankDir)) return false;
  }
  // The syllabus sits at the base location itself and has no figures.
  return files.Write(bankDir / "dg.mht", std::string(kBaseLocation), "dg", "网络工程师考试大纲",
                     SyllabusPageHtml(bank.syllabus), {});
}

}  // namespace question_bank
