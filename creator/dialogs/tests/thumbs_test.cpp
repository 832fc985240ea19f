// The thumbnail sizes: longer side to the cell less its margin, halves to even, the
// default picture fitted into the cell, and the errors for sizes below one pixel.

#include <stdexcept>

#include <QImage>
#include <QtTest>

#include "testsupport.h"
#include "thumbs.h"

using namespace rizuzu;

namespace {

// The size, or the error's text.
QString SizeOrError(const std::function<QString()>& compute) {
  // Only std::invalid_argument is caught, and its message becomes the result, so data rows can
  // give an expected size and an expected error in one string column; other exceptions pass
  // through.
  try {
    return compute();
  } catch (const std::invalid_argument& error) {
    return QString::fromLatin1(error.what());
  }
}

// Sizes become "WxH" and rectangles "x,y WxH", so expected values in the data rows are plain
// strings.
QString Text(const QSize& size) { return QStringLiteral("%1x%2").arg(size.width()).arg(size.height()); }
QString Text(const QRect& rect) {
  return QStringLiteral("%1,%2 %3").arg(rect.x()).arg(rect.y()).arg(Text(rect.size()));
}

// A solid dark green picture lets the list test check a pixel's colour.
QImage Picture(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::darkGreen);
  return image;
}

}  // namespace

