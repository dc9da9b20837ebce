#include "platform/database/sql.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace platform {
namespace {

struct StatementCase {
  std::string label;
  std::string statement;
  std::string expected;
};

void PrintTo(const StatementCase& statement, std::ostream* out) { *out << statement.label; }

class SqlStatementTest : public ::testing::TestWithParam<StatementCase> {};

TEST_P(SqlStatementTest, BuildsQuotedText) { EXPECT_EQ(GetParam().statement, GetParam().expected); }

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

}  // namespace
}  // namespace platform
