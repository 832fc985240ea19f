// pxstool in a shell: help and version on stdout, usage errors with a one-line hint,
// "--", "-" for standard input and output in pipes, checked writes and exit statuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "tool_run.h"

namespace pxstool::test {
namespace {

const std::string kSample = SAMPLE_DIR "/sample.sch";

std::size_t Lines(const std::string& text) {
  return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

// The command names as `pxstool --help` lists them, indented under "Commands:".
std::vector<std::string> ListedCommands(const std::string& help) {
  std::vector<std::string> names;
  std::istringstream in(help);
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (line == "Commands:") inside = true;
    else if (line.empty()) inside = false;
    else if (inside && line.rfind("  ", 0) == 0) names.push_back(line.substr(2, line.find(' ', 2) - 2));
  }
  return names;
}

class Cli : public ::testing::Test {
protected:
  // Commands name their files as a user in the test's folder does.
  void SetUp() override {
    std::filesystem::copy_file(kSample, Dir / "sample.sch");
    Home = std::filesystem::current_path();
    std::filesystem::current_path(Dir.Path());
  }
  void TearDown() override { std::filesystem::current_path(Home); }
  std::filesystem::path Home;
  TRun Run(const std::vector<std::string>& args) { return RunTool(args, Dir.Path()); }
  TRun Shell(const std::string& script) { return RunShell(script, Dir.Path()); }
  TTempDir Dir;
};

TEST_F(Cli, HelpAndVersionGoToStdout) {
  const TRun help = Run({"--help"});
  EXPECT_EQ(help.Status, 0);
  EXPECT_EQ(help.Err, "");
  const std::vector<std::string> commands = ListedCommands(help.Out);
  for (const char* name : {"info", "dump", "build", "render", "check", "grade", "import",
                           "export", "history", "import-text"})
    EXPECT_NE(std::find(commands.begin(), commands.end(), name), commands.end()) << name;
  EXPECT_EQ(Run({"-h"}).Out, help.Out);
  EXPECT_EQ(Run({"help"}).Out, help.Out);

  // Every listed command has its own help, three ways.
  for (const std::string& name : commands) {
    SCOPED_TRACE(name);
    const TRun own = Run({"help", name});
    EXPECT_EQ(own.Status, 0);
    EXPECT_EQ(own.Out.rfind("usage: pxstool " + name + " ", 0), 0u) << own.Out;
    EXPECT_GT(Lines(own.Out), 2u);
    EXPECT_EQ(Run({name, "--help"}).Out, own.Out);
    EXPECT_EQ(Run({name, "some.sch", "-h"}).Out, own.Out);
  }

  const TRun version = Run({"--version"});
  EXPECT_EQ(version.Status, 0);
  EXPECT_EQ(version.Out.rfind("pxstool (Rizuzu) ", 0), 0u) << version.Out;
  EXPECT_EQ(Lines(version.Out), 1u);
}

TEST_F(Cli, UsageErrorsGiveTheMessageAndOneLineOfUsage) {
  const std::vector<std::vector<std::string>> cases = {
      {}, {"bogus"}, {"help", "bogus"}, {"info"}, {"check", "a.sch", "b.sch"},
      {"dump", "--bogus", "a.sch"}, {"render", "sample.sch"}, {"import", "csv", "x", "-o", "y"},
  };
  for (const auto& args : cases) {
    std::string line;
    for (const std::string& a : args) line += a + " ";
    SCOPED_TRACE(line);
    const TRun run = Run(args);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err.rfind("pxstool: ", 0), 0u) << run.Err;
    EXPECT_EQ(Lines(run.Err), 2u) << run.Err;
    EXPECT_NE(run.Err.find("\nusage: pxstool "), std::string::npos) << run.Err;
  }
  // The hint is the command's own synopsis.
  EXPECT_EQ(Run({"check"}).Err,
            "pxstool: missing schema file\n"
            "usage: pxstool check FILE [--password P] (more: pxstool help check)\n");
}

TEST_F(Cli, DoubleDashEndsTheOptions) {
  std::filesystem::copy_file(kSample, Dir / "-odd.sch");
  const TRun plain = Run({"info", "sample.sch"});
  ASSERT_EQ(plain.Status, 0);
  EXPECT_EQ(Run({"info", "-odd.sch"}).Status, 2);  // an unknown option
  const TRun dashed = Run({"info", "--", "-odd.sch"});
  EXPECT_EQ(dashed.Status, 0) << dashed.Err;
  EXPECT_EQ(dashed.Out, plain.Out);
  // After "--" nothing is an option, not even a known one.
  const TRun after = Run({"dump", "--", "-odd.sch", "--with-data"});
  EXPECT_EQ(after.Status, 2);
  EXPECT_NE(after.Err.find("unexpected argument --with-data"), std::string::npos) << after.Err;
  EXPECT_EQ(Run({"render", "--page", "eula", "--", "-odd.sch"}).Status, 0);
  EXPECT_EQ(Run({"export", "-o", "odd.gift", "--", "gift", "-odd.sch"}).Status, 0);
}

// A schema travels through pipes both ways: dump, build it back, read its header.
TEST_F(Cli, DashIsStandardInputAndOutput) {
  const TRun info = Run({"info", "sample.sch"});
  const TRun round = Shell(
      "\"$PXSTOOL\" dump --with-data - < sample.sch | \"$PXSTOOL\" build - -o - |"
      " \"$PXSTOOL\" info -");
  EXPECT_EQ(round.Status, 0) << round.Err;
  EXPECT_EQ(round.Err, "");
  const std::string title = "Title: Geography basics\n";
  EXPECT_EQ(round.Out.substr(0, title.size()), title);

  // /dev/stdout is standard output too. A schema with findings (its picture links name
  // files beside it, which a schema on standard input has not: see the manual).
  WriteFile(Dir / "bank.json", R"({"title": "Capitals", "questions": [{"id": 1,
    "text": ["Capitals on the Danube?"], "question_type": "multi"}], "answers": [
    {"id": 1, "question_id": 1, "text": ["Vienna"], "cost": 1}]})");
  const TRun bank = Shell("\"$PXSTOOL\" build bank.json -o /dev/stdout | \"$PXSTOOL\" check -");
  EXPECT_EQ(bank.Status, 1);
  EXPECT_NE(bank.Out.find("\nTotal: Errors 3;"), std::string::npos) << bank.Out << bank.Err;
  // "-" takes the schema for every command that reads one.
  WriteFile(Dir / "none.json", R"({"answers": {}})");
  for (const auto& [piped, named] : std::vector<std::pair<std::string, std::string>>{
           {"info -", "info sample.sch"},
           {"dump - --with-data", "dump sample.sch --with-data"},
           {"render - --page eula", "render sample.sch --page eula"},
           {"history --schema - --csv --database none.sqlite",
            "history --schema sample.sch --csv --database none.sqlite"},
           {"grade - --simple 0 --answers none.json", "grade sample.sch --simple 0 --answers none.json"}}) {
    SCOPED_TRACE(piped);
    WriteFile(Dir / "none.sqlite", "");
    const TRun fromStdin = Shell("\"$PXSTOOL\" " + piped + " < sample.sch");
    const TRun direct = Shell("\"$PXSTOOL\" " + named);
    EXPECT_EQ(fromStdin.Status, 0) << fromStdin.Err;
    EXPECT_EQ(fromStdin.Out, direct.Out);
  }

  // A file written to standard output: the report moves to stderr.
  ASSERT_EQ(Run({"export", "gift", "sample.sch", "-o", "file.gift"}).Status, 0);
  const TRun gift = Shell("\"$PXSTOOL\" export gift - -o - < sample.sch");
  EXPECT_EQ(gift.Status, 0);
  EXPECT_EQ(gift.Out, ReadFile(Dir / "file.gift"));
  EXPECT_EQ(gift.Err.rfind("Exported 7 questions", 0), 0u) << gift.Err;
  // A package (read with seeks) through a pipe, and the answers from standard input.
  const TRun qti = Shell(
      "\"$PXSTOOL\" export qti sample.sch -o - | \"$PXSTOOL\" import qti - -o copy.sch >/dev/null"
      " && echo '{\"answers\": {\"2\": {\"text\": \"Paris\"}}}' |"
      " \"$PXSTOOL\" grade copy.sch --simple 1 --answers -");
  EXPECT_EQ(qti.Status, 0) << qti.Err;
  EXPECT_NE(qti.Out.find("\"test\": \"Quick check\""), std::string::npos) << qti.Out;
  // Text import from a pipe into a schema on standard output; the password from stdin.
  WriteFile(Dir / "bank.txt", "1. Largest planet?\n\nA. Jupiter\nB. Mars\n\nAnswer: A\n");
  const TRun text = Shell("\"$PXSTOOL\" import-text - -o - < bank.txt | \"$PXSTOOL\" info -");
  EXPECT_EQ(text.Status, 0) << text.Err;
  EXPECT_NE(text.Err.find("Successfully imported 1 question"), std::string::npos) << text.Err;
  const TRun locked = Shell(
      "\"$PXSTOOL\" build bank.json -o p.sch --password s3cret && "
      "echo s3cret | \"$PXSTOOL\" dump p.sch --password-file - > /dev/null");
  EXPECT_EQ(locked.Status, 0) << locked.Err;

  // Standard input is one stream: it cannot be both the schema and the answers.
  const TRun twice = Shell("\"$PXSTOOL\" grade - --simple 0 --answers - < sample.sch");
  EXPECT_EQ(twice.Status, 2);
  EXPECT_NE(twice.Err.find("standard input can be read only once"), std::string::npos);
  // Nothing of standard input's copies is left behind.
  const TRun refused = Shell("echo not a schema | \"$PXSTOOL\" info -");
  EXPECT_EQ(refused.Status, 1);
  EXPECT_EQ(refused.Err, "pxstool: standard input: not a schema file or damaged header\n");
}

