#pragma once

#include <array>
#include <map>
#include <string>
#include <variant>
#include <vector>

// What the generator reads from the content folder and what it lays out as the question bank.
namespace question_bank {

// One multiple-choice question of the morning half. Texts are UTF-8 with the few tags the content
// format allows (<br>, <b>, <sub>, <sup>) and HTML entities.
struct MorningQuestion {
  std::string area;  // syllabus area, one of SyllabusAreas()
  std::string stem;
  std::array<std::string, 4> options;  // the texts of A, B, C and D
  char key = 'A';                      // the correct letter
  std::string why;                     // why the key is right
  std::string figure;                  // file name in figures/, or empty
  bool computed = false;               // made from parameters by the generator
};

// One case study of the afternoon half.
struct CaseStudy {
  std::string title;
  std::vector<std::string> scenario;  // paragraphs
  std::string figure;                 // file name in figures/, or empty
  std::vector<std::string> questions;
  std::vector<std::string> answers;  // reference answers with explanations
};

struct SyllabusLine {
  bool heading = false;
  std::string text;
};

struct Content {
  std::vector<MorningQuestion> morning;
  std::vector<CaseStudy> cases;
  std::vector<SyllabusLine> syllabus;
  std::map<std::string, std::string> figures;  // file name -> SVG bytes, the figures referenced
};

// One question of a page with the number it carries in its table.
struct PageItem {
  std::string number;  // bianhao
  std::variant<MorningQuestion, CaseStudy> question;
};

// One page of a question table: its rows share the page id and the question count.
struct QuestionPage {
  std::string half;      // "上午" or "下午"
  int id = 0;            // biaoshi2, the number of the page's first question in the morning half
  std::string category;  // 分类, course tables only
  std::vector<PageItem> items;
};

struct QuestionTable {
  std::string name;    // table name: the paper's bianhao or the course's title
  std::string folder;  // the sub-folder of 试题库 that holds its pages
  bool hasCategory = false;
  std::vector<QuestionPage> pages;  // in stored (ascending question) order
};

struct Category {
  std::string key;  // "s1" ... "s8"
  std::string title;
};

struct Course {
  std::string categoryKey;
  QuestionTable table;  // its name is the course title, its folder the course's wjj
};

struct Bank {
  std::vector<QuestionTable> realPapers;  // listed in biao
  std::vector<QuestionTable> mockPapers;  // listed in mbiao
  std::vector<Category> categories;
  std::vector<Course> courses;
  std::vector<SyllabusLine> syllabus;
  std::map<std::string, std::string> figures;
};

inline constexpr const char* kMorning = "上午";
inline constexpr const char* kAfternoon = "下午";
inline constexpr const char* kAfternoonCategory = "s8";

}  // namespace question_bank
