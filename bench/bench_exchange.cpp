// Importing GIFT item banks: the import must stay linear, 10,000 questions within 11 times
// the time of 1,000, and close to the plainest code that reads the same file.
//
// The baseline is that plainest code: the file split into blocks at blank lines, each
// block split at its braces and its answers at "=" and "~", the texts copied into plain
// vectors of strings. The import does that and more (escapes, weights, categories, the
// model's items, the report), so the ratio shows what the model and the checks cost.
//
// What is timed is the reading into a fresh model (or into the baseline's vectors); the
// freeing of the result afterwards is left out of both, as the import's user keeps what
// was read (freeing 10,000 questions' worth of small blocks costs the allocator more per
// block than freeing 1,000, and says nothing of the import).
//
// In-process rounds count the thread's processor time; each measure alternates with its
// baseline, round after round, and min and median of the ratios are printed; the first import in a fresh process (what the authoring program's
// user meets, file read and schema copy included) is measured in child processes.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exam.h"
#include "exchange.h"
#include "gift.h"

using namespace rizuzu;

namespace {

constexpr int kRounds = 11;

// Single, multiple and short-answer questions with feedback, 50 to a category.
std::string MakeBank(int questions) {
  std::string text;
  for (int q = 0; q < questions; ++q) {
    if (q % 50 == 0) text += "$CATEGORY: Chapter " + std::to_string(q / 50) + "\n\n";
    text += "::Q" + std::to_string(q) + "::Question " + std::to_string(q) +
            ": which of the following statements about the subject is true? {\n";
    switch (q % 3) {
      case 0:
        text += "=The first statement#Right.\n~The second statement#Wrong.\n~The third\n~The fourth\n";
        break;
      case 1:
        text += "~%50%The first\n~%50%The second\n~%-100%The third\n~%-100%The fourth\n";
        break;
      default:
        text += "=answer " + std::to_string(q) + "\n=%50%answr " + std::to_string(q) + "\n";
    }
    text += "####Because the textbook says so in chapter " + std::to_string(q % 40) + ".\n}\n\n";
  }
  return text;
}

struct TPlainQuestion {
  std::string Title, Text;
  std::vector<std::string> Answers;
};

// The baseline: the same blocks, braces and answers found, with none of the rest.
std::vector<TPlainQuestion> PlainRead(std::string_view text) {
  std::vector<TPlainQuestion> out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find("\n\n", at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view block = text.substr(at, end - at);
    at = end + 2;
    const std::size_t open = block.find('{'), close = block.rfind('}');
    if (open == std::string_view::npos || close == std::string_view::npos) continue;
    TPlainQuestion q;
    std::size_t textAt = 0;
    if (block.substr(0, 2) == "::") {
      const std::size_t t = block.find("::", 2);
      q.Title = block.substr(2, t - 2);
      textAt = t + 2;
    }
    q.Text = block.substr(textAt, open - textAt);
    std::string_view answers = block.substr(open + 1, close - open - 1);
    std::size_t a = answers.find_first_of("=~");
    while (a != std::string_view::npos) {
      const std::size_t next = answers.find_first_of("=~", a + 1);
      q.Answers.emplace_back(answers.substr(a + 1, next == answers.npos ? answers.npos : next - a - 1));
      a = next;
    }
    out.push_back(std::move(q));
  }
  return out;
}

double Seconds(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The processor time of this thread: on a machine shared with other builds, time spent
// waiting for a processor would otherwise decide the ratios.
double CpuSeconds(const std::function<void()>& work) {
  timespec a{}, b{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &a);
  work();
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &b);
  return double(b.tv_sec - a.tv_sec) + double(b.tv_nsec - a.tv_nsec) / 1e9;
}

// The seconds of one import into a fresh model; the model goes after the clock stops.
double Import(const std::string& text) {
  auto e = std::make_unique<TExam>();
  e->Reset();
  exchange::TReport report;
  return CpuSeconds([&] {
    exchange::ImportGift(text, *e, report);
    benchmark::DoNotOptimize(report.Questions);
  });
}

double Plain(const std::string& text) {
  std::vector<TPlainQuestion> result;
  return CpuSeconds([&] {
    result = PlainRead(text);
    benchmark::DoNotOptimize(result.data());
  });
}

struct TSpread {
  double Min, Median;
};

TSpread Spread(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return {values.front(), n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2};
}

void Print(const char* what, const std::vector<double>& values, const char* goal) {
  const TSpread s = Spread(values);
  std::printf("  %-44s min %8.4f  median %8.4f  (%s)\n", what, s.Min, s.Median, goal);
}

// One import of the file in a fresh process, as the plug-in runs it: read, copy, import,
// take over. Prints the seconds.
int ChildMain(const std::string& mode, const std::string& file) {
  double s = 0;
  TExam e;
  e.Reset();
  std::vector<TPlainQuestion> plain;
  if (mode == "--first-import") {
    s = Seconds([&] {
      exchange::TReport report;
      exchange::ImportFile(exchange::TFormat::Gift, file, e, report);
    });
  } else {
    s = Seconds([&] {
      std::ifstream in(file, std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      plain = PlainRead(text);
    });
  }
  std::printf("%.6f\n", s);
  return 0;
}

double RunChild(const char* mode, const std::string& file) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], 1);
    ::execl("/proc/self/exe", "bench_exchange", mode, file.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[64] = {};
  std::size_t have = 0;
  for (ssize_t n; have < sizeof buf - 1 && (n = ::read(fds[0], buf + have, sizeof buf - 1 - have)) > 0;)
    have += static_cast<std::size_t>(n);
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  double s = -1;
  std::sscanf(buf, "%lf", &s);
  return s;
}

