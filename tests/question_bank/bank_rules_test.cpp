// Builds the bank from the test fixture and from the shipped content, and checks on each every
// rule the program relies on for its data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "bank_harness.h"
#include "bank_tables.h"
#include "mhtml_reader.h"
#include "platform/text/gbk.h"

namespace bank_test {
namespace {

struct ContentCase {
  std::string name;
  fs::path content;

  // Failure messages and parameter listings show only the case name, not the whole path.
  friend void PrintTo(const ContentCase& value, std::ostream* out) { *out << value.name; }
};

class BankRulesTest : public testing::TestWithParam<ContentCase> {
 protected:
  void SetUp() override {
    // Each test gets a new fixture, so each builds its own bank in its own folder, without
    // --fresh-database.
    const GeneratorRun run = BuildBank(GetParam().content, folder_.Path());
    // A fatal failure in SetUp makes gtest skip the test body, so no test reads a database from a
    // failed build.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    database_ = DatabaseOf(folder_.Path());
  }

  // Paper tables come first and course tables after them, so checks that cover every table see
  // both kinds.
  std::vector<TableRef> AllTables() const {
    std::vector<TableRef> tables = PaperTables(database_);
    for (const TableRef& course : CourseTables(database_)) tables.push_back(course);
    return tables;
  }

