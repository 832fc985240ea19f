// Reading and writing a large schema, against a plain XML parse of the same file.
//
// The schema: 10,000 questions, 40,000 answers, 200 categories, 100 simple tests and 200
// embedded files of 50 MB in all. Every figure is printed as a ratio to the baseline
// (reading the file and parsing it with pugixml); the peak memory of a load is measured
// in a fresh process so that generating the schema does not count.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <pugixml.hpp>
#include <random>

#include "exam.h"

using namespace rizuzu;

namespace {

std::string gFile;

void Generate(const std::string& path) {
  TExam e;
  e.Reset();
  e.SetTitle("Benchmark schema");
  std::mt19937 rng(42);
  for (int c = 0; c < 200; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int q = 0; q < 10000; ++q) {
    TQuestion* question = e.Questions()->Add();
    question->SetCategoryID(q % 200);
    question->SetText({"Question " + std::to_string(q) +
                       ": which of the following statements about the subject is true?"});
    question->SetGrade({"Because the textbook says so in chapter " + std::to_string(q % 40) + "."});
    question->SetQuestionType(static_cast<TQuestionType>(q % 5));
    question->SetDisplayID(std::to_string(q + 1));
    for (int a = 0; a < 4; ++a) {
      TAnswer* answer = e.Answers()->Add();
      answer->SetQuestionID(question->ID());
      answer->SetText({"Answer " + std::to_string(a) + " of question " + std::to_string(q)});
      answer->SetCost(a == 0 ? 1 : 0);
    }
  }
  for (int t = 0; t < 100; ++t) {
    TSimpleTest* test = e.SimpleTests()->Add();
    test->SetText("Test " + std::to_string(t));
    for (int q = 0; q < 50; ++q) test->Questions()->Add()->SetQuestionID((t * 50 + q) % 10000);
  }
  std::string bytes(250000, '\0');
  for (int b = 0; b < 200; ++b) {
    for (auto& ch : bytes) ch = static_cast<char>(rng());
    TBinaryData* item = e.BinariesData()->Add();
    item->SetText("picture" + std::to_string(b) + ".jpg");
    item->SetData(TExam::EncodeStream(bytes));
  }
  e.SaveToFile(path, "");
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::filesystem::file_size(path), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

void BM_Baseline(benchmark::State& state) {
  for (auto _ : state) {
    std::string bytes = ReadAll(gFile);
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer_inplace(bytes.data(), bytes.size()));
  }
}

void BM_LoadFromFile(benchmark::State& state) {
  for (auto _ : state) {
    TExam e;
    if (!e.LoadFromFile(gFile, "", false)) state.SkipWithError("load failed");
  }
}

void BM_SaveToFile(benchmark::State& state) {
  TExam e;
  e.LoadFromFile(gFile, "", false);
  const std::string out = gFile + ".saved";
  for (auto _ : state) e.SaveToFile(out, "");
  std::filesystem::remove(out);
}

void BM_LoadHeader(benchmark::State& state) {
  for (auto _ : state) {
    TExam e;
    if (!e.LoadHeader(gFile)) state.SkipWithError("header failed");
  }
}

class RatioReporter : public benchmark::ConsoleReporter {
public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      // Names carry the run's arguments ("LoadFromFile/min_time:2.000").
      const std::string name = r.benchmark_name();
      Times[name.substr(0, name.find('/'))] = r.GetAdjustedRealTime();
    }
  }
  std::map<std::string, double> Times;
};

// Runs in a fresh process: the peak resident memory of one load, in bytes.
long MeasureLoadMemory() {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    ::dup2(fds[1], 1);
    ::execl("/proc/self/exe", "bench_file", "--load-only", gFile.c_str(), nullptr);
    ::_exit(127);
  }
  ::close(fds[1]);
  char buf[64] = {};
  const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
  ::close(fds[0]);
  ::waitpid(pid, nullptr, 0);
  return n > 0 ? std::atol(buf) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--load-only") {
    TExam e;
    const bool ok = e.LoadFromFile(argv[2], "", false);
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::printf("%ld\n", ok ? usage.ru_maxrss * 1024L : -1L);
    return ok ? 0 : 1;
  }
  const std::string dir = std::filesystem::temp_directory_path() / ("rizuzu-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  gFile = dir + "/large.sch";
  std::cout << "Generating the schema..." << std::endl;
  Generate(gFile);
  const auto fileSize = std::filesystem::file_size(gFile);

  benchmark::RegisterBenchmark("Baseline (read + pugixml parse)", BM_Baseline)->Unit(benchmark::kMillisecond)->MinTime(2);
  benchmark::RegisterBenchmark("LoadFromFile", BM_LoadFromFile)->Unit(benchmark::kMillisecond)->MinTime(2);
  benchmark::RegisterBenchmark("SaveToFile", BM_SaveToFile)->Unit(benchmark::kMillisecond)->MinTime(2);
  benchmark::RegisterBenchmark("LoadHeader", BM_LoadHeader)->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  const long peak = MeasureLoadMemory();
  auto t = [&](const char* name) { return reporter.Times[name]; };
  const double base = t("Baseline (read + pugixml parse)");
  const double load = t("LoadFromFile");
  std::printf("\nfile size                       %.1f MB\n", fileSize / 1e6);
  std::printf("LoadFromFile / baseline         %.2f  (goal <= 1.5)\n", load / base);
  std::printf("SaveToFile / LoadFromFile       %.2f  (goal <= 2)\n", t("SaveToFile") / load);
  std::printf("LoadHeader / LoadFromFile       %.5f  (goal <= 0.02)\n", t("LoadHeader") / load);
  std::printf("peak memory of a load / size    %.2f  (goal <= 3; %.1f MB)\n",
              static_cast<double>(peak) / fileSize, peak / 1e6);
  std::filesystem::remove_all(dir);
  return 0;
}