void BM_ImportGift(benchmark::State& state) {
  const std::string text = MakeBank(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(Import(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ImportGift)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlainRead(benchmark::State& state) {
  const std::string text = MakeBank(static_cast<int>(state.range(0)));
  for (auto _ : state) state.SetIterationTime(Plain(text));
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PlainRead)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]).rfind("--first-", 0) == 0) return ChildMain(argv[1], argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();

  const std::string small = MakeBank(1000), large = MakeBank(10000);
  std::printf("\nGIFT import, %zu and %zu bytes\n", small.size(), large.size());
  std::vector<double> scaling, ratioSmall, ratioLarge, baseScaling;
  for (int round = 0; round < kRounds; ++round) {
    // Alternating order, so that neither side always meets the warmer machine.
    double s, l, bs, bl;
    if (round % 2) {
      bs = Plain(small), bl = Plain(large), s = Import(small), l = Import(large);
    } else {
      s = Import(small), l = Import(large), bs = Plain(small), bl = Plain(large);
    }
    scaling.push_back(l / s);
    baseScaling.push_back(bl / bs);
    ratioSmall.push_back(s / bs);
    ratioLarge.push_back(l / bl);
  }
  Print("10,000 / 1,000 questions (import)", scaling, "goal <= 11");
  Print("10,000 / 1,000 questions (baseline)", baseScaling, "for comparison");
  Print("import / baseline, 1,000 questions", ratioSmall, "the model's share");
  Print("import / baseline, 10,000 questions", ratioLarge, "the model's share");

  const std::string file = (std::filesystem::temp_directory_path() / "bench_exchange.gift").string();
  std::ofstream(file, std::ios::binary) << large;
  std::vector<double> first, firstRatio;
  for (int round = 0; round < kRounds; ++round) {
    const double i = RunChild("--first-import", file), b = RunChild("--first-base", file);
    if (i <= 0 || b <= 0) continue;
    first.push_back(i * 1000);
    firstRatio.push_back(i / b);
  }
  std::filesystem::remove(file);
  if (!first.empty()) {
    Print("first import of 10,000 in a fresh process, ms", first, "read, copy, import, take over");
    Print("  the same / baseline in a fresh process", firstRatio, "the model's share");
  }
  return 0;
}