  TemporaryFolder folder_{"bank"};
  fs::path database_;
};

TEST_P(BankRulesTest, PaperListsNameTheirTablesAndFolders) {
  EXPECT_GE(TestDatabase(database_).Rows("SELECT * FROM biao").size(), 2u);
  EXPECT_GE(TestDatabase(database_).Rows("SELECT * FROM mbiao").size(), 2u);
  std::set<std::string> names, folders;
  for (const TableRef& paper : PaperTables(database_)) {
    // No paper name may contain a single quote. Each paper must have rows. Both names and folders
    // must be unique, so no two papers share a table or a folder.
    EXPECT_EQ(paper.name.find('\''), std::string::npos) << paper.name;
    EXPECT_FALSE(ReadQuestionRows(database_, paper.name).empty()) << paper.name;
    EXPECT_TRUE(names.insert(paper.name).second) << paper.name;
    EXPECT_TRUE(folders.insert(paper.folder).second) << paper.folder;
  }
}

TEST_P(BankRulesTest, MorningHalfHoldsQuestions1To75OnWellFormedPages) {
  for (const TableRef& paper : PaperTables(database_)) {
    const std::vector<QuestionRow> morning =
        HalfOf(ReadQuestionRows(database_, paper.name), "上午");
    // ASSERT ends the test at the first paper whose count is wrong, because the loop below expects
    // exactly 75 rows.
    ASSERT_EQ(morning.size(), 75u) << paper.name;
    for (size_t i = 0; i < morning.size(); ++i) {
      // Numbers are stored as text in order, so row i must read i+1; the tenth row, for example,
      // must be "10".
      EXPECT_EQ(morning[i].number, std::to_string(i + 1)) << paper.name;
    }
    // Comparing against an empty vector makes a failure print every problem found.
    EXPECT_EQ(PageRuleProblems(morning), std::vector<std::string>{}) << paper.name;
  }
}

TEST_P(BankRulesTest, EveryMorningPageIsReachedForwardAndBack) {
  for (const TableRef& paper : PaperTables(database_)) {
    const std::vector<QuestionRow> morning =
        HalfOf(ReadQuestionRows(database_, paper.name), "上午");
    const std::vector<std::string> pages = PageIds(morning);
    EXPECT_EQ(PaperPagesForward(morning), pages) << paper.name;
    // The backward walk lists pages from last to first, so once reversed it must match the same
    // page order as the forward walk.
    std::vector<std::string> backward = PaperPagesBackward(morning);
    std::reverse(backward.begin(), backward.end());
    EXPECT_EQ(backward, pages) << paper.name;
  }
}

TEST_P(BankRulesTest, AfternoonHalfRunsFromCase1OnPages101Onward) {
  for (const TableRef& paper : PaperTables(database_)) {
    const std::vector<QuestionRow> afternoon =
        HalfOf(ReadQuestionRows(database_, paper.name), "下午");
    ASSERT_FALSE(afternoon.empty()) << paper.name;
    // A paper has one to five cases, numbered from 大题1 on pages counting up from 101; the third
    // case, for example, is 大题3 on page 103, and each has count "1".
    EXPECT_LE(afternoon.size(), 5u) << paper.name;
    for (size_t i = 0; i < afternoon.size(); ++i) {
      EXPECT_EQ(afternoon[i].number, "大题" + std::to_string(i + 1)) << paper.name;
      EXPECT_EQ(afternoon[i].pageId, std::to_string(101 + i)) << paper.name;
      EXPECT_EQ(afternoon[i].count, "1") << paper.name;
    }
  }
}

TEST_P(BankRulesTest, EveryQuestionIsUnansweredWithOneCapitalLetter) {
  for (const TableRef& table : AllTables()) {
    for (const QuestionRow& row : ReadQuestionRows(database_, table.name)) {
      EXPECT_TRUE(row.answer == "A" || row.answer == "B" || row.answer == "C" || row.answer == "D")
          << table.name << " " << row.number << ": " << row.answer;
      // Every row starts unanswered, with the given answer "未答" and an empty verdict.
      EXPECT_EQ(row.given, "未答") << table.name << " " << row.number;
      EXPECT_EQ(row.verdict, "") << table.name << " " << row.number;
      EXPECT_TRUE(row.half == "上午" || row.half == "下午") << table.name << " " << row.number;
    }
  }
}

TEST_P(BankRulesTest, EveryColumnIsText) {
  for (const Row& table :
       TestDatabase(database_).Rows("SELECT name FROM sqlite_master WHERE type = 'table'")) {
    for (const Row& column : TestDatabase(database_).Rows(
             "SELECT name, type FROM pragma_table_info(" + QuotedName(table[0]) + ")")) {
      EXPECT_EQ(column[1], "TEXT") << table[0] << "." << column[0];
    }
  }
}

TEST_P(BankRulesTest, CatalogueHasFourCategoriesOrMoreWithTwoCoursesEach) {
  // Categories are the ztml rows with jieshi 's', where ni is the key and biaoti the title.
  // Courses are the rows whose biaoshi equals that key, and their wjj names a folder under 试题库.
  const std::vector<Row> categories =
      TestDatabase(database_).Rows("SELECT biaoti, ni FROM ztml WHERE jieshi = 's'");
  EXPECT_GE(categories.size(), 4u);
  std::set<std::string> keys;
  for (const Row& category : categories) {
    EXPECT_TRUE(keys.insert(category[1]).second) << category[1];
    EXPECT_FALSE(category[0].empty());
    const std::vector<Row> courses = TestDatabase(database_).Rows(
        "SELECT biaoti, wjj FROM ztml WHERE biaoshi = '" + category[1] + "'");
    EXPECT_GE(courses.size(), 2u) << category[1];
    for (const Row& course : courses) {
      EXPECT_FALSE(CourseList(ReadQuestionRows(database_, course[0]), category[1]).empty())
          << course[0];
      EXPECT_TRUE(fs::is_directory(folder_.Path() / "试题库" / course[1])) << course[1];
    }
  }
  // The key s8 must be among the categories.
  EXPECT_TRUE(keys.contains("s8"));
}

TEST_P(BankRulesTest, CourseTablesNumberPlainlyInAscendingStoredOrder) {
  for (const TableRef& course : CourseTables(database_)) {
    const std::vector<QuestionRow> rows = ReadQuestionRows(database_, course.name);
    std::set<std::string> seen;
    int previous = 0;
    for (const QuestionRow& row : rows) {
      // The ASSERT comes before std::stoi, which would throw on text that is not a number.
      ASSERT_TRUE(IsPlainDecimal(row.number)) << course.name << ": " << row.number;
      // Because previous starts at 0, the first number must be at least 1, and each later number
      // must be strictly larger; 3 followed by 3 fails.
      EXPECT_GT(std::stoi(row.number), previous) << course.name;
      previous = std::stoi(row.number);
      // Half and number together must be unique within a course table.
      EXPECT_TRUE(seen.insert(row.half + row.number).second) << course.name << " " << row.number;
      EXPECT_FALSE(row.category.empty()) << course.name << " " << row.number;
    }
  }
}

TEST_P(BankRulesTest, CourseListsFollowThePageRulesWithGapsAndOtherCategoriesBetween) {
  for (const TableRef& course : CourseTables(database_)) {
    const std::vector<QuestionRow> rows = ReadQuestionRows(database_, course.name);
    const std::vector<QuestionRow> list = CourseList(rows, course.category);
    ASSERT_FALSE(list.empty()) << course.name;
    EXPECT_EQ(PageRuleProblems(list), std::vector<std::string>{}) << course.name;
    // Own rows outside the listed half would be neither listed nor excluded by the category.
    for (const QuestionRow& row : rows) {
      // Every row of the course's own category must be in the same half as the listed rows.
      if (row.category == course.category) {
        EXPECT_EQ(row.half, list.front().half) << course.name;
      }
    }
    // Lists shorter than three rows are not checked for gaps or for rows of other categories
    // between them.
    if (list.size() < 3) continue;
    bool gap = false;
    for (size_t i = 1; i < list.size(); ++i) {
      // A gap exists when two neighbouring listed numbers differ by more than one, as 4 followed
      // by 6 does.
      gap = gap || std::stoi(list[i].number) != std::stoi(list[i - 1].number) + 1;
    }
    EXPECT_TRUE(gap) << course.name;
    const int first = std::stoi(list.front().number), last = std::stoi(list.back().number);
    // Some row of another category must fall strictly between the first and last listed numbers; a
    // list running 2 to 9, for example, needs such a row numbered 3 to 8.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const QuestionRow& row) {
      const int number = std::stoi(row.number);
      return row.category != course.category && number > first && number < last;
    })) << course.name;
  }
}

