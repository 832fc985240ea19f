// A page showing pictures from inside a schema, from inside a ZIP archive and from
// plain files, in the real browser: the time from the navigation to every picture
// loaded. Pictures of a schema or an archive reach the page as private files and a
// page's own file pictures pass a check first, so that no page can read their pixels;
// this measures what that costs against the fastest plain way to show the same
// pictures, each written into the page as a data: URL (no request at all).
//
// Each case: 40 small pictures (a question page rarely has more) plus one of
// 1,500 x 1,500 pixels of noise (about 7 MB of PNG), the hard case, all distinct.
// Each measure alternates with its baseline in one run; printed: the first run of this
// process, min and median (seconds).
#include <benchmark/benchmark.h>

#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "exam.h"
#include "webbrowser.h"

using namespace rizuzu;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int SmallPictures = 40;

std::map<std::string, std::vector<double>> Samples;

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer out(&bytes);
  out.open(QIODevice::WriteOnly);
  image.save(&out, "PNG");
  return bytes;
}

// The pictures, by name: small ones of distinct colours and the large noise.
const QList<QPair<QString, QByteArray>>& Pictures() {
  static const QList<QPair<QString, QByteArray>> pictures = [] {
    QList<QPair<QString, QByteArray>> list;
    for (int i = 0; i < SmallPictures; ++i) {
      QImage image(64, 48, QImage::Format_RGB32);
      image.fill(QColor::fromHsv(i * 9 % 360, 200, 200));
      list.append({QStringLiteral("small%1.png").arg(i), Png(image)});
    }
    QImage noise(1500, 1500, QImage::Format_RGB32);
    std::mt19937 random(7);
    for (int y = 0; y < noise.height(); ++y) {
      auto* line = reinterpret_cast<QRgb*>(noise.scanLine(y));
      for (int x = 0; x < noise.width(); ++x) line[x] = random() | 0xff000000u;
    }
    list.append({QStringLiteral("large.png"), Png(noise)});
    return list;
  }();
  return pictures;
}

QTemporaryDir& Folder() {
  static QTemporaryDir folder;
  return folder;
}

void WriteSources() {
  const QString dir = Folder().path();
  TExam schema;
  for (const auto& [name, bytes] : Pictures()) {
    TBinaryData* item = schema.BinariesData()->Add();
    item->SetText(name.toStdString());
    item->SetData(TExam::EncodeStream(bytes.toStdString()));
    QFile file(dir + "/" + name);
    if (file.open(QIODevice::WriteOnly)) file.write(bytes);
  }
  schema.SaveToFile((dir + "/pictures.sch").toStdString(), "");
  int error = 0;
  zip_t* archive = zip_open(QFile::encodeName(dir + "/pictures.zip").constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  for (const auto& [name, bytes] : Pictures())
    zip_file_add(archive, name.toUtf8().constData(),
                 zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0),
                 0);
  zip_close(archive);
}

// A new page file each time (a new address, as the examiner writes each question).
QString PageOf(const QString& source) {
  static int pages = 0;
  const QString dir = Folder().path();
  QString html = QStringLiteral(
      "<html><body><script>var left = %1; function done() { if (--left == 0) window.status = 'loaded'; }"
      "</script>").arg(Pictures().size());
  for (const auto& [name, bytes] : Pictures()) {
    QString src;
    if (source == "data")
      src = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytes.toBase64());
    else if (source == "file")
      src = name;
    else
      src = source + QStringLiteral("://") + dir + "/pictures." + source + "/" + name;
    html += QStringLiteral("<img width=\"32\" onload=\"done()\" onerror=\"done()\" src=\"%1\">").arg(src);
  }
  html += QStringLiteral("</body></html>");
  const QString path = dir + QStringLiteral("/page%1.html").arg(++pages);
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(html.toUtf8());
  return path;
}

TWebBrowser& Browser() {
  static TWebBrowser* browser = [] {
    auto* b = new TWebBrowser;
    b->resize(800, 600);
    b->show();
    return b;
  }();
  return *browser;
}

// Seconds from the navigation to every picture loaded (or failed: then it says so).
double Show(const QString& source) {
  const QString page = PageOf(source);
  TWebBrowser& browser = Browser();
  QEventLoop loop;
  bool loaded = false;
  auto connection = QObject::connect(&browser, &TWebBrowser::StatusTextChange, &loop,
                                     [&](const QString& text) {
                                       if (text == QLatin1String("loaded")) {
                                         loaded = true;
                                         loop.quit();
                                       }
                                     });
  QTimer::singleShot(60000, &loop, &QEventLoop::quit);
  const auto start = Clock::now();
  browser.Navigate(page);
  loop.exec();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  QObject::disconnect(connection);
  const int shown = browser.Evaluate(QStringLiteral(
      "Array.prototype.filter.call(document.images, function (i) { return i.naturalWidth > 0; }).length")).toInt();
  if (!loaded || shown != Pictures().size())
    std::fprintf(stderr, "%s: %d of %d pictures shown\n", qPrintable(source), shown,
                 static_cast<int>(Pictures().size()));
  return seconds;
}

void BM_Pictures(benchmark::State& state, const char* source) {
  for (auto _ : state) {
    const double measured = Show(QString::fromLatin1(source));
    const double baseline = Show(QStringLiteral("data"));
    Samples[std::string(source) + " pictures"].push_back(measured);
    Samples["data: baseline (with " + std::string(source) + ")"].push_back(baseline);
    state.SetIterationTime(measured);
  }
}
BENCHMARK_CAPTURE(BM_Pictures, sch, "sch")->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pictures, zip, "zip")->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Pictures, file, "file")->Iterations(9)->UseManualTime()->Unit(benchmark::kMillisecond);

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
  WriteSources();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  std::printf("\n%-36s %10s %10s %10s  (seconds)\n", "measure", "first", "min", "median");
  for (const auto& [what, values] : Samples)
    std::printf("%-36s %10.3f %10.3f %10.3f\n", what.c_str(), values.front(),
                *std::min_element(values.begin(), values.end()), Median(values));
  // The page goes before the profile it uses.
  delete &Browser();
  return 0;
}
