// Thumbnails of schemas: the picture that ImageFile names (JPEG, or a GIF's first
// frame) beside the schema, the default picture when that is unusable; without a named
// picture the schema's own icon, else the default picture; on files of every odd kind,
// without writing anything.
#include <sys/stat.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "exam.h"
#include "thumbnail.h"

using namespace rizuzu;

namespace {

// A 1x1 GIF of two frames, red then blue, from the same two-colour palette.
QByteArray TwoFrameGif() {
  QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00", 13);
  gif += QByteArray("\xFF\x00\x00\x00\x00\xFF", 6);
  const QByteArray frame("\x2C\x00\x00\x00\x00\x01\x00\x01\x00\x00", 10);
  gif += frame + QByteArray("\x02\x02\x44\x01\x00", 5);  // colour 0
  gif += frame + QByteArray("\x02\x02\x4C\x01\x00", 5);  // colour 1
  return gif + ';';
}

QByteArray Encoded(const QColor& colour, const char* format, QSize size = {40, 20}) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(colour);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// One image of an icon: what its directory says, and the bytes it points to.
struct TIconImage {
  int Width, Height;  // as the directory lists them
  QByteArray Data;
};

// The image data of a one-image icon file as Qt writes it.
QByteArray IconData(const QColor& colour, int side) {
  const QByteArray ico = Encoded(colour, "ICO", {side, side});
  auto little = [&ico](int at) {
    return quint32(quint8(ico[at])) | quint32(quint8(ico[at + 1])) << 8 |
           quint32(quint8(ico[at + 2])) << 16 | quint32(quint8(ico[at + 3])) << 24;
  };
  return ico.mid(little(18), little(14));
}

// An icon file of count entries, where entry i is images[min(i, images.size() - 1)]
// and entries share the bytes of their image.
QByteArray IconFile(const QList<TIconImage>& images, int count) {
  QByteArray file("\0\0\1\0", 4);
  file += char(count & 0xff);
  file += char(count >> 8);
  auto put = [&file](quint32 value, int length) {
    for (int i = 0; i < length; ++i) file += char(value >> (8 * i) & 0xff);
  };
  QList<quint32> offsets;
  quint32 at = 6 + 16 * count;
  for (const TIconImage& image : images) {
    offsets << at;
    at += image.Data.size();
  }
  for (int i = 0; i < count; ++i) {
    const int n = qMin<int>(i, images.size() - 1);
    const TIconImage& image = images[n];
    file += char(image.Width & 0xff);
    file += char(image.Height & 0xff);
    put(0, 2);   // colours, reserved
    put(1, 2);   // planes
    put(32, 2);  // bits
    put(image.Data.size(), 4);
    put(offsets[n], 4);
  }
  for (const TIconImage& image : images) file += image.Data;
  return file;
}

bool Near(QColor a, QColor b) {
  return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 &&
         qAbs(a.blue() - b.blue()) < 24;
}

}  // namespace

class TThumbnailTest : public QObject {
  Q_OBJECT
  QTemporaryDir FFolder;
  QImage FDefault;

