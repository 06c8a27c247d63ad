/*
 * Tests that `readProgramOptions` turns one argument list into a single answer (start, help,
 * version or a usage error), together with a database path and the print-window flag. It also
 * tests that `answerProgramOptions` writes that answer to the streams it is given and returns the
 * exit status. The helper `written` rewinds a temporary file and reads it back, so each test can
 * check the start of what was printed. Under POSIX, writing to /dev/full checks that a failed
 * write is reported.
 */
#include "editor/program_options.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace zelbor::editor {
namespace {

using Answer = ProgramOptions::Answer;

// "--" ends the options, so "-a.bag" is a path, and a lone "-" is a path too. Help or version wins
// over paths, and the first of two such options wins. An unknown option met first gives Usage even
// when --help follows it.
TEST(ProgramOptions, OneCommandLineForEveryFrontEnd) {
  const struct {
    std::vector<std::string> arguments;
    Answer answer;
    std::string databasePath;
    bool printWindow;
    std::string usageError;
  } cases[] = {
      {{}, Answer::Start, "", false, ""},
      {{"/home/a/TeamAndPlayerInfo.bag"},
       Answer::Start,
       "/home/a/TeamAndPlayerInfo.bag",
       false,
       ""},
      {{"caf\xE9.bag"}, Answer::Start, "caf\xE9.bag", false, ""},
      {{"--print-window", "a.bag"}, Answer::Start, "a.bag", true, ""},
      {{"--", "-a.bag"}, Answer::Start, "-a.bag", false, ""},
      {{"-"}, Answer::Start, "-", false, ""},
      {{"--help"}, Answer::Help, "", false, ""},
      {{"a.bag", "-h"}, Answer::Help, "", false, ""},
      {{"-?"}, Answer::Help, "", false, ""},
      {{"-v"}, Answer::Version, "", false, ""},
      {{"--version", "a.bag", "b.bag"}, Answer::Version, "", false, ""},
      {{"--help", "--version"}, Answer::Help, "", false, ""},
      {{"a.bag", "b.bag"}, Answer::Usage, "", false, "Open one database at a time."},
      {{"--frobnicate"}, Answer::Usage, "", false, "Unknown option 'frobnicate'."},
      {{"-x", "--help"}, Answer::Usage, "", false, "Unknown option 'x'."},
  };
  for (const auto& c : cases) {
    const ProgramOptions options = readProgramOptions(c.arguments);
    // Failures are labelled by the first argument, or "(none)" for an empty list.
    const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
    EXPECT_EQ(options.answer, c.answer) << shown;
    EXPECT_EQ(options.databasePath, c.databasePath) << shown;
    EXPECT_EQ(options.printWindow, c.printWindow) << shown;
    EXPECT_EQ(options.usageError, c.usageError) << shown;
  }
}

std::string written(std::FILE* file) {
  // After writing, the position is at the end, so reading without the rewind would return nothing.
  std::rewind(file);
  std::string text;
  // `fgetc` returns an int so that EOF stays distinct from every byte value.
  for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
  return text;
}

TEST(ProgramOptions, AnswersOnTheStreamsWithItsExitStatus) {
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string out;
    std::string errBegins;
  } cases[] = {
      {{"--version"}, 0, "zelbor-editor ", ""},
      {{"a", "b"}, 2, "", "zelbor-editor: Open one database at a time.\n\nUsage: "},
  };
  for (const auto& c : cases) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    // --version must exit 0 and print on `out`. Two paths must exit 2 and put the message, a blank
    // line and the usage on `err`.
    EXPECT_EQ(answerProgramOptions(readProgramOptions(c.arguments), out, err), c.status);
    // Only the prefix is compared, so the printed version number is not pinned.
    EXPECT_TRUE(written(out).starts_with(c.out)) << written(out);
    EXPECT_TRUE(written(err).starts_with(c.errBegins)) << written(err);
    std::fclose(out);
    std::fclose(err);
  }
  EXPECT_TRUE(programOptionsText(readProgramOptions({"-h"}))
                  .starts_with("Usage: zelbor-editor [options] [DATABASE]\n"));
#ifndef _WIN32
  // Output that cannot be written is a failure, said on the error stream.
  std::FILE* full = std::fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  std::FILE* err = std::tmpfile();
  EXPECT_EQ(answerProgramOptions(readProgramOptions({"--version"}), full, err), 1);
  EXPECT_TRUE(written(err).starts_with("zelbor-editor: Cannot write the output: ")) << written(err);
  std::fclose(full);
  std::fclose(err);
#endif
}

}  // namespace
}  // namespace zelbor::editor
