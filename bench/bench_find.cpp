// Find and analysis over generated schemas of 1,000, 10,000 and 100,000 questions (four
// answers each, markup of every kind), on real pages.
//
// Find: the find window's own search (Text view, a phrase found in a few hundred items
// per 1,000 questions) against a plain substring search over the stored texts, and up
// to 10,000 questions against the former way, one script on a bare page that writes
// and reads every text at once. Goals: 10,000 under 1 s, 100,000 under 10 s.
//
// Analysis: the analizer's Start against the floor of any analysis, every page
// rendered and read back, and on 1,000 questions against a bare page loading the same
// pages one after another (some 45 ms a page: 10,000 only with RIZUZU_BENCH_FULL).
// Goal: 10,000 under 60 s.
//
// Printed per measure: the first run in this process, min, median and max; per pair
// the ratio of each round; then the first run of each large case in a fresh process.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <map>
#include <string>
#include <vector>

#include <QApplication>
#include <QComboBox>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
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
// Each round's measure over its baseline of the same round.
std::map<std::string, std::vector<double>> Ratios;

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

// The fastest plain way to the same kind of answer: the phrase looked for in the texts
// as they are stored, no markup read at all.
int FindPlain(TExam& exam) {
  const std::vector<TFindText> order = SearchOrder(exam, TFindScope{});
  const TPhrase phrase(Phrase, false);
  int found = 0;
  std::unordered_set<const void*> questions;
  for (const TFindText& text : order) {
    if (!phrase.FoundIn(text.Text)) continue;
    if (text.Kind == fkQuestion && !questions.insert(text.Item).second) continue;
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
  // The page baseline of 100,000 questions would be one script of 600,000 texts: it is
  // measured up to 10,000 only.
  const bool pageBaseline = questions <= 10000;
  for (auto _ : state) {
    auto start = Clock::now();
    rows = FindWindow(exam);
    const double window = Seconds(start);
    start = Clock::now();
    FindPlain(exam);
    const double plain = Seconds(start);
    Samples["find window " + name].push_back(window);
    Samples["find plain " + name].push_back(plain);
    Ratios["find window / plain " + name].push_back(window / plain);
    if (pageBaseline) {
      start = Clock::now();
      baseRows = FindBaseline(exam, page);
      const double base = Seconds(start);
      Samples["find page baseline " + name].push_back(base);
      Ratios["find window / page baseline " + name].push_back(window / base);
    }
    state.SetIterationTime(window);
  }
  if (pageBaseline && rows != baseRows) state.SkipWithError("the window and the baseline found different rows");
  state.counters["rows"] = rows;
}
BENCHMARK(BM_Find)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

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

// The floor of any analysis: every page rendered and read back from its file.
void AnalizeRenderOnly(TExam& exam) {
  const std::string file = TempHtmlFileName();
  auto read = [&file] {
    QFile page(QString::fromStdString(file));
    if (page.open(QIODevice::ReadOnly)) benchmark::DoNotOptimize(page.readAll());
  };
  for (TQuestion* question : *exam.Questions()) {
    exam.RenderQuestion(question, file);
    read();
    exam.RenderGrade(question, file);
    read();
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
    start = Clock::now();
    AnalizeRenderOnly(exam);
    const double render = Seconds(start);
    Samples["analize render only " + name].push_back(render);
    Ratios["analize window / render only " + name].push_back(window / render);
    if (questions <= 1000 || qEnvironmentVariableIsSet("RIZUZU_BENCH_FULL")) {
      start = Clock::now();
      AnalizeBaseline(exam, page);
      Samples["analize baseline " + name].push_back(Seconds(start));
    }
    state.SetIterationTime(window);
  }
}
BENCHMARK(BM_Analize)->Arg(1000)->Arg(10000)->Iterations(3)->UseManualTime()->Unit(benchmark::kSecond);

int Fresh(const std::string& what, int questions) {
  TExam& exam = Schema(questions);
  auto start = Clock::now();
  double window = 0, base = 0;
  if (what == "find") {
    FindWindow(exam);
    window = Seconds(start);
    start = Clock::now();
    FindPlain(exam);
    base = Seconds(start);
  } else {
    AnalizeWindow(exam);
    window = Seconds(start);
    start = Clock::now();
    AnalizeRenderOnly(exam);
    base = Seconds(start);
  }
  std::printf("  %s %d: window %.3f, %s %.3f, ratio %.2f\n", what.c_str(), questions, window,
              what == "find" ? "plain" : "render only", base, window / base);
  return 0;
}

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
  if (argc == 4 && std::string(argv[1]) == "--fresh") return Fresh(argv[2], std::atoi(argv[3]));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-36s %10s %10s %10s %10s  (seconds)\n", "measure", "first", "min", "median", "max");
  for (const auto& [what, values] : Samples)
    std::printf("%-36s %10.3f %10.3f %10.3f %10.3f\n", what.c_str(), values.front(),
                *std::min_element(values.begin(), values.end()), Median(values),
                *std::max_element(values.begin(), values.end()));
  std::printf("\n%-44s %8s %8s %8s  (ratio per round)\n", "ratio", "min", "median", "max");
  for (const auto& [what, values] : Ratios)
    std::printf("%-44s %8.2f %8.2f %8.2f\n", what.c_str(), *std::min_element(values.begin(), values.end()),
                Median(values), *std::max_element(values.begin(), values.end()));
  // The first run in a fresh process: the schema is made first, then one search or
  // analysis is timed with its baseline.
  std::printf("\nFirst run in a fresh process (seconds):\n");
  std::fflush(stdout);
  for (const auto& [what, questions] : {std::pair{"find", 10000}, std::pair{"find", 100000}, std::pair{"analize", 10000}}) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--fresh"), QString::fromLatin1(what), QString::number(questions)});
    child.waitForFinished(-1);
    std::printf("%s", child.readAllStandardOutput().constData());
  }
  auto ratio = [](const std::string& large, const std::string& small, double limit) {
    if (!Samples.count(large) || !Samples.count(small)) return;
    const double r = Median(Samples[large]) / Median(Samples[small]);
    std::printf("%s / %s: %.2f x (goal at most %.0f x)\n", large.c_str(), small.c_str(), r, limit);
  };
  ratio("find window 10000", "find window 1000", 10);
  ratio("find window 100000", "find window 10000", 10);
  ratio("analize window 10000", "analize window 1000", 12);
  return 0;
}
