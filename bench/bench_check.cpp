// CheckErrors on generated schemas of 1,000 and 10,000 questions. Validation must grow
// with the size of the schema, not with its square: the ratio printed at the end is
// the time for 10,000 questions over the time for 1,000 and should stay near 10.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "validation.h"

using namespace rizuzu;

namespace {

constexpr int AnswersPerQuestion = 4;

// A schema the size of a large item bank, with a sprinkling of faults so that the run
// writes messages as a real one does. Answers are added round by round, so those of
// one question lie far apart in Answers, as in a bank that grew over years.
void Fill(TExam& e, int questions) {
  e.Reset();
  const int categories = questions / 20;
  for (int c = 0; c < categories; ++c) {
    TCategory* cat = e.Categories()->Add();
    cat->SetText("Category " + std::to_string(c));
    cat->SetQuestions(c % 13 == 0 ? 30 : 10);
  }
  const TQuestionType kinds[] = {TQuestionType::qtSingle, TQuestionType::qtMulti,
                                 TQuestionType::qtText, TQuestionType::qtCaseSensitiveText};
  for (int i = 0; i < questions; ++i) {
    TQuestion* q = e.Questions()->Add();
    q->SetCategoryID(i % categories);
    q->SetQuestionType(i % 50 == 49 ? TQuestionType::qtPointOnPicture : kinds[i % 4]);
    q->SetText({"Question text " + std::to_string(i)});
    if (i % 7 != 0) q->SetGrade({"Because."});
    q->SetDisplayID(std::to_string(i + 1) + ".");
    if (q->QuestionType() == TQuestionType::qtMulti) q->SetCountCurrentAnswers(i % 11 ? 2 : 3);
    if (q->QuestionType() == TQuestionType::qtPointOnPicture) {
      q->SetValue("/nonexistent/pictures/map.jpg");
      q->SetCountCurrentAnswers(AnswersPerQuestion);
    }
  }
  for (int round = 0; round < AnswersPerQuestion; ++round)
    for (const TQuestion* q : *e.Questions()) {
      TAnswer* a = e.Answers()->Add();
      a->SetQuestionID(q->ID());
      switch (q->QuestionType()) {
        case TQuestionType::qtSingle: a->SetCost(round == 0 ? 1 : 0); break;
        case TQuestionType::qtMulti: a->SetCost(round < 2 ? 1 : 0); break;
        case TQuestionType::qtText:
        case TQuestionType::qtCaseSensitiveText: a->SetCost(q->ID() % 9 ? 2 : round); break;
        case TQuestionType::qtPointOnPicture: break;
      }
      a->SetText({q->QuestionType() == TQuestionType::qtPointOnPicture
                      ? std::to_string(round * 10) + ".0:" + std::to_string(round * 10 + 9) + ".9"
                      : "Answer " + std::to_string(round)});
    }
  for (int t = 0; t < 5; ++t) {
    TSimpleTest* test = e.SimpleTests()->Add();
    test->SetText("Test " + std::to_string(t));
    for (int i = t; i < questions; i += 50) test->Questions()->Add()->SetQuestionID(i);
  }
}

void BM_CheckErrors(benchmark::State& state) {
  TExam exam;
  Fill(exam, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    TStrings errors, warnings;
    benchmark::DoNotOptimize(CheckErrors(&errors, &warnings, &exam));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CheckErrors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps the best time of every run so that main can print the ratio.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  TRatioReporter()
      : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      auto [it, fresh] = FTimes.emplace(r.benchmark_name(), r.GetAdjustedRealTime());
      if (!fresh && r.GetAdjustedRealTime() < it->second) it->second = r.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  double Time(const std::string& name) const {
    auto it = FTimes.find(name);
    return it == FTimes.end() ? 0 : it->second;
  }

private:
  std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const double small = reporter.Time("BM_CheckErrors/1000");
  const double large = reporter.Time("BM_CheckErrors/10000");
  if (small > 0 && large > 0)
    std::printf("CheckErrors 10000/1000 questions: ratio %.2f (limit 12)\n", large / small);
  return 0;
}