class TThumbsTest : public QObject {
  Q_OBJECT
private slots:
  void roundsHalfToEven_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("rounded");
    // 0.5 goes down to the even 0; -2.5 and -1.5 both give -2.
    QTest::newRow("0.5") << 0.5 << 0;
    QTest::newRow("1.5") << 1.5 << 2;
    QTest::newRow("2.5") << 2.5 << 2;
    QTest::newRow("27.5") << 27.5 << 28;
    QTest::newRow("2.4") << 2.4 << 2;
    QTest::newRow("2.6") << 2.6 << 3;
    QTest::newRow("-1.5") << -1.5 << -2;
    QTest::newRow("-2.5") << -2.5 << -2;
  }
  void roundsHalfToEven() {
    QFETCH(double, value);
    QFETCH(int, rounded);
    QCOMPARE(RoundHalfEven(value), rounded);
  }

  void thumbnailSizes_data() {
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("expected");
    // The list's size 120 less the margin 10.
    QTest::newRow("landscape") << QSize(400, 200) << 110 << "110x55";
    QTest::newRow("portrait") << QSize(200, 400) << 110 << "55x110";
    QTest::newRow("square") << QSize(300, 300) << 110 << "110x110";
    // 20x10 becomes 110 by 110*10/20 = 55, so pictures smaller than the cell are scaled up.
    QTest::newRow("small is stretched") << QSize(20, 10) << 110 << "110x55";
    QTest::newRow("half up to even") << QSize(400, 100) << 110 << "110x28";
    // 106*100/400 = 26.5, and 26 is even, so it rounds down.
    QTest::newRow("half down to even") << QSize(400, 100) << 106 << "106x26";
    QTest::newRow("portrait half") << QSize(100, 400) << 106 << "26x106";
    // 106 x 51 / 212 is 25.5 exactly; through the ratio 212 / 51 it comes out a hair
    // below and would round to 25.
    QTest::newRow("half behind a ratio") << QSize(212, 51) << 106 << "106x26";
    // The short side is 110/1000, which rounds to 0 and is rejected after the computation.
    QTest::newRow("too thin") << QSize(1000, 1) << 110 << "Invalid Size";
    // A side below 1 is rejected before anything is computed.
    QTest::newRow("no room") << QSize(400, 200) << 0 << "Invalid Size";
    QTest::newRow("no picture") << QSize(0, 0) << 110 << "Invalid Size";
  }
  void thumbnailSizes() {
    QFETCH(QSize, picture);
    QFETCH(int, side);
    QFETCH(QString, expected);
    QCOMPARE(SizeOrError([&] { return Text(ThumbnailSize(picture, side)); }), expected);
  }

  void defaultPicturePlace_data() {
    QTest::addColumn<QSize>("bitmap");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("expected");
    // 64x32 in 120x120 takes the width, giving 120x60, with (120-60)/2 = 30 above it.
    QTest::newRow("wide, centred in the height") << QSize(64, 32) << 120 << 120 << "0,30 120x60";
    QTest::newRow("high, centred in the width") << QSize(32, 64) << 120 << 120 << "30,0 60x120";
    QTest::newRow("square") << QSize(64, 64) << 110 << 110 << "0,0 110x110";
    // The width rule would give 100x50, taller than 20, so it is refitted to the height: 40x20,
    // with (100-40)/2 = 30 to the left.
    QTest::newRow("wide cell, fitted to its height") << QSize(64, 32) << 100 << 20 << "30,0 40x20";
    QTest::newRow("no width") << QSize(64, 32) << 0 << 120 << "Invalid Width";
    // The width is valid, so the height check reports; the width would be reported first if both
    // were bad.
    QTest::newRow("no height") << QSize(64, 32) << 120 << -1 << "Invalid Height";
  }
  void defaultPicturePlace() {
    QFETCH(QSize, bitmap);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, expected);
    QCOMPARE(SizeOrError([&] { return Text(DefaultPictureRect(bitmap, width, height)); }), expected);
  }

  void listKeepsThumbnailsAndDefault() {
    TThumbHailsImageList list;
    // A new list starts at 16x16 with no margin.
    QCOMPARE(list.Width(), 16);
    QCOMPARE(list.Height(), 16);
    list.SetWidth(120);
    list.SetHeight(120);
    list.SetMargin(10);
    list.SetDefaultPicture(Picture(64, 32));
    // The default pixmap covers the whole cell, not only the placed 120x60 picture.
    QCOMPARE(list.DefaultPicture().size(), QSize(120, 120));
    // The window colour above and below the picture, the picture in the middle.
    const QImage drawn = list.DefaultPicture().toImage();
    // Row 5 lies above the picture, which starts at y 30.
    QCOMPARE(drawn.pixelColor(60, 5), QGuiApplication::palette().color(QPalette::Base));
    QCOMPARE(drawn.pixelColor(60, 60), QColor(Qt::darkGreen));

    // The thumbnail side is the width less the margin, 110, so 400x200 becomes 110x55.
    QCOMPARE(list.Add(Picture(400, 200)), 0);
    QCOMPARE(list.Add(Picture(200, 400)), 1);
    QCOMPARE(list.Picture(0).size(), QSize(110, 55));
    QCOMPARE(list.Picture(1).size(), QSize(55, 110));
    // A picture that cannot be made a thumbnail takes no place.
    QCOMPARE(list.Add(QImage()), -1);
    QCOMPARE(list.Add(Picture(1000, 1)), -1);
    QCOMPARE(list.Count(), 2);
    // A negative index gives the default picture.
    QCOMPARE(list.Picture(-1).size(), QSize(120, 120));
    // Index 2 equals Count, one past the end, so it gives a null pixmap.
    QVERIFY(list.Picture(2).isNull());
    list.Clear();
    QCOMPARE(list.Count(), 0);
    // Clear drops only the thumbnails; the default stays.
    QVERIFY(!list.Picture(-1).isNull());

    // raised becomes true only if the thrown message is exactly Invalid Width, so another message
    // or no throw both fail the check.
    bool raised = false;
    list.SetWidth(0);
    try {
      list.SetDefaultPicture(Picture(64, 32));
    } catch (const std::invalid_argument& error) {
      raised = QString::fromLatin1(error.what()) == QLatin1String("Invalid Width");
    }
    QVERIFY(raised);
  }
};

int main(int argc, char** argv) {
  TThumbsTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "thumbs_test.moc"
