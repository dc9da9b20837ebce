// The paper practice window's figures: its initial load, one answer, and the clearing of the
// morning half.
//
// The initial load drives a connection and record set through the calls the window's initial load
// makes, not the window itself: the window's own work (its list rows and captions) has no raw
// counterpart, and would count against the database services.
#include <filesystem>
#include <string>

#include "bench/bank_contents.h"
#include "bench/figures.h"
#include "bench/program_folder.h"
#include "bench/raw_database.h"
#include "bench/steps.h"
#include "paper_practice/paper_practice_window.h"
#include "platform/database/connection.h"
#include "platform/database/sql.h"
#include "platform/headless/headless_runtime.h"
#include "practice/answer_reset.h"
#include "practice/data_names.h"

namespace database_bench {
namespace {

namespace names = quorvane::names;
using platform::HeadlessRuntime;
using platform::Sql;
using quorvane::PaperPracticeWindow;

// The statements of the initial load, as the window sends them.
struct PaperLoadStatements {
  explicit PaperLoadStatements(const std::string& paper)
      : papers(Sql::SelectAll(names::kRealPapers)),
        morning(Sql::SelectAll(paper).Where(names::kMark, names::kMorning)),
        firstPage(paper, "1") {}

  Sql papers;
  Sql morning;
  FirstPageStatements firstPage;
};

// The initial load's database work as the window does it: it opens its connection, lists the
// papers and the morning half, reads the first question's page and counts the unanswered
// questions, reading each field into its one field value. Both go away with the window.
void PaperLoad(const std::filesystem::path& file, const PaperLoadStatements& statements) {
  platform::Connection connection;
  platform::RecordSet records;
  std::string value;
  static_cast<void>(connection.Open(file, ""));
  records.Attach(connection);
  ListRecords(records, statements.papers, {"biaoshi", "bianhao"}, value);
  ListRecords(records, statements.morning, {"bianhao", "ni", "duicuo"}, value);
  ReadFirstPageAndCount(records, statements.firstPage, value);
}

// The same statements on raw SQLite, reading the same fields.
void RawPaperLoad(const std::filesystem::path& file, const PaperLoadStatements& statements) {
  RawDatabase raw(file);
  raw.ReadRows(raw.Prepare(statements.papers.Text()), {"biaoshi", "bianhao"});
  raw.ReadRows(raw.Prepare(statements.morning.Text()), {"bianhao", "ni", "duicuo"});
  RawReadFirstPageAndCount(raw, statements.firstPage);
}

}  // namespace

void MeasurePaperLoad(benchmark::State& state, PairedRuns& runs, std::string&,
                      const std::string& bank) {
  ProgramFolder program(BankFile(bank));
  const PaperLoadStatements statements(FirstRealPaper(program.DatabaseFile()).name);
  for (auto _ : state) {
    runs.Run(
        state, [&] { PaperLoad(program.DatabaseFile(), statements); },
        [&] { RawPaperLoad(program.DatabaseFile(), statements); });
  }
}

// The user chooses an option of question 1 in the window; the raw side answers the same question.
void MeasurePaperAnswer(benchmark::State& state, PairedRuns& runs, std::string&) {
  ProgramFolder program(BankFile("x1"));
  const Paper paper = FirstRealPaper(program.DatabaseFile());
  program.ChooseRealPaper(paper.name, paper.folder);
  HeadlessRuntime runtime(program.Directory(), PROGRAM_RESOURCES, EndOnFault);
  runtime.AddScene([&](platform::Window& window) {
    RawDatabase raw(program.DatabaseFile());
    RawAnswer rawAnswer(raw, paper.name);
    Letters letters;
    for (auto _ : state) {
      runs.Run(
          state, [&] { runtime.Choose(window, OptionOf(1, letters.Next())); },
          [&] { rawAnswer.Answer("1", letters.Next()); });
    }
  });
  platform::Window::Load<PaperPracticeWindow>();
}

// The window's clearing of the morning half, through a connection and record set as the window
// holds them, against one UPDATE.
void MeasurePaperClearing(benchmark::State& state, PairedRuns& runs, std::string&) {
  ProgramFolder program(BankFile("x1"));
  const Paper paper = FirstRealPaper(program.DatabaseFile());
  platform::Connection connection;
  platform::RecordSet records;
  if (!connection.Open(program.DatabaseFile(), "")) state.SkipWithError("no database");
  records.Attach(connection);
  RawDatabase raw(program.DatabaseFile());
  RawClearing rawClearing(raw, paper.name, "\"biaoshi\" = '上午'");
  const Sql morning = Sql::SelectAll(paper.name).Where(names::kMark, names::kMorning);
  for (auto _ : state) {
    runs.Run(
        state, [&] { benchmark::DoNotOptimize(quorvane::ResetAnswers(records, morning)); },
        [&] { rawClearing.Clear(); }, [&] { rawClearing.AnswerAll(); });
  }
}

}  // namespace database_bench
