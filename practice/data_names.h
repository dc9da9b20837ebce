#pragma once

#include <array>
#include <string_view>

// The names of the tables, fields, values and settings keys that every window reads and writes.
namespace quorvane::names {

// Tables
inline constexpr std::string_view kRealPapers = "biao";
inline constexpr std::string_view kMockPapers = "mbiao";
inline constexpr std::string_view kCatalogue = "ztml";

// Fields
inline constexpr std::string_view kNumber = "bianhao";  // question number; paper name in biao
inline constexpr std::string_view kMark = "biaoshi";    // exam half; paper folder; course key
inline constexpr std::string_view kPageId = "biaoshi2";
inline constexpr std::string_view kPageCount = "动态常量";
inline constexpr std::string_view kCorrect = "daan";
inline constexpr std::string_view kAnswer = "ni";  // user's answer; category key in ztml
inline constexpr std::string_view kVerdict = "duicuo";
inline constexpr std::string_view kCategory = "分类";
inline constexpr std::string_view kCategoryFlag = "jieshi";
inline constexpr std::string_view kTitle = "biaoti";
inline constexpr std::string_view kCourseFolder = "wjj";

// The fields of a paper list (biao, mbiao) that the paper list shows: each paper's folder and name.
inline constexpr std::array<std::string_view, 2> kPaperListFields{kMark, kNumber};
// The fields of the catalogue that the course selection window reads: a category row's flag,
// title and key; a course row's category key, title and folder.
inline constexpr std::array<std::string_view, 5> kCatalogueFields{kCategoryFlag, kTitle, kAnswer,
                                                                  kMark, kCourseFolder};
// The fields of a question table that the practice windows read and write; a course's table also
// has its category.
inline constexpr std::array<std::string_view, 7> kPaperQuestionFields{
    kNumber, kMark, kPageId, kPageCount, kCorrect, kAnswer, kVerdict};
inline constexpr std::array<std::string_view, 8> kCourseQuestionFields{
    kNumber, kMark, kPageId, kPageCount, kCorrect, kAnswer, kVerdict, kCategory};

// Values
inline constexpr std::string_view kMorning = "上午";
inline constexpr std::string_view kAfternoon = "下午";
inline constexpr std::string_view kUnanswered = "未答";
inline constexpr std::string_view kRight = "答对";
inline constexpr std::string_view kWrong = "答错";
inline constexpr std::string_view kCategoryRow = "s";
inline constexpr std::string_view kAfternoonCategory = "s8";

// setting.ini
inline constexpr std::string_view kPaperSection = "试卷类型";
inline constexpr std::string_view kPaperTypeKey = "类型";
inline constexpr std::string_view kRealPaperNameKey = "试卷名称";
inline constexpr std::string_view kRealPaperFolderKey = "试卷文本夹号";
inline constexpr std::string_view kMockPaperNameKey = "试卷名称m";
inline constexpr std::string_view kMockPaperFolderKey = "试卷文本夹号m";
inline constexpr std::string_view kCourseSection = "课程选择";
inline constexpr std::string_view kCourseNameKey = "课程名称";
inline constexpr std::string_view kCourseIndexKey = "课程索引";

}  // namespace quorvane::names
