// The examples of the pxstool manual, run as printed: each command of a console block
// runs in a folder that holds the sample schema and the files the manual shows, and
// prints what the manual says it prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "tool_run.h"

namespace pxstool::test {
namespace {

struct TExample {
  std::vector<std::string> Args;  // after "pxstool"
  std::string Output;             // stdout and stderr as the manual shows them
};

struct TManual {
  std::vector<std::pair<std::string, std::string>> Files;  // name, contents
  std::vector<TExample> Examples;
};

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A file is a block (json, csv ...) right after a line that names it: "`name`:" or
// "where `name` is:".
TManual ReadManual(const std::string& text, const std::string& section) {
  TManual manual;
  std::istringstream in(text);
  std::string line, previous, named, fence;
  std::string block;
  bool inside = false, inSection = false;
  while (std::getline(in, line)) {
    if (!inside && line.rfind("## ", 0) == 0) inSection = line == "## " + section;
    if (!inSection) continue;
    if (!inside && line.rfind("```", 0) == 0) {
      inside = true;
      fence = line.substr(3);
      block.clear();
      named.clear();
      const std::size_t open = previous.find('`'), close = previous.rfind('`');
      if (open != std::string::npos && close > open && previous.back() == ':')
        named = previous.substr(open + 1, close - open - 1);
      continue;
    }
    if (inside && line == "```") {
      inside = false;
      if (fence != "console" && !named.empty()) manual.Files.emplace_back(named, block);
      if (fence == "console") {
        std::istringstream lines(block);
        for (std::string l; std::getline(lines, l);) {
          if (l.rfind("$ pxstool ", 0) == 0) {
            std::vector<std::string> words = Words(l.substr(2));
            manual.Examples.push_back({{words.begin() + 1, words.end()}, ""});
          } else if (!manual.Examples.empty()) {
            manual.Examples.back().Output += l + "\n";
          }
        }
      }
      previous.clear();
      continue;
    }
    if (inside)
      block += line + "\n";
    else if (!line.empty())
      previous = line;
  }
  return manual;
}

class Manual : public ::testing::TestWithParam<const char*> {};

TEST_P(Manual, ExamplesPrintWhatTheManualShows) {
  const std::string section = GetParam();
  const TManual manual = ReadManual(ReadFile(MANUAL_PATH), section);
  ASSERT_FALSE(manual.Examples.empty()) << "no example in the " << section << " section";

  TTempDir dir;
  std::filesystem::copy_file(SAMPLE_DIR "/sample.sch", dir / "sample.sch");
  for (const auto& [name, contents] : manual.Files) WriteFile(dir / name, contents);
  // The examples name their files as a user in that folder does.
  const std::filesystem::path home = std::filesystem::current_path();
  std::filesystem::current_path(dir.Path());
  for (const TExample& example : manual.Examples) {
    std::string line = "pxstool";
    for (const std::string& a : example.Args) line += " " + a;
    SCOPED_TRACE(line);
    const TRun run = RunTool(example.Args, dir.Path());
    // CSV output ends its lines with CR LF; the manual shows them as plain lines.
    std::string out = run.Out;
    for (std::size_t at; (at = out.find("\r\n")) != std::string::npos;) out.erase(at, 1);
    EXPECT_EQ(out + run.Err, example.Output);
  }
  std::filesystem::current_path(home);
}

INSTANTIATE_TEST_SUITE_P(Sections, Manual,
                         ::testing::Values("render", "check", "grade", "import and export",
                                           "item-stats", "import-text"));

}  // namespace
}  // namespace pxstool::test
