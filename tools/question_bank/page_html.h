#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/question_bank/bank_model.h"

namespace question_bank {

// The HTML (UTF-8) of the pages. Pictures are referred to by their figure file name, relative to
// the page's own location. Every page is self-contained: no script, no remote address.

// The questions of a page: for morning questions the stem and four options, for a case study the
// scenario and its questions.
std::string QuestionPageHtml(std::string_view title, const QuestionPage& page);

// The answers of a page: the correct letter and why, or a case study's reference answers.
std::string AnalysisPageHtml(std::string_view title, const QuestionPage& page);

std::string SyllabusPageHtml(const std::vector<SyllabusLine>& lines);

// "第6题" for a plain number, the number itself otherwise ("大题1").
std::string QuestionLabel(std::string_view number);

// The figure files a page shows.
std::vector<std::string> FiguresOf(const QuestionPage& page);

}  // namespace question_bank
