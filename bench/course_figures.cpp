// The topic practice window's figures on the largest course of a bank: its opening, one answer,
// and the clearing of the course. The opening drives a connection and record set through the
// calls the window makes, as the paper load does.
#include <filesystem>
#include <string>

#include "bench/bank_contents.h"
#include "bench/figures.h"
#include "bench/program_folder.h"
#include "bench/raw_database.h"
#include "bench/steps.h"
#include "platform/database/connection.h"
#include "platform/database/sql.h"
#include "platform/headless/headless_runtime.h"
#include "practice/answer_reset.h"
#include "practice/data_names.h"
#include "practice/practice_state.h"
#include "topic_practice/topic_practice_window.h"

namespace database_bench {
namespace {

namespace names = quorvane::names;
using platform::HeadlessRuntime;
using platform::Sql;
using quorvane::TopicPracticeWindow;

Sql CourseStatement(const Course& course) {
  return Sql::SelectAll(course.table)
      .Where(names::kMark, names::kMorning)
      .And(names::kCategory, course.category);
}

// The course as the course window hands it over when the user double-clicks it.
void HandOver(const Course& course) {
  quorvane::practiceState.questionTable = course.table;
  quorvane::practiceState.pageFolder = course.folder;
  quorvane::practiceState.topicCategory = course.category;
}

// The statements of the topic window's opening, as the window sends them.
struct TopicOpeningStatements {
  explicit TopicOpeningStatements(const Course& course)
      : papers(Sql::SelectAll(names::kRealPapers)),
        course(CourseStatement(course)),
        firstPage(course.table, course.firstQuestion) {}

  Sql papers;
  Sql course;
  FirstPageStatements firstPage;
};

// The opening's database work as the window does it: it opens its connection, lists the papers
// and the course (reading the first number before the loop, and the last after MoveLast), reads
// the first question's page and counts the unanswered questions, each field read into its one
// field value. Both go away with the window.
void TopicOpening(const std::filesystem::path& file, const TopicOpeningStatements& statements) {
  platform::Connection connection;
  platform::RecordSet records;
  std::string value;
  static_cast<void>(connection.Open(file, ""));
  records.Attach(connection);
  ListRecords(records, statements.papers, {"biaoshi", "bianhao"}, value);
  records.Open(statements.course, 1);
  benchmark::DoNotOptimize(records.MoveFirst());
  benchmark::DoNotOptimize(records.ReadField("bianhao", value));
  while (records.AtEnd() == 0) {
    for (const char* field : {"bianhao", "ni", "duicuo", "biaoshi2", "动态常量"}) {
      benchmark::DoNotOptimize(records.ReadField(field, value));
    }
    records.MoveNext();
  }
  records.MoveLast();
  benchmark::DoNotOptimize(records.ReadField("bianhao", value));
  benchmark::DoNotOptimize(records.Close());
  ReadFirstPageAndCount(records, statements.firstPage, value);
}

// The same statements on raw SQLite, reading the same fields.
void RawTopicOpening(const std::filesystem::path& file, const TopicOpeningStatements& statements) {
  RawDatabase raw(file);
  raw.ReadRows(raw.Prepare(statements.papers.Text()), {"biaoshi", "bianhao"});
  raw.ReadRows(raw.Prepare(statements.course.Text()),
               {"bianhao", "ni", "duicuo", "biaoshi2", "动态常量"});
  RawReadFirstPageAndCount(raw, statements.firstPage);
}

std::string Questions(const Course& course) {
  return std::to_string(course.questions) + " questions";
}

}  // namespace

// The course is the one the course window hands over on a double click.
void MeasureTopicOpening(benchmark::State& state, PairedRuns& runs, std::string& detail,
                         const std::string& bank) {
  ProgramFolder program(BankFile(bank));
  const Course course = LargestMorningCourse(program.DatabaseFile());
  detail = Questions(course);
  const TopicOpeningStatements statements(course);
  for (auto _ : state) {
    runs.Run(
        state, [&] { TopicOpening(program.DatabaseFile(), statements); },
        [&] { RawTopicOpening(program.DatabaseFile(), statements); });
  }
}

// The user picks the question in the middle of the course's list and chooses an option of it on
// the answer sheet; the raw side answers the same question.
void MeasureCourseAnswer(benchmark::State& state, PairedRuns& runs, std::string& detail) {
  ProgramFolder program(BankFile("x100"));
  const Course course = LargestMorningCourse(program.DatabaseFile());
  detail = Questions(course);
  HandOver(course);
  HeadlessRuntime runtime(program.Directory(), PROGRAM_RESOURCES, EndOnFault);
  runtime.AddScene([&](platform::Window& window) {
    const platform::ListView& list = window.Find("题目列表框").List();
    const int row = list.ItemCount() / 2;
    runtime.SelectRow(window, "题目列表框", row);
    const std::string number = list.GetCellText(row, 0);
    const int sheetRow =
        std::stoi(number) - std::stoi(window.Find("题号页面是否变化标记号标签").Caption()) + 1;
    RawDatabase raw(program.DatabaseFile());
    RawAnswer rawAnswer(raw, course.table);
    Letters letters;
    for (auto _ : state) {
      runs.Run(
          state, [&] { runtime.Choose(window, OptionOf(sheetRow, letters.Next())); },
          [&] { rawAnswer.Answer(number, letters.Next()); });
    }
  });
  platform::Window::Load<TopicPracticeWindow>();
}

// The window's clearing of the course, through a connection and record set as the window holds
// them, against one UPDATE.
void MeasureCourseClearing(benchmark::State& state, PairedRuns& runs, std::string& detail) {
  ProgramFolder program(BankFile("x100"));
  const Course course = LargestMorningCourse(program.DatabaseFile());
  detail = Questions(course);
  platform::Connection connection;
  platform::RecordSet records;
  if (!connection.Open(program.DatabaseFile(), "")) state.SkipWithError("no database");
  records.Attach(connection);
  RawDatabase raw(program.DatabaseFile());
  RawClearing rawClearing(
      raw, course.table,
      "\"biaoshi\" = '上午' AND \"分类\" = " + *platform::QuoteLiteral(course.category));
  const Sql statement = CourseStatement(course);
  for (auto _ : state) {
    runs.Run(
        state, [&] { benchmark::DoNotOptimize(quorvane::ResetAnswers(records, statement)); },
        [&] { rawClearing.Clear(); }, [&] { rawClearing.AnswerAll(); });
  }
}

}  // namespace database_bench