TEST_P(BankRulesTest, TopicForwardStepVisitsEveryCoursePage) {
  for (const TableRef& course : CourseTables(database_)) {
    const std::vector<QuestionRow> rows = ReadQuestionRows(database_, course.name);
    const std::vector<QuestionRow> list = CourseList(rows, course.category);
    // Stepping through the whole half's rows must reach exactly the course's pages, in the same
    // order as they are listed.
    EXPECT_EQ(TopicPagesForward(list, HalfOf(rows, list.front().half)), PageIds(list))
        << course.name;
  }
}

// The HTML part of a page, decoded from GBK; fails the test when the file is not sound MHTML or
// a picture it shows is not among its parts.
std::string PageHtml(const fs::path& file) {
  std::string problem;
  const std::optional<MhtmlDocument> document = ReadMhtml(FileBytes(file), problem);
  if (!document) {
    // ADD_FAILURE records the failure without stopping the test. Returning "" makes the caller's
    // text searches fail as well, instead of stopping there.
    ADD_FAILURE() << file << ": " << problem;
    return "";
  }
  const MimePart& root = document->parts.front();
  EXPECT_TRUE(root.headers.at("content-type").starts_with("text/html")) << file;
  // The charset must be gbk, which matches the decoding below.
  EXPECT_EQ(HeaderParameter(root.headers.at("content-type"), "charset"), "gbk") << file;
  // A missing content-location becomes empty, and the next check fails on that.
  const std::string location =
      root.headers.contains("content-location") ? root.headers.at("content-location") : "";
  EXPECT_FALSE(location.empty()) << file;
  const platform::Result<std::string> decoded = platform::Gbk::ToUtf8(root.body);
  if (!decoded) {
    ADD_FAILURE() << file << ": HTML part does not decode from GBK";
    return "";
  }
  const std::string& html = decoded.Value();
  EXPECT_NE(html.find("<html"), std::string::npos) << file;
  // Pages must not contain script elements.
  EXPECT_EQ(html.find("<script"), std::string::npos) << file;
  // The pattern is compiled once and captures the quoted src of each img tag written exactly as
  // <img src="...">.
  static const std::regex kImage("<img src=\"([^\"]+)\"");
  for (std::sregex_iterator image(html.begin(), html.end(), kImage), end; image != end; ++image) {
    // The src is resolved against the root part's location, and it must match the content-location
    // of an SVG part whose body contains <svg.
    const std::string url = ResolveUrl(location, (*image)[1].str());
    const auto part = std::find_if(document->parts.begin(), document->parts.end(),
                                   [&](const MimePart& candidate) {
                                     return candidate.headers.contains("content-location") &&
                                            candidate.headers.at("content-location") == url;
                                   });
    if (part == document->parts.end()) {
      ADD_FAILURE() << file << ": picture " << url << " is not a part";
    } else {
      EXPECT_EQ(part->headers.at("content-type"), "image/svg+xml") << file;
      EXPECT_NE(part->body.find("<svg"), std::string::npos) << file;
    }
  }
  return html;
}

