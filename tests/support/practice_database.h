#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_database.h"

namespace quorvane {

// Writes a small practice database: the real papers 卷一 (folder f1), 卷二 and 2024上 in `biao`,
// one mock paper 模拟一 (folder m1) in `mbiao`, and the question table 卷一: a morning half of 75
// questions on pages 1-5, 6-8, then pages of five from 9 on, and an afternoon half 大题1..大题5 on
// pages 101..105. Question n's correct letter is "ABCD"[n % 4], except question 13's, stored as
// "c". Question 2 is answered B (right), question 4 A (wrong).
inline void WritePracticeDatabase(const std::filesystem::path& file) {
  std::string sql =
      "CREATE TABLE biao (biaoshi TEXT, bianhao TEXT);"
      "INSERT INTO biao VALUES ('f1','卷一'),('f2','卷二'),('f3','2024上');"
      "CREATE TABLE mbiao (biaoshi TEXT, bianhao TEXT);"
      "INSERT INTO mbiao VALUES ('m1','模拟一');"
      "CREATE TABLE 卷一 (bianhao TEXT, biaoshi TEXT, biaoshi2 TEXT, 动态常量 TEXT, daan TEXT,"
      " ni TEXT, duicuo TEXT);";
  auto page = [](int n) { return n <= 5 ? 1 : n <= 8 ? 6 : 9 + (n - 9) / 5 * 5; };
  auto count = [&](int n) { return n <= 5 ? 5 : n <= 8 ? 3 : std::min(5, 75 - page(n) + 1); };
  for (int n = 1; n <= 75; ++n) {
    std::string letter = n == 13 ? "c" : std::string(1, "ABCD"[n % 4]);
    std::string answer = n == 2 ? "B" : n == 4 ? "A" : "未答";
    std::string verdict = n == 2 ? "答对" : n == 4 ? "答错" : "";
    sql += "INSERT INTO 卷一 VALUES ('" + std::to_string(n) + "','上午','" +
           std::to_string(page(n)) + "','" + std::to_string(count(n)) + "','" + letter + "','" +
           answer + "','" + verdict + "');";
  }
  for (int k = 1; k <= 5; ++k) {
    sql += "INSERT INTO 卷一 VALUES ('大题" + std::to_string(k) + "','下午','" +
           std::to_string(100 + k) + "','1','A','未答','');";
  }
  TestDatabase::Create(file).Execute(sql);
}

// The `ni` and `duicuo` of one question of a table (卷一 unless named), read straight from the
// file; none when the table has no such question.
inline std::vector<std::string> StoredAnswer(const std::filesystem::path& file,
                                             const std::string& number,
                                             const std::string& table = "卷一") {
  const std::vector<TestDatabase::Row> rows = TestDatabase(file).Rows(
      "SELECT ni, duicuo FROM " + QuotedName(table) + " WHERE bianhao = ?", {number});
  return rows.empty() ? std::vector<std::string>() : rows.front();
}

}  // namespace quorvane
