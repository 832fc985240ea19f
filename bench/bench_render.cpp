// One question page rendered in a schema of 10 questions and in one of 10,000 questions
// with 40,000 answers. Rendering must cost the same whatever the size of the schema:
// the ratios printed at the end are the time in the large schema over the time in the
// small one and should stay near 1 (limit 1.5).
//
// The last pairs let every third question of the bank share a help item, up to a bank
// of 100,000 questions: the help items of a page come from an index, so these stay
// near 1 as well.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>

#include "exam.h"
#include "resources.h"
#include "tempfile.h"

using namespace rizuzu;

namespace {

constexpr int AnswersPerQuestion = 4;

// Answers are added round by round, so those of one question lie far apart in Answers,
// as in a bank that grew over years. Every question text names one of its answers, as
// authors do for "none of these but d". Three help items list a few questions each
// (the rendered one among them), or with helpEverywhere every third question.
void Fill(TExam& e, int questions, bool helpEverywhere) {
  e.Reset();
  e.SetTitle("Item bank");
  for (int c = 0; c < 5; ++c) e.Categories()->Add()->SetText("Category " + std::to_string(c));
  for (int i = 0; i < questions; ++i) {
    TQuestion* q = e.Questions()->Add();
    q->SetCategoryID(i % 5);
    q->SetQuestionType(i % 2 ? TQuestionType::qtMulti : TQuestionType::qtSingle);
    q->SetDisplayID(std::to_string(i + 1));
    q->SetGrade({"Because."});
  }
  for (int round = 0; round < AnswersPerQuestion; ++round)
    for (const TQuestion* q : *e.Questions()) {
      TAnswer* a = e.Answers()->Add();
      a->SetQuestionID(q->ID());
      a->SetText({"Answer " + std::to_string(round)});
      a->SetCost(round == 0 ? 1 : 0);
    }
  for (TQuestion* q : *e.Questions()) {
    const TAnswer* last = e.Answers()->OfQuestion(q->ID()).back();
    q->SetText({"Question " + std::to_string(q->ID()) + ":",
                "<br>none of these but {ANSWER:ID=" + std::to_string(last->ID()) + "}?"});
  }
  for (int h = 0; h < 3; ++h) {
    THelpItem* item = e.HelpItems()->Add();
    item->SetTitle("Help " + std::to_string(h));
    item->SetText({"Read the question twice."});
    for (int i = h; i < questions; i += 3)
      if (helpEverywhere || i < 12 || i == questions / 2)
        item->Questions()->Add()->SetQuestionID(i);
  }
  e.MetaVariables()->Add()->SetText("<meta name=\"generator\" content=\"{TITLE}\">");
}

// Like the examiner: host tags in every row, a letter for each answer reference.
void ExaminerTags(TExam* e, const std::string& tag, std::string& value) {
  if (tag == "{ANSWER:ID=%d}")
    value = "d";
  else if (tag == "[%ANSWER_VALUE%]" && e->CurrentAnswer && e->CurrentAnswer->Cost())
    value = "checked";
}

// The page written to its file, as the examiner does for every question.
void BM_RenderQuestion(benchmark::State& state) {
  TExam exam;
  const int questions = static_cast<int>(state.range(0));
  Fill(exam, questions, false);
  exam.OnTag = ExaminerTags;
  TQuestion* question = exam.Questions()->Items(questions / 2);
  const std::string target = TempHtmlFileName();
  for (auto _ : state) benchmark::DoNotOptimize(exam.RenderQuestion(question, target));
  ::unlink(target.c_str());
}
BENCHMARK(BM_RenderQuestion)->Arg(10)->Arg(10000)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same page without the file: the substitution alone, steadier on a busy machine.
void BM_SubstituteQuestion(benchmark::State& state) {
  TExam exam;
  const int questions = static_cast<int>(state.range(0));
  Fill(exam, questions, state.range(1) != 0);
  exam.OnTag = ExaminerTags;
  const std::string page = LoadHtmlResource("QUESTION_TYPE1.HTML");
  exam.CurrentQuestion = exam.Questions()->Items(questions / 2);
  for (auto _ : state) benchmark::DoNotOptimize(exam.ReplaceTags(page));
  exam.CurrentQuestion = nullptr;
}
BENCHMARK(BM_SubstituteQuestion)
    ->Args({10, 0})
    ->Args({10000, 0})
    ->Args({10, 1})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

// Keeps the best processor time of every run so that main can print the ratios; the
// wall time of writing a file swings with the machine's load.
class TRatioReporter : public benchmark::ConsoleReporter {
public:
  TRatioReporter() : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      const std::string name = r.run_name.function_name + "/" + r.run_name.args;
      auto [it, fresh] = FTimes.emplace(name, r.GetAdjustedCPUTime());
      if (!fresh && r.GetAdjustedCPUTime() < it->second) it->second = r.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void PrintRatio(const char* what, const std::string& small, const std::string& large,
                  const char* limit) const {
    const double s = Time(small), l = Time(large);
    if (s > 0 && l > 0)
      std::printf("%s: %.1f us / %.1f us, ratio %.2f (%s)\n", what, l, s, l / s, limit);
  }

private:
  double Time(const std::string& name) const {
    auto it = FTimes.find(name);
    return it == FTimes.end() ? 0 : it->second;
  }
  std::map<std::string, double> FTimes;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  TRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  reporter.PrintRatio("Question page to file, 10000/10 questions", "BM_RenderQuestion/10",
                      "BM_RenderQuestion/10000", "limit 1.5");
  reporter.PrintRatio("Question page substituted, 10000/10 questions", "BM_SubstituteQuestion/10/0",
                      "BM_SubstituteQuestion/10000/0", "limit 1.5");
  reporter.PrintRatio("Same, help item on every third question, 10000/10",
                      "BM_SubstituteQuestion/10/1", "BM_SubstituteQuestion/10000/1", "limit 1.5");
  reporter.PrintRatio("Same, help item on every third question, 100000/10",
                      "BM_SubstituteQuestion/10/1", "BM_SubstituteQuestion/100000/1", "limit 1.5");
  return 0;
}
