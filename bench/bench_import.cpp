// The text import of the authoring program's plug-in: a bank of 10,000 questions
// against one of 1,000 (the import is linear: goal 10k/1k <= 11), and each against the
// fastest plain way to get the same file in and split into trimmed lines, which every
// import has to do anyway. Measures alternate round after round in one process and
// the ratio of every round is kept (min and median printed), so one busy moment on a
// shared machine does not decide a figure. The first import in a fresh process (what
// an author meets) is measured apart, in a new process each round.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "importtext.h"
#include "safefile.h"

using namespace rizuzu;
using namespace rizuzu::impex;

namespace {

constexpr int kRounds = 9;

std::string Bank(int questions) {
  std::string text;
  for (int q = 1; q <= questions; ++q) {
    text += std::to_string(q) + ". Which of the following statements about topic " +
            std::to_string(q % 97) + " is true?\nRead all answers first.\n\n";
    for (char letter = 'A'; letter <= 'D'; ++letter)
      text += std::string(1, letter) + ". Statement " + letter + " about the subject, line one\n";
    text += "\nAnswer: A, C\nA and C are right; {B} is a common mistake, and so is {D}.\n\n";
  }
  return text;
}

std::string Write(int questions) {
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("rizuzu-bench-import-" + std::to_string(::getpid()) + "-" +
                             std::to_string(questions) + ".txt"))
                               .string();
  std::ofstream(path, std::ios::binary) << Bank(questions);
  return path;
}

void Import(const std::string& file) {
  TExam exam;
  TImportProgress quiet;
  const TTextImportResult result = ImportTextFile(exam, file, tioAll, -1, quiet);
  benchmark::DoNotOptimize(result.Questions);
}

// Read, split at line ends and trim: the least any text import does.
void Baseline(const std::string& file) {
  std::string bytes;
  ReadRegularFile(file, MaxTextImportSize, bytes);
  std::vector<std::string_view> lines;
  std::string_view rest = bytes;
  while (!rest.empty()) {
    const std::size_t end = rest.find_first_of("\r\n");
    std::string_view line = rest.substr(0, end);
    while (!line.empty() && static_cast<unsigned char>(line.front()) <= ' ') line.remove_prefix(1);
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= ' ') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + (rest.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  benchmark::DoNotOptimize(lines.data());
}

double Seconds(void (*work)(const std::string&), const std::string& file) {
  const auto start = std::chrono::steady_clock::now();
  work(file);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The time of one import in a process that has done nothing else.
double FirstImport(const std::string& file) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const double s = Seconds(Import, file);
    if (::write(pipefd[1], &s, sizeof s) != sizeof s) _exit(1);
    _exit(0);
  }
  double s = 0;
  if (::read(pipefd[0], &s, sizeof s) != sizeof s) s = 0;
  ::close(pipefd[0]);
  ::close(pipefd[1]);
  ::waitpid(pid, nullptr, 0);
  return s;
}

struct TSpread {
  double Min, Median;
};

TSpread Spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2};
}

void Print(const char* what, const std::vector<double>& values, const char* unit, const char* goal) {
  const TSpread s = Spread(values);
  std::printf("  %-44s min %9.4f  median %9.4f %s  %s\n", what, s.Min, s.Median, unit, goal);
}

std::string gSmall, gLarge;

void BM_Import1k(benchmark::State& state) {
  for (auto _ : state) Import(gSmall);
}
void BM_Import10k(benchmark::State& state) {
  for (auto _ : state) Import(gLarge);
}
void BM_Baseline10k(benchmark::State& state) {
  for (auto _ : state) Baseline(gLarge);
}
BENCHMARK(BM_Import1k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import10k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  gSmall = Write(1000);
  gLarge = Write(10000);
  // Fresh processes first, forked while this one is still small: after a fork every
  // page is shared with the child until written, so a grown parent would make the
  // child pay for pages it never uses, and the parent for the child's.
  std::vector<double> first, firstScale;
  for (int round = 0; round < kRounds; ++round) {
    const double fl = FirstImport(gLarge), fs = FirstImport(gSmall);
    first.push_back(fl * 1e3);
    firstScale.push_back(fl / fs);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  std::vector<double> small, large, baseSmall, baseLarge, scale, overSmall, overLarge;
  for (int round = 0; round < kRounds; ++round) {
    // Ten small imports against one large one, so both take about as long.
    double s = 0;
    for (int i = 0; i < 10; ++i) s += Seconds(Import, gSmall);
    s /= 10;
    double bs = 0;
    for (int i = 0; i < 10; ++i) bs += Seconds(Baseline, gSmall);
    bs /= 10;
    const double l = Seconds(Import, gLarge), bl = Seconds(Baseline, gLarge);
    small.push_back(s * 1e3);
    large.push_back(l * 1e3);
    baseSmall.push_back(bs * 1e3);
    baseLarge.push_back(bl * 1e3);
    scale.push_back(l / s);
    overSmall.push_back(s / bs);
    overLarge.push_back(l / bl);
  }

  std::printf("\nText import, %d rounds:\n", kRounds);
  Print("import 1,000 questions", small, "ms", "");
  Print("import 10,000 questions", large, "ms", "");
  Print("baseline 1,000 (read, split, trim)", baseSmall, "ms", "");
  Print("baseline 10,000 (read, split, trim)", baseLarge, "ms", "");
  Print("10k / 1k", scale, "x ", "goal <= 11");
  Print("import / baseline, 1k", overSmall, "x ", "");
  Print("import / baseline, 10k", overLarge, "x ", "");
  Print("first import of 10k in a fresh process", first, "ms", "");
  Print("first import 10k / 1k, fresh processes", firstScale, "x ", "goal <= 11");
  std::filesystem::remove(gSmall);
  std::filesystem::remove(gLarge);
  return 0;
}
