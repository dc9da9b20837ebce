/*
 * Runs the question-bank generator named by MAKE_QUESTION_BANK as a shell command and captures its
 * merged stdout and stderr with its exit status. BuildBank puts together the --content, --out and
 * optional --fresh-database arguments for RunGenerator. The remaining helpers return the content
 * folders set by QUESTION_BANK_FIXTURE and QUESTION_BANK_CONTENT, and the database path inside a
 * program folder.
 */
#include "bank_harness.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace bank_test {

namespace {

// Single quotes make any path one shell word; a quote inside is closed, escaped and reopened.
std::string ShellWord(const std::string& text) {
  std::string word = "'";
  // For example, it's becomes 'it'\''s', which the shell reads back as one word.
  for (char c : text) word += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return word + "'";
}

}  // namespace

GeneratorRun RunGenerator(const std::vector<std::string>& arguments) {
  std::string command = ShellWord(MAKE_QUESTION_BANK);
  for (const std::string& argument : arguments) command += " " + ShellWord(argument);
  GeneratorRun run;
  // The redirection is left unquoted so the shell applies it, which puts stderr into the same pipe
  // as stdout.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  // If popen fails, the run keeps exitCode -1 and empty output.
  if (pipe == nullptr) return run;
  std::array<char, 4096> buffer;
  size_t read = 0;
  // Reads until fread returns 0, and appends only the bytes actually read because the buffer has
  // no terminator.
  while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.output.append(buffer.data(), read);
  const int status = pclose(pipe);
  // A process ended by a signal reports -1, the same value as a run that never started.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

GeneratorRun BuildBank(const fs::path& content, const fs::path& out, bool fresh) {
  std::vector<std::string> arguments = {"--content", content.string(), "--out", out.string()};
  if (fresh) arguments.push_back("--fresh-database");
  return RunGenerator(arguments);
}

fs::path FixtureContent() { return QUESTION_BANK_FIXTURE; }
fs::path ShippedContent() { return QUESTION_BANK_CONTENT; }
fs::path DatabaseOf(const fs::path& programDir) { return programDir / "数据库" / "data.mdb"; }

}  // namespace bank_test
