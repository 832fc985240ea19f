// Find and analysis over generated schemas of 1,000 and 10,000 questions (four answers
// each, markup of every kind), on real pages.
//
// Find: the find window's own search (Text view, a phrase found in a few hundred
// items) against the fastest plain way to the same matches: one script on a bare page
// that writes and reads every text of the schema at once, compared in C++. Each run
// alternates the two. The round trip per text that the window used to make is
// measured once, on the small schema, for comparison. Goal: the large schema costs at
// most 10 x the small one.
//
// Analysis: the analizer's Start against a bare page loading the same rendered pages
// one after another and reading their pictures. Goal: 10k / 1k at most 12 x. A page
// costs some 45 ms here, so the large run alone takes a quarter of an hour; its
// baseline runs only when RIZUZU_BENCH_FULL is set (the small one always has it).
//
// Printed per measure: the first run (in this fresh process), the min and the median.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QPushButton>
#include <QTreeWidget>
#include <unordered_set>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>

#include "exam.h"
#include "findsearch.h"
#include "formanalize.h"
#include "formfind.h"
#include "generatedschema.h"
#include "tempfile.h"
#include "webbrowser.h"

using namespace rizuzu;
using Clock = std::chrono::steady_clock;

namespace {

const QString Phrase = QStringLiteral("topic 42");

std::map<std::string, std::vector<double>> Samples;

double Seconds(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

TExam& Schema(int questions) {
  static std::map<int, std::unique_ptr<TExam>> schemas;
  auto& exam = schemas[questions];
  if (!exam) {
    exam = std::make_unique<TExam>();
    testing::FillGeneratedExam(*exam, questions, 50, "file:///nonexistent/missing.png");
  }
  return *exam;
}

QVariant RunScript(QWebEnginePage& page, const QString& script) {
  QVariant result;
  QEventLoop loop;
  page.runJavaScript(script, QWebEngineScript::ApplicationWorld, [&](const QVariant& value) {
    result = value;
    loop.quit();
  });
  loop.exec();
  return result;
}

bool Load(QWebEnginePage& page, const QUrl& url) {
  bool ok = false;
  QEventLoop loop;
  auto connection = QObject::connect(&page, &QWebEnginePage::loadFinished, &loop, [&](bool done) {
    ok = done;
    loop.quit();
  });
  page.load(url);
  loop.exec();
  QObject::disconnect(connection);
  return ok;
}

// ------------------------------------------------------------------ find

int FindWindow(TExam& exam) {
  TFFind find(nullptr, &exam);
  find.Interpreter()->WaitForDocument();
  find.findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(Phrase);
  find.Search();
  return find.findChild<QTreeWidget*>(QStringLiteral("lvResult"))->topLevelItemCount();
}

int FindBaseline(TExam& exam, QWebEnginePage& page) {
  const std::vector<TFindText> order = SearchOrder(exam, TFindScope{});
  QStringList texts;
  for (const TFindText& text : order) texts.append(text.Text);
  const QVariantList back = RunScript(page, TInnerReader::BatchScript(texts, TFindView::Text)).toList();
  const TPhrase phrase(Phrase, false);
  int found = 0;
  std::unordered_set<const void*> questions;
  for (qsizetype i = 0; i < back.size(); ++i) {
    if (!phrase.FoundIn(back[i].toString())) continue;
    if (order[i].Kind == fkQuestion && !questions.insert(order[i].Item).second) continue;
    ++found;
  }
  return found;
}

int FindOneByOne(TExam& exam) {
  TWebBrowser browser;
  browser.NavigateAndWait(QStringLiteral("about:blank"));
  const TPhrase phrase(Phrase, false);
  int found = 0;
  std::unordered_set<const void*> questions;
  for (const TFindText& text : SearchOrder(exam, TFindScope{})) {
    browser.SetBodyInnerHTML(text.Text);
    if (!phrase.FoundIn(browser.BodyInnerText())) continue;
    if (text.Kind == fkQuestion && !questions.insert(text.Item).second) continue;
    ++found;
  }
  return found;
}

void BM_Find(benchmark::State& state) {
  const int questions = static_cast<int>(state.range(0));
  TExam& exam = Schema(questions);
  QWebEnginePage page(QWebEngineProfile::defaultProfile());
  Load(page, QUrl(QStringLiteral("about:blank")));
  const std::string name = std::to_string(questions);
  int rows = 0, baseRows = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    rows = FindWindow(exam);
    const double window = Seconds(start);
    start = Clock::now();
    baseRows = FindBaseline(exam, page);
    const double base = Seconds(start);
    Samples["find window " + name].push_back(window);
    Samples["find baseline " + name].push_back(base);
    state.SetIterationTime(window);
  }
  if (rows != baseRows) state.SkipWithError("the window and the baseline found different rows");
  state.counters["rows"] = rows;
}
BENCHMARK(BM_Find)->Arg(1000)->Arg(10000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FindOneByOne(benchmark::State& state) {
  TExam& exam = Schema(static_cast<int>(state.range(0)));
  int rows = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    rows = FindOneByOne(exam);
    const double took = Seconds(start);
    Samples["find one by one " + std::to_string(state.range(0))].push_back(took);
    state.SetIterationTime(took);
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_FindOneByOne)->Arg(1000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// ------------------------------------------------------------------ analysis

void AnalizeWindow(TExam& exam) {
  TFAnalize analize(nullptr, &exam);
  analize.Start();
}

void AnalizeBaseline(TExam& exam, QWebEnginePage& page) {
  const std::string file = TempHtmlFileName();
  const QUrl url = QUrl::fromLocalFile(QString::fromStdString(file));
  const QString images = QStringLiteral(
      "Array.prototype.map.call(document.images, function (i) {"
      " return [i.src, i.complete && i.naturalWidth > 0]; })");
  for (TQuestion* question : *exam.Questions()) {
    exam.RenderQuestion(question, file);
    Load(page, url);
    RunScript(page, images);
    exam.RenderGrade(question, file);
    Load(page, url);
    RunScript(page, images);
  }
  std::remove(file.c_str());
}

void BM_Analize(benchmark::State& state) {
  const int questions = static_cast<int>(state.range(0));
  TExam& exam = Schema(questions);
  QWebEnginePage page(QWebEngineProfile::defaultProfile());
  TWebBrowser::InstallSchemeHandlers(page.profile());
  const std::string name = std::to_string(questions);
  for (auto _ : state) {
    auto start = Clock::now();
    AnalizeWindow(exam);
    const double window = Seconds(start);
    Samples["analize window " + name].push_back(window);
    if (questions <= 1000 || qEnvironmentVariableIsSet("RIZUZU_BENCH_FULL")) {
      start = Clock::now();
      AnalizeBaseline(exam, page);
      Samples["analize baseline " + name].push_back(Seconds(start));
    }
    state.SetIterationTime(window);
  }
}
BENCHMARK(BM_Analize)->Arg(1000)->Arg(10000)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TWebBrowser::RegisterSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-28s %10s %10s %10s  (seconds)\n", "measure", "first", "min", "median");
  for (const auto& [what, values] : Samples)
    std::printf("%-28s %10.3f %10.3f %10.3f\n", what.c_str(), values.front(),
                *std::min_element(values.begin(), values.end()), Median(values));
  auto ratio = [](const std::string& large, const std::string& small, double limit) {
    if (!Samples.count(large) || !Samples.count(small)) return;
    const double r = Median(Samples[large]) / Median(Samples[small]);
    std::printf("%s / %s: %.2f x (goal at most %.0f x)\n", large.c_str(), small.c_str(), r, limit);
  };
  ratio("find window 10000", "find window 1000", 10);
  ratio("analize window 10000", "analize window 1000", 12);
  return 0;
}
