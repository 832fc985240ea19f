// The authoring program's new passes over a bank of 100,000 questions (four answers
// each; one question in fifty shows a picture from the author's disk in its text, one
// in fifty is a point-on-picture question linked to a file):
//
// Outside links: the analizer's search for pictures that do not travel with the schema
// against the fastest plain way to find the same candidates, a lower-case search for
// "<img" through every text and a look at every picture value. Goal: at most 3 x.
//
// Live preview: rendering the memo of the question editor into its page in the large
// bank against the same page in an empty schema. The page must not grow with the
// bank: goal at most 2 x.
//
// Each round alternates a measure and its baseline; printed per measure: the first run
// (in this fresh process), the min and the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QFile>

#include "exam.h"
#include "func.h"
#include "schemapictures.h"
#include "tempfile.h"

using namespace rizuzu;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int Questions = 100000;
constexpr int Rounds = 7;

std::map<std::string, std::vector<double>> Samples;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

void Fill(TExam& e) {
  e.Reset();
  TCategory* category = e.Categories()->Add();
  category->SetText("Bank");
  for (int i = 0; i < Questions; ++i) {
    TQuestion* q = e.Questions()->Add();
    q->SetCategoryID(category->ID());
    std::string text = "<p>Question <b>" + std::to_string(i) + "</b> of the bank, with some words.</p>";
    if (i % 50 == 7) text += "<img src=\"/home/t/pictures/p" + std::to_string(i) + ".jpg\">";
    q->SetText({text});
    q->SetGrade({"<p>Because of the rule in chapter " + std::to_string(i % 40) + ".</p>"});
    if (i % 50 == 49) {
      q->SetQuestionType(TQuestionType::qtPointOnPicture);
      q->SetValue("/home/t/pictures/map" + std::to_string(i) + ".jpg");
    }
  }
  for (int round = 0; round < 4; ++round)
    for (const TQuestion* q : *e.Questions()) {
      TAnswer* a = e.Answers()->Add();
      a->SetQuestionID(q->ID());
      a->SetText({"Answer " + std::to_string(round)});
    }
}

TExam& Bank() {
  static TExam bank;
  static bool filled = false;
  if (!filled) {
    Fill(bank);
    filled = true;
  }
  return bank;
}

std::size_t PlainCandidates(TExam& e) {
  std::size_t found = 0;
  auto scan = [&found](const TStrings& lines) {
    for (const std::string& line : lines) found += LowerCase(line).find("<img") != std::string::npos;
  };
  for (const TQuestion* q : *e.Questions()) {
    scan(q->Text());
    scan(q->Grade());
    found += q->QuestionType() == TQuestionType::qtPointOnPicture && !q->Value().empty();
  }
  for (const TAnswer* a : *e.Answers()) scan(a->Text());
  return found;
}

void BM_OutsideLinks(benchmark::State& state) {
  TExam& bank = Bank();
  for (auto _ : state) {
    for (int round = 0; round < Rounds; ++round) {
      auto start = Clock::now();
      benchmark::DoNotOptimize(FindOutsideLinks(&bank).size());
      const double ours = Seconds(start);
      Samples["outside links 100000"].push_back(ours);
      start = Clock::now();
      benchmark::DoNotOptimize(PlainCandidates(bank));
      Samples["plain <img> scan 100000"].push_back(Seconds(start));
      state.SetIterationTime(ours);
    }
  }
}
BENCHMARK(BM_OutsideLinks)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_Preview(benchmark::State& state) {
  TExam& bank = Bank();
  TExam empty;
  empty.Reset();
  const std::string page = TempHtmlFileName();
  const TStrings memo = {"<p>Which <b>shape</b> is a square?</p>",
                         "<img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/shapes.jpg\">"};
  for (auto _ : state) {
    for (int round = 0; round < Rounds; ++round) {
      auto start = Clock::now();
      bank.RenderCustom(memo, page);
      const double ours = Seconds(start);
      Samples["preview page, bank"].push_back(ours);
      start = Clock::now();
      empty.RenderCustom(memo, page);
      Samples["preview page, empty schema"].push_back(Seconds(start));
      state.SetIterationTime(ours);
    }
  }
  QFile::remove(QString::fromStdString(page));
}
BENCHMARK(BM_Preview)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-28s %10s %10s %10s  (milliseconds)\n", "measure", "first", "min", "median");
  for (const auto& [what, values] : Samples)
    std::printf("%-28s %10.3f %10.3f %10.3f\n", what.c_str(), values.front() * 1000,
                *std::min_element(values.begin(), values.end()) * 1000, Median(values) * 1000);
  auto ratio = [](const std::string& ours, const std::string& base, double limit) {
    if (!Samples.count(ours) || !Samples.count(base)) return;
    std::printf("%s / %s: %.2f x (goal at most %.0f x)\n", ours.c_str(), base.c_str(),
                Median(Samples[ours]) / Median(Samples[base]), limit);
  };
  ratio("outside links 100000", "plain <img> scan 100000", 3);
  ratio("preview page, bank", "preview page, empty schema", 2);
  return 0;
}
