// Item statistics of a large class: 1,000 candidates by 200 questions (200,000 rows,
// with a text response on every fourth question, the harder case for the wrong-answer
// counts), from CSV text to every figure, against reading the same rows alone, which
// any statistics must do first. Measures alternate round after round in one process
// (min and median of each printed, and of the ratio); the first run in a fresh process
// is measured apart, in a new process each round.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "itemstats.h"
#include "responsescsv.h"

using namespace itemstats;

namespace {

constexpr int kRounds = 9;

std::string Responses(int candidates, int questions) {
  std::mt19937 random(42);
  std::string text = "candidate,question,grade,max,response\n";
  for (int c = 0; c < candidates; ++c) {
    const double ability = std::uniform_real_distribution<double>(0, 1)(random);
    for (int q = 0; q < questions; ++q) {
      const bool right = std::uniform_real_distribution<double>(0, 1)(random) < ability;
      text += "candidate " + std::to_string(c) + ",Q" + std::to_string(q) + ',' +
              (right ? "1" : "0") + ",1";
      if (q % 4 == 0)
        text += right ? ",Paris" : ",\"wrong, answer " + std::to_string(random() % 7) + "\"";
      text += '\n';
    }
  }
  return text;
}

std::string gText;

void ReadOnly() {
  std::vector<TAttemptRecord> attempts;
  std::string error;
  ReadResponsesCsv(gText, attempts, &error);
  benchmark::DoNotOptimize(attempts.data());
}

void ReadAndAnalyse() {
  std::vector<TAttemptRecord> attempts;
  std::string error;
  ReadResponsesCsv(gText, attempts, &error);
  const TReport report = Analyse(attempts);
  benchmark::DoNotOptimize(report.Questions.data());
}

double Seconds(void (*work)()) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double InFreshProcess(void (*work)()) {
  int pipefd[2];
  if (::pipe(pipefd) != 0) return 0;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const double s = Seconds(work);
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

void Print(const char* what, std::vector<double> values, const char* unit) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  std::printf("  %-48s min %9.3f  median %9.3f  max %9.3f %s\n", what, values.front(), median,
              values.back(), unit);
}

void BM_ReadAndAnalyse(benchmark::State& state) {
  for (auto _ : state) ReadAndAnalyse();
}
void BM_ReadOnly(benchmark::State& state) {
  for (auto _ : state) ReadOnly();
}
BENCHMARK(BM_ReadAndAnalyse)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadOnly)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  gText = Responses(1000, 200);
  // Fresh processes first, forked while this one is still small.
  std::vector<double> first, firstBase;
  for (int round = 0; round < kRounds; ++round) {
    first.push_back(InFreshProcess(ReadAndAnalyse) * 1e3);
    firstBase.push_back(InFreshProcess(ReadOnly) * 1e3);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  std::vector<double> full, base, ratio;
  for (int round = 0; round < kRounds; ++round) {
    const double f = Seconds(ReadAndAnalyse), b = Seconds(ReadOnly);
    full.push_back(f * 1e3);
    base.push_back(b * 1e3);
    ratio.push_back(f / b);
  }
  std::printf("\nItem statistics, 1,000 candidates x 200 questions (%zu bytes of CSV), %d rounds:\n",
              gText.size(), kRounds);
  Print("read and analyse", full, "ms");
  Print("baseline: read the rows alone", base, "ms");
  Print("analyse + read / read", ratio, "x");
  Print("read and analyse, first in a fresh process", first, "ms");
  Print("read alone, first in a fresh process", firstBase, "ms");
  return 0;
}
