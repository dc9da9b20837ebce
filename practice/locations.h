#pragma once

#include <filesystem>
#include <string_view>

// Where the three stores lie below the program's directory.
namespace quorvane::Locations {

std::filesystem::path DatabaseFile();  // 数据库/data.mdb
std::filesystem::path SettingsFile();  // setting/setting.ini
std::filesystem::path QuestionBank();  // 试题库

// A page of a paper or course: 试题库/<folder>/<page id>.mht, and its analysis <page id>a.mht.
// The folder and page id come from the database; a path that would leave the question bank, by its
// names or through a link in the bank, is refused with the empty path, which shows a blank page.
// Links are followed as far as they exist: a page that does not exist yet is given its path as long
// as it would lie in the bank.
std::filesystem::path QuestionPage(std::string_view folder, std::string_view pageId);
std::filesystem::path AnalysisPage(std::string_view folder, std::string_view pageId);
std::filesystem::path SyllabusPage();  // 试题库/dg.mht

}  // namespace quorvane::Locations
