#pragma once

#include <filesystem>
#include <string>

#include "test_database.h"

namespace quorvane {

// Writes a small catalogue: categories s1 (网络基础), s3 (empty) and s8 (案例分析); the courses
// 1号课程 (category s1, folder c1) and 案例课程 (s8, folder c8). 1号课程 holds its own morning
// questions 6-10 (page 6) and 16-20 (page 16), with questions 11-15 of category s2 stored between
// them, question 11 answered. 案例课程 holds afternoon questions 1 and 2 on pages of one.
inline void WriteCourseDatabase(const std::filesystem::path& file) {
  std::string sql =
      "CREATE TABLE ztml (jieshi TEXT, biaoti TEXT, ni TEXT, biaoshi TEXT, wjj TEXT);"
      "INSERT INTO ztml VALUES ('s','网络基础','s1','',''),('s','空类别','s3','',''),"
      "('s','案例分析','s8','',''),('','1号课程','','s1','c1'),('','案例课程','','s8','c8');"
      "CREATE TABLE biao (biaoshi TEXT, bianhao TEXT);"
      "CREATE TABLE \"1号课程\" (bianhao TEXT, biaoshi TEXT, biaoshi2 TEXT, 动态常量 TEXT,"
      " daan TEXT, ni TEXT, duicuo TEXT, 分类 TEXT);"
      "CREATE TABLE 案例课程 AS SELECT * FROM \"1号课程\";";
  auto row = [](int n, int page, const char* category, const char* answer, const char* verdict) {
    return "INSERT INTO \"1号课程\" VALUES ('" + std::to_string(n) + "','上午','" +
           std::to_string(page) + "','5','B','" + answer + "','" + verdict + "','" + category +
           "');";
  };
  for (int n = 6; n <= 10; ++n) sql += row(n, 6, "s1", "未答", "");
  for (int n = 11; n <= 15; ++n)
    sql += row(n, 11, "s2", n == 11 ? "B" : "未答", n == 11 ? "答对" : "");
  for (int n = 16; n <= 20; ++n) sql += row(n, 16, "s1", "未答", "");
  sql +=
      "INSERT INTO 案例课程 VALUES ('1','下午','1','1','A','未答','','s8'),"
      "('2','下午','2','1','A','未答','','s8');";
  TestDatabase::Create(file).Execute(sql);
}

}  // namespace quorvane