  QString Path(const QString& name) const { return FFolder.filePath(name); }
  void Write(const QString& name, const QByteArray& bytes) const {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A schema with imageFile as its ImageFile and, when given, its own icon.
  QString Schema(const QString& name, const QString& imageFile, const QByteArray& icon = {}) {
    TExam exam;
    exam.SetTitle("thumbnail");
    exam.SetImageFile(imageFile.toStdString());
    if (!icon.isEmpty()) exam.SetIconData(TExam::EncodeStream(icon.toStdString()));
    exam.SaveToFile(Path(name).toStdString(), "");
    return Path(name);
  }

private slots:
  void initTestCase() {
    QVERIFY(FFolder.isValid());
    FDefault = DefaultThumbnail(128);
    QCOMPARE(FDefault.size(), QSize(128, 128));
    Write("picture.jpg", Encoded(Qt::green, "JPEG"));
    Write("anim.gif", TwoFrameGif());
    Write("picture.bmp", Encoded(Qt::green, "BMP"));
    Write("jpeg-named.gif", Encoded(Qt::green, "JPEG"));
    Write("broken.jpg", Encoded(Qt::green, "JPEG").left(40));
    QVERIFY(QDir(FFolder.path()).mkdir("pictures"));
    QVERIFY(QFile::copy(Path("picture.jpg"), Path("pictures/in-folder.jpg")));
    QVERIFY(QDir(FFolder.path()).mkdir("folder.jpg"));
    QCOMPARE(::mkfifo(Path("fifo.jpg").toLocal8Bit().constData(), 0600), 0);
  }

  void picture_data() {
    QTest::addColumn<QString>("imageFile");
    QTest::addColumn<QColor>("colour");  // invalid: the default picture
    QTest::newRow("JPEG beside") << "picture.jpg" << QColor(Qt::green);
    QTest::newRow("JPEG in a subfolder") << "pictures/in-folder.jpg" << QColor(Qt::green);
    QTest::newRow("JPEG by full path") << Path("picture.jpg") << QColor(Qt::green);
    QTest::newRow("JPEG by the folder's tag") << "{TEST_PATH}picture.jpg" << QColor(Qt::green);
    QTest::newRow("link into a schema") << "sch://{TEST_PATH}s.sch/picture.jpg" << QColor();
    QTest::newRow("GIF: first frame") << "anim.gif" << QColor(Qt::red);
    QTest::newRow("JPEG bytes, GIF name") << "jpeg-named.gif" << QColor(Qt::green);
    QTest::newRow("BMP") << "picture.bmp" << QColor();
    QTest::newRow("damaged JPEG") << "broken.jpg" << QColor();
    QTest::newRow("missing") << "nothing.jpg" << QColor();
    QTest::newRow("folder") << "folder.jpg" << QColor();
    QTest::newRow("FIFO") << "fifo.jpg" << QColor();
    QTest::newRow("none") << "" << QColor();
  }
  void picture() {
    QFETCH(QString, imageFile);
    QFETCH(QColor, colour);
    const QString schema = Schema("s.sch", imageFile);
    const QImage thumbnail = SchemaThumbnail(schema.toStdString(), 128);
    if (colour.isValid()) {
      // 40 x 20 pictures keep their shape; the 1 x 1 GIF becomes a square.
      QCOMPARE(qMax(thumbnail.width(), thumbnail.height()), 128);
      QVERIFY2(Near(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2), colour),
               qPrintable(thumbnail.pixelColor(thumbnail.width() / 2, thumbnail.height() / 2).name()));
    } else {
      QCOMPARE(thumbnail, FDefault);
    }
  }

  // Without a named picture the schema's own icon shows; a damaged one counts as none.
  // A named picture that cannot be shown gives the default picture, not the icon.
  void iconWhenNoPictureIsNamed() {
    const QByteArray magenta = Encoded(Qt::magenta, "ICO", {32, 32});
    const QImage icon = SchemaThumbnail(Schema("icon.sch", "", magenta).toStdString(), 256);
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(Near(icon.pixelColor(128, 128), Qt::magenta));
    const QImage damaged =
        SchemaThumbnail(Schema("damaged-icon.sch", "", "not an icon").toStdString(), 128);
    QCOMPARE(damaged, FDefault);
    for (const char* unusable : {"picture.bmp", "broken.jpg", "nothing.jpg", "fifo.jpg"})
      QCOMPARE(SchemaThumbnail(Schema("unusable.sch", unusable, magenta).toStdString(), 128),
               FDefault);
    const QImage both = SchemaThumbnail(Schema("both.sch", "picture.jpg", magenta).toStdString(), 64);
    QVERIFY(Near(both.pixelColor(32, 16), Qt::green));
  }

