// pxsthumbnailer: the desktop's thumbnailer for schema files.
//   pxsthumbnailer [-s SIZE] INPUT OUTPUT
// INPUT is a path or a file: URI; OUTPUT gets a PNG whose longer side is SIZE pixels
// (128 unless given). The output appears complete or not at all.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <QUrl>

#include "thumbnail.h"

namespace {

// Thumbnail caches ask for 128, 256, 512 or 1024: anything beyond is refused rather
// than allocated.
constexpr int kMaxSize = 2048;

int Usage() {
  std::fprintf(stderr, "usage: pxsthumbnailer [-s SIZE] INPUT OUTPUT\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  int size = 128;
  QStringList files;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("-s") && i + 1 < arguments.size()) {
      bool ok = false;
      size = arguments[++i].toInt(&ok);
      if (!ok || size < 1 || size > kMaxSize) return Usage();
    } else {
      files << arguments[i];
    }
  }
  if (files.size() != 2) return Usage();

  QString input = files[0];
  if (input.startsWith(QLatin1String("file:"))) input = QUrl(input).toLocalFile();
  const QImage image = rizuzu::SchemaThumbnail(QFile::encodeName(input).toStdString(), size);

  QSaveFile output(files[1]);
  if (!output.open(QIODevice::WriteOnly) || !image.save(&output, "PNG") || !output.commit()) {
    std::fprintf(stderr, "pxsthumbnailer: cannot write %s: %s\n", qPrintable(files[1]),
                 qPrintable(output.errorString()));
    return 1;
  }
  return 0;
}