TEST_F(Cli, FailedWritesToStandardOutputExitThree) {
  WriteFile(Dir / "none.json", R"({"answers": {}})");
  for (const char* command :
       {"info sample.sch", "check sample.sch", "dump sample.sch", "render sample.sch --page eula",
        "grade sample.sch --simple 0 --answers none.json", "export gift sample.sch -o -",
        "build s.json -o -", "history --schema sample.sch --csv --database empty.sqlite",
        "--help", "help check", "--version"}) {
    SCOPED_TRACE(command);
    WriteFile(Dir / "empty.sqlite", "");
    ASSERT_EQ(Shell("\"$PXSTOOL\" dump --with-data sample.sch > s.json").Status, 0);
    const TRun run = Shell(std::string("\"$PXSTOOL\" ") + command + " > /dev/full");
    EXPECT_EQ(run.Status, 3);
    EXPECT_EQ(run.Err, "pxstool: standard output: No space left on device\n");
  }
}

// 0 fine, 1 the file has problems, 2 usage, 3 the file cannot be read or written: each
// error one line of the same form.
TEST_F(Cli, ExitStatusesTellTheCasesApart) {
  WriteFile(Dir / "text.sch", "just text\n");
  WriteFile(Dir / "bad.json", R"({"questions": [{"id": 0, "text": ["Q"], "question_type": "multi"}],
                                  "answers": [{"id": 0, "question_id": 0, "text": ["A"], "cost": 1}]})");
  ASSERT_EQ(Run({"build", "bad.json", "-o", "bad.sch"}).Status, 0);
  std::filesystem::create_directory(Dir / "folder.sch");
  const struct {
    std::vector<std::string> Args;
    int Status;
    std::string Err;  // the one line on stderr
  } cases[] = {
      {{"check", "sample.sch"}, 0, ""},
      {{"check", "bad.sch"}, 1, ""},  // the findings go to stdout
      {{"check", "text.sch"}, 1, "pxstool: text.sch: not a schema file or damaged header\n"},
      {{"check", "missing.sch"}, 3, "pxstool: missing.sch: no such file\n"},
      {{"check", "folder.sch"}, 3, "pxstool: folder.sch: not a regular file\n"},
      {{"info", "missing.sch"}, 3, "pxstool: missing.sch: no such file\n"},
      {{"build", "missing.json", "-o", "x.sch"}, 3, "pxstool: missing.json: no such file\n"},
      {{"build", "bad.json", "-o", "no/such/folder/x.sch"}, 3,
       "pxstool: no/such/folder/x.sch: cannot create: No such file or directory\n"},
      {{"import", "gift", "missing.gift", "-o", "x.sch"}, 3, "pxstool: missing.gift: no such file\n"},
      {{"render", "sample.sch", "--page", "eula", "-o", "no/such/folder/x.html"}, 3,
       "pxstool: no/such/folder/x.html: cannot create: No such file or directory\n"},
      {{"import", "qti", "sample.sch", "-o", "x.sch"}, 1, "pxstool: sample.sch: The file is not a ZIP archive.\n"},
      {{"grade", "sample.sch", "--simple", "9", "--answers", "bad.json"}, 1,
       "pxstool: sample.sch: no simple test 9 (the schema has 2, numbered from 0)\n"},
      {{"grade", "sample.sch", "--simple", "0", "--answers", "missing.json"}, 3,
       "pxstool: missing.json: no such file\n"},
  };
  for (const auto& c : cases) {
    std::string line;
    for (const std::string& a : c.Args) line += a + " ";
    SCOPED_TRACE(line);
    const TRun run = Run(c.Args);
    EXPECT_EQ(run.Status, c.Status) << run.Err;
    EXPECT_EQ(run.Err, c.Err);
  }
  EXPECT_FALSE(std::filesystem::exists(Dir / "x.sch"));
}

}  // namespace
}  // namespace pxstool::test