std::string QuestionLabelOf(const std::string& number) {
  // A plain number such as "7" becomes 第7题, while labels such as 大题2 stay unchanged.
  return IsPlainDecimal(number) ? "第" + number + "题" : number;
}

TEST_P(BankRulesTest, EveryPageHasSoundMhtmlFilesShowingItsQuestionsAndAnswers) {
  for (const TableRef& table : AllTables()) {
    const fs::path folder = folder_.Path() / "试题库" / table.folder;
    const std::vector<QuestionRow> rows = ReadQuestionRows(database_, table.name);
    for (const std::string half : {"上午", "下午"}) {
      const std::vector<QuestionRow> rowsOfHalf = HalfOf(rows, half);
      for (const std::string& pageId : PageIds(rowsOfHalf)) {
        // Every page has a question file pageId.mht and an answer file pageId followed by a.mht,
        // for example 3.mht and 3a.mht.
        const std::string questions = PageHtml(folder / (pageId + ".mht"));
        const std::string answers = PageHtml(folder / (pageId + "a.mht"));
        for (const QuestionRow& row : rowsOfHalf) {
          if (row.pageId != pageId) continue;
          // The > and < around the label make it match only as the whole text of an element.
          const std::string label = ">" + QuestionLabelOf(row.number) + "<";
          EXPECT_NE(questions.find(label), std::string::npos) << table.folder << "/" << pageId;
          // A morning answer must follow its label directly; for question 5 with answer B, the
          // page must contain >第5题</span>答案：<span class="key">B. Afternoon answer pages only need
          // to contain 参考答案.
          const std::string answer =
              half == "上午" ? label + "/span>答案：<span class=\"key\">" + row.answer : "参考答案";
          EXPECT_NE(answers.find(answer), std::string::npos)
              << table.folder << "/" << pageId << "a " << answer;
        }
      }
    }
  }
}

TEST_P(BankRulesTest, SyllabusPageIsSoundMhtml) {
  // The syllabus page must also be sound MHTML and must contain an h1 heading.
  EXPECT_NE(PageHtml(folder_.Path() / "试题库" / "dg.mht").find("<h1>"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Content, BankRulesTest,
                         testing::Values(ContentCase{"Fixture", FixtureContent()},
                                         ContentCase{"Shipped", ShippedContent()}),
                         [](const testing::TestParamInfo<ContentCase>& info) {
                           // The case name becomes the test-name suffix, so each test runs as both
                           // /Fixture and /Shipped.
                           return info.param.name;
                         });

}  // namespace
}  // namespace bank_test
