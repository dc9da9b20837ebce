/*
 * Renders the bank's pages as complete HTML documents. QuestionPageHtml and AnalysisPageHtml walk
 * a page's items and dispatch on the item's variant. A morning question becomes a numbered stem,
 * its figure and four lettered options, or its key and explanation. A case study becomes a
 * heading, a scenario box, its figure and its questions, or its reference answers. Document wraps
 * each body with the same head and stylesheet. Content text goes through ContentToHtml; titles and
 * figure names go through EscapeHtml.
 */
#include "tools/question_bank/page_html.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "tools/question_bank/markup.h"

namespace question_bank {
namespace {

// Sized for a browser box of about 680 x 360 pixels; Chinese text in the font the program ships.
constexpr std::string_view kStyle =
    R"(body{margin:10px 14px;font-family:"Noto Sans CJK SC",sans-serif;font-size:15px;line-height:1.65;color:#1f2328;background:#fff}
h1{font-size:16px;margin:0 0 8px;padding-bottom:4px;border-bottom:2px solid #2f6fb0;color:#2f6fb0}
h2{font-size:15px;margin:14px 0 4px;color:#2f6fb0}
p{margin:4px 0}
.item{margin:0 0 12px;padding:0 0 8px;border-bottom:1px dashed #c8d1dc}
.no{font-weight:bold;color:#2f6fb0;margin-right:8px}
.opt{margin:2px 0 2px 1.2em}
.letter{font-weight:bold;margin-right:4px}
.key{font-weight:bold;color:#c0392b;font-size:16px}
.label{font-weight:bold;color:#5a6270}
.fig{margin:6px 0}
.fig img{max-width:100%;height:auto;border:1px solid #e1e4e8}
.scene{background:#f6f8fa;padding:4px 10px;border-left:3px solid #2f6fb0}
.ask p{margin:8px 0}
)";

// The title is escaped as plain text, so markup in a title shows literally. The stylesheet is
// embedded in every page.
std::string Document(std::string_view title, const std::string& body) {
  return "<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n"
         "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">\n<title>" +
         EscapeHtml(title) + "</title>\n<style>\n" + std::string(kStyle) +
         "</style>\n</head>\n<body>\n" + body + "</body>\n</html>\n";
}

// An empty name gives no figure block. The src is the bare file name, resolved against the page's
// own location.
std::string Figure(const std::string& name) {
  if (name.empty()) return "";
  return "<div class=\"fig\"><img src=\"" + EscapeHtml(name) + "\" alt=\"图\"></div>\n";
}

// Each text becomes one paragraph; an empty list gives an empty string.
std::string Paragraphs(const std::vector<std::string>& texts) {
  std::string html;
  for (const std::string& text : texts) html += "<p>" + ContentToHtml(text) + "</p>\n";
  return html;
}

// The content's explanations often begin with their own "解析："; the page adds its own label.
std::string_view WithoutAnalysisLabel(std::string_view why) {
  // Both the full-width and the ASCII colon forms are recognised, and only one leading label is
  // removed.
  for (std::string_view label : {"解析：", "解析:"}) {
    if (why.starts_with(label)) return why.substr(label.size());
  }
  return why;
}

std::string MorningQuestionHtml(const std::string& number, const MorningQuestion& question) {
  std::string html = "<div class=\"item\">\n<p><span class=\"no\">" + QuestionLabel(number) +
                     "</span>" + ContentToHtml(question.stem) + "</p>\n" + Figure(question.figure);
  // Reads exactly four options, lettered A to D from 'A' + i.
  for (int i = 0; i < 4; ++i) {
    html += "<p class=\"opt\"><span class=\"letter\">" + std::string(1, 'A' + i) + ".</span>" +
            ContentToHtml(question.options[i]) + "</p>\n";
  }
  return html + "</div>\n";
}

std::string MorningAnswerHtml(const std::string& number, const MorningQuestion& question) {
  return "<div class=\"item\">\n<p><span class=\"no\">" + QuestionLabel(number) +
         "</span>答案：<span class=\"key\">" + std::string(1, question.key) +
         "</span></p>\n<p><span class=\"label\">【解析】</span>" +
         ContentToHtml(WithoutAnalysisLabel(question.why)) + "</p>\n</div>\n";
}

// `tail` is appended after the title has been converted, so it is inserted as raw HTML.
std::string CaseHeading(const std::string& number, const CaseStudy& study, std::string_view tail) {
  return "<h1><span class=\"no\">" + QuestionLabel(number) + "</span>" +
         ContentToHtml(study.title) + std::string(tail) + "</h1>\n";
}

std::string CaseQuestionHtml(const std::string& number, const CaseStudy& study) {
  return CaseHeading(number, study, "") + "<div class=\"scene\">\n" + Paragraphs(study.scenario) +
         "</div>\n" + Figure(study.figure) + "<div class=\"ask\">\n" + Paragraphs(study.questions) +
         "</div>\n";
}

// The answer page repeats the heading but leaves out the scenario, figure and questions.
std::string CaseAnswerHtml(const std::string& number, const CaseStudy& study) {
  return CaseHeading(number, study, "　参考答案与解析") + Paragraphs(study.answers);
}

}  // namespace

// "6" gives "第6题", "大题1" stays as it is, and an empty number stays empty, because a plain number
// needs at least one digit.
std::string QuestionLabel(std::string_view number) {
  const bool plain = !number.empty() && std::all_of(number.begin(), number.end(),
                                                    [](char c) { return c >= '0' && c <= '9'; });
  return plain ? "第" + std::string(number) + "题" : std::string(number);
}

std::string QuestionPageHtml(std::string_view title, const QuestionPage& page) {
  std::string body;
  for (const PageItem& item : page.items) {
    // Any item that is not a morning question is read as a case study.
    if (const auto* question = std::get_if<MorningQuestion>(&item.question)) {
      body += MorningQuestionHtml(item.number, *question);
    } else {
      body += CaseQuestionHtml(item.number, std::get<CaseStudy>(item.question));
    }
  }
  return Document(title, body);
}

std::string AnalysisPageHtml(std::string_view title, const QuestionPage& page) {
  std::string body;
  for (const PageItem& item : page.items) {
    if (const auto* question = std::get_if<MorningQuestion>(&item.question)) {
      body += MorningAnswerHtml(item.number, *question);
    } else {
      body += CaseAnswerHtml(item.number, std::get<CaseStudy>(item.question));
    }
  }
  return Document(title, body);
}

// The first heading becomes h1 and later headings h2. Lines before the first heading become
// ordinary paragraphs.
std::string SyllabusPageHtml(const std::vector<SyllabusLine>& lines) {
  std::string body;
  bool first = true;
  for (const SyllabusLine& line : lines) {
    if (line.heading) {
      const char* tag = first ? "h1" : "h2";
      body += "<" + std::string(tag) + ">" + ContentToHtml(line.text) + "</" + tag + ">\n";
      first = false;
    } else {
      body += "<p>" + ContentToHtml(line.text) + "</p>\n";
    }
  }
  return Document("网络工程师考试大纲", body);
}

// Works for either kind of item through its `figure` field. It keeps non-empty names in first-seen
// order and skips repeats, so a figure shared by two items becomes one MHTML part.
std::vector<std::string> FiguresOf(const QuestionPage& page) {
  std::vector<std::string> figures;
  for (const PageItem& item : page.items) {
    const std::string& figure =
        std::visit([](const auto& q) -> const std::string& { return q.figure; }, item.question);
    if (!figure.empty() && std::find(figures.begin(), figures.end(), figure) == figures.end()) {
      figures.push_back(figure);
    }
  }
  return figures;
}

}  // namespace question_bank
