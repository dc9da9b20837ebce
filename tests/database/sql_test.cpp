/*
 * Checks the statement text that Sql builds, and the names it keeps for asking the schema. Each
 * parameterised case builds its statement when the suite is instantiated and compares it with the
 * expected text. Names are double-quoted with inner double quotes doubled, and values are
 * single-quoted with inner single quotes doubled, so an injected condition stays one literal. An
 * empty table name, or a NUL in the table or in a value, yields empty text. The second test checks
 * that built statements report their table and condition fields as given, while AsWritten and
 * default statements report none.
 */
#include "platform/database/sql.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

struct StatementCase {
  std::string label;
  std::string statement;
  std::string expected;
};

// Lets the test runner name a failing case by its label rather than dumping its text, which may
// hold a NUL.
void PrintTo(const StatementCase& statement, std::ostream* out) { *out << statement.label; }

class SqlStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(SqlStatementTest, BuildsQuotedText) { EXPECT_EQ(GetParam().statement, GetParam().expected); }

// Built from a count because a string literal would stop at the NUL and give an empty string.
const std::string kNul(1, '\0');

INSTANTIATE_TEST_SUITE_P(
    Shapes, SqlStatementTest,
    ::testing::Values(
        StatementCase{"WholeTable", Sql::SelectAll("biao").Text(), R"(SELECT * FROM "biao")"},
        StatementCase{"OneCondition", Sql::SelectAll("ztml").Where("jieshi", "s").Text(),
                      R"(SELECT * FROM "ztml" WHERE "jieshi" = 's')"},
        StatementCase{"TwoConditions",
                      Sql::SelectAll("t").Where("bianhao", "7").And("biaoshi", "上午").Text(),
                      R"(SELECT * FROM "t" WHERE "bianhao" = '7' AND "biaoshi" = '上午')"},
        StatementCase{
            "ChineseFieldAndTable",
            Sql::SelectAll("2023年上半年网络工程师")
                .Where("biaoshi", "上午")
                .And("分类", "s1")
                .Text(),
            R"(SELECT * FROM "2023年上半年网络工程师" WHERE "biaoshi" = '上午' AND "分类" = 's1')"},
        StatementCase{"QuotesDoubled", Sql::SelectAll(R"(a"b)").Where("bianhao", "it's").Text(),
                      R"(SELECT * FROM "a""b" WHERE "bianhao" = 'it''s')"},
        StatementCase{"InjectionStaysALiteral",
                      Sql::SelectAll("t").Where("bianhao", "1' OR '1'='1").Text(),
                      R"(SELECT * FROM "t" WHERE "bianhao" = '1'' OR ''1''=''1')"},
        StatementCase{"EmptyValueIsALiteral", Sql::SelectAll("t").Where("duicuo", "").Text(),
                      R"(SELECT * FROM "t" WHERE "duicuo" = '')"},
        StatementCase{"EmptyTableSelectsNothing",
                      Sql::SelectAll("").Where("biaoshi", "上午").Text(), ""},
        StatementCase{"NulInTableSelectsNothing", Sql::SelectAll("biao" + kNul + "x").Text(), ""},
        StatementCase{"NulInValueSelectsNothing",
                      Sql::SelectAll("t").Where("biaoshi", "上午" + kNul).Text(), ""}),
    [](const auto& info) { return info.param.label; });

// What the schema is asked about when a statement cannot run: the names as given, never read
// back out of the text.
TEST(SqlNamesTest, KnowsItsTableAndTheFieldsOfItsConditions) {
  // The table name holds a schema prefix and quotes, and Table must return it unchanged, not
  // unquoted or split.
  const Sql built = Sql::SelectAll(R"(main."卷一")").Where("bianhao", "7").And("biaoshi", "上午");
  EXPECT_EQ(built.Table(), R"(main."卷一")");
  EXPECT_EQ(built.Fields(), (std::vector<std::string>{"bianhao", "biaoshi"}));
  // Text taken as written is passed through without being parsed, so it carries no table or
  // fields.
  const Sql written = Sql::AsWritten(R"(SELECT * FROM "biao")");
  EXPECT_EQ(written.Text(), R"(SELECT * FROM "biao")");
  EXPECT_EQ(written.Table(), "");
  EXPECT_TRUE(written.Fields().empty());
  EXPECT_EQ(Sql().Text(), "");
  EXPECT_EQ(Sql().Where("biaoshi", "上午").Text(), "");  // no statement stays none
}

}  // namespace
}  // namespace platform