  // The icon's directory decides which image is the largest, and only that one is
  // decoded: an icon of 65,535 entries costs one decoding. A listed image that proves
  // damaged gives way to the next one.
  void iconImageChosenByItsDirectory_data() {
    QTest::addColumn<QByteArray>("icon");
    QTest::addColumn<QColor>("colour");
    const QByteArray green16 = IconData(Qt::green, 16), magenta32 = IconData(Qt::magenta, 32);
    QTest::newRow("65,535 entries, the largest last")
        << IconFile({{16, 16, green16}, {32, 32, magenta32}}, 65535) << QColor(Qt::magenta);
    QTest::newRow("65,535 entries, the largest first")
        << IconFile({{32, 32, magenta32}, {16, 16, green16}}, 65535) << QColor(Qt::magenta);
    // The directory lists the green image (a PNG, as icons may hold) as 16 x 16 although
    // it holds 48 x 48: the directory decides, the image is not decoded to find out.
    QTest::newRow("the directory, not the decoded size")
        << IconFile({{16, 16, Encoded(Qt::green, "PNG", {48, 48})}, {32, 32, magenta32}}, 2)
        << QColor(Qt::magenta);
    QTest::newRow("256 written as 0") << IconFile({{32, 32, magenta32}, {0, 0, IconData(Qt::green, 256)}}, 2)
                                      << QColor(Qt::green);
    QTest::newRow("the largest damaged")
        << IconFile({{64, 64, QByteArray(300, 'x')}, {32, 32, magenta32}}, 2) << QColor(Qt::magenta);
    QByteArray outside = IconFile({{32, 32, magenta32}}, 1);
    outside.chop(10);
    QTest::newRow("image beyond the end") << outside << QColor();
    QTest::newRow("no entries") << IconFile({{32, 32, magenta32}}, 0) << QColor();
  }
  void iconImageChosenByItsDirectory() {
    QFETCH(QByteArray, icon);
    QFETCH(QColor, colour);
    const QImage image = IconFromBytes(icon);
    QCOMPARE(image.isNull(), !colour.isValid());
    if (image.isNull()) return;
    QVERIFY2(Near(image.pixelColor(image.width() / 2, image.height() / 2), colour),
             qPrintable(image.pixelColor(image.width() / 2, image.height() / 2).name()));
  }

  void filesThatAreNoSchema_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("text") << QByteArray("hello\n");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("a JPEG named .sch") << Encoded(Qt::green, "JPEG");
    QTest::newRow("cut schema") << QByteArray("<?xml version=\"1.0\"?>\r\n<exam>\r\n  <header>");
  }
  void filesThatAreNoSchema() {
    QFETCH(QByteArray, bytes);
    Write("odd.sch", bytes);
    QCOMPARE(SchemaThumbnail(Path("odd.sch").toStdString(), 128), FDefault);
  }

  // The thumbnailer changes nothing: the schema and its picture keep their bytes and
  // times, and the process its working folder.
  void writesNothing() {
    const QString schema = Schema("keep.sch", "picture.jpg");
    auto state = [](const QString& path) {
      QFile file(path);
      file.open(QIODevice::ReadOnly);
      return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex() +
             QByteArray::number(QFileInfo(path).lastModified().toMSecsSinceEpoch());
    };
    const QByteArray before = state(schema) + state(Path("picture.jpg"));
    const QString folder = QDir::currentPath();
    const QStringList files = QDir(FFolder.path()).entryList(QDir::AllEntries | QDir::System);
    QVERIFY(!SchemaThumbnail(schema.toStdString(), 128).isNull());
    QCOMPARE(state(schema) + state(Path("picture.jpg")), before);
    QCOMPARE(QDir::currentPath(), folder);
    QCOMPARE(QDir(FFolder.path()).entryList(QDir::AllEntries | QDir::System), files);
  }

  // The program as the desktop runs it: a PNG of the asked size, or nothing at all.
  void program() {
    const QString schema = Schema("run.sch", "picture.jpg");
    QProcess run;
    run.start(PXSTHUMBNAILER, {"-s", "256", schema, Path("out.png")});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 0);
    QImage png;
    QVERIFY(png.load(Path("out.png"), "PNG"));
    QCOMPARE(png.size(), QSize(256, 128));
    // An output that cannot be written is reported, and leaves nothing behind.
    run.start(PXSTHUMBNAILER, {schema, Path("no-such-folder/out.png")});
    QVERIFY(run.waitForFinished(30000));
    QCOMPARE(run.exitCode(), 1);
    QVERIFY(run.readAllStandardError().contains("cannot write"));
    QVERIFY(!QFileInfo::exists(Path("no-such-folder")));
    for (const QStringList& bad : {QStringList{schema}, QStringList{"-s", "0", schema, Path("x.png")},
                                   QStringList{"-s", "99999", schema, Path("x.png")}}) {
      run.start(PXSTHUMBNAILER, bad);
      QVERIFY(run.waitForFinished(30000));
      QCOMPARE(run.exitCode(), 2);
    }
    QVERIFY(!QFileInfo::exists(Path("x.png")));
  }
};

QTEST_GUILESS_MAIN(TThumbnailTest)
#include "thumbnail_test.moc"
