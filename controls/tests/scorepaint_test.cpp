// The two paint algorithms, checked at the pixels their geometry names, and the pictures
// the browser puts in place of the score page's object elements.

#include "scorepaint.h"
#include "scoreresultcmp.h"
#include "a11yaudit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

using namespace rizuzu;

namespace {

// The canvas colour the painters fill with under default values; every check that a pixel holds no
// bar or line compares against it.
const QColor White = ColorToQColor(clWhite);
const QColor Black(Qt::black);

// 96 dots per inch, as the score page's pictures use.
QImage Canvas(int width, int height) {
  // ARGB32 is also the format scoreObjectFromPageParams expects from PaintScoreObject, so pixels
  // read back the same way in both kinds of test.
  QImage image(width, height, QImage::Format_ARGB32);
  // 3780 dots per metre is about 96 per inch; a QFontMetrics built on this image measures at that
  // resolution, so label column and text height agree with what the painter gets on the same
  // device.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  // Starting transparent means only what a painter fills becomes opaque.
  image.fill(Qt::transparent);
  return image;
}

// Font and scores as in the parameters of scoreObjectFromPageParams (10-point DejaVu Sans, 800 to
// pass, 750 scored), so label columns worked out here match the object picture; the label strings
// stay at their defaults.
TScoreResultValues PageValues() {
  TScoreResultValues values;
  values.FontName = QStringLiteral("DejaVu Sans");
  values.FontSize = QStringLiteral("10");
  values.PassingScore = 800;
  values.Score = 750;
  return values;
}

// The label column the algorithm gives for these values when measured with font.
int LabelColumn(const TScoreResultValues& values, const QFont& font, const QImage& device) {
  // The wider of the two labels plus one "W": labels of 80 and 90 pixels with a 10-pixel "W" give
  // 100.
  const QFontMetrics metrics(font, &device);
  return std::max(metrics.horizontalAdvance(values.PassingScoreStr),
                  metrics.horizontalAdvance(values.ScoreStr)) +
         metrics.horizontalAdvance(u'W');
}

// One text line at the device's resolution; the painter's own height is this plus the two bars and
// 15 pixels.
int TextHeight(const QFont& font, const QImage& device) {
  return QFontMetrics(font, &device).height();
}

QColor Pixel(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

}  // namespace

// Each slot checks one rule of the painters or of PaintScoreObject; a slot ending in _data feeds
// rows to the slot of the same name.
class TestScorePaint : public QObject {
  Q_OBJECT

private slots:
  void scoreGeometry_data();
  void scoreGeometry();
  void sectionGeometry();
  void scoreBarPixels_data();
  void scoreBarPixels();
  void scoreMaxZeroDrawsNoBar();
  void labelsReadableOnAnyCanvas_data();
  void labelsReadableOnAnyCanvas();
  void labelsMeasuredWithPreviousFont();
  void sectionBarPixels_data();
  void sectionBarPixels();
  void scoreObjectFromPageParams();
  void sectionObjectIgnoresBadParams();
  void unknownObject();
};

void TestScorePaint::scoreGeometry_data() {
  QTest::addColumn<int>("width");
  QTest::addColumn<int>("passing");
  QTest::addColumn<int>("score");
  QTest::addColumn<int>("pass");
  QTest::addColumn<int>("scoreEnd");
  QTest::addColumn<bool>("passed");
  // Labels 90 pixels, "W" 10 pixels: a = 100; scale 1000.
  QTest::newRow("below pass") << 400 << 800 << 750 << 340 << 325 << false;
  // a = 100 leaves 300 pixels of scale: a pass mark of 800 ends at 100 + 300 × 800 / 1000 = 340
  // and a score of 750 at 325, short of it, so failed; a score of 800 also ends at 340, so passed.
  QTest::newRow("at pass") << 400 << 800 << 800 << 340 << 340 << true;
  // 500 gives 100 + 150 = 250 and 900 gives 100 + 270 = 370.
  QTest::newRow("above pass") << 400 << 500 << 900 << 250 << 370 << true;
  // 100 pixels of scale: 805 and 800 both draw 80 pixels, so the candidate passes.
  QTest::newRow("equal drawn lengths") << 200 << 805 << 800 << 180 << 180 << true;
  // 3000 x 10000000 leaves 32 bits; the wrapped product is what gets divided.
  QTest::newRow("32-bit wrap") << 3100 << 10000000 << 0 << -64671 << 100 << true;
}

void TestScorePaint::scoreGeometry() {
  QFETCH(int, width);
  QFETCH(int, passing);
  QFETCH(int, score);
  TScoreResultValues values;
  values.PassingScore = passing;
  values.Score = score;
  // The label width 90 and the "W" width 10 go in as numbers, so the geometry is checked without
  // fonts; width is the whole control, so the scale is width − 100.
  const TScoreBarGeometry g = ScoreBarGeometry(width, 90, 10, values);
  QCOMPARE(g.LabelColumn, 100);
  QVERIFY(g.HasBars);
  // In the wrap row, 3000 × 10000000 wraps to −64771072, dividing by 1000 gives −64771 and adding
  // 100 gives −64671; the score end stays at 100, past it, so Passed holds.
  QTEST(g.Pass, "pass");
  QTEST(g.Score, "scoreEnd");
  // Passed follows the drawn ends, not the raw scores, as the equal drawn lengths row shows.
  QTEST(g.Passed, "passed");
}

void TestScorePaint::sectionGeometry() {
  TSectionResultValues values;
  values.ScoreMax = 100;
  values.PassingScore = 60;
  values.Score = 50;
  // Length is 200 × 50 / 100 = 100; 50 is below 60, so not passed.
  TSectionBarGeometry g = SectionBarGeometry(200, values);
  QVERIFY(g.HasBar);
  QCOMPARE(g.Length, 100);
  QVERIFY(!g.Passed);
  // The section bar decides on the raw values.
  values.Score = 60;
  // A score equal to the pass mark counts as passed.
  QVERIFY(SectionBarGeometry(200, values).Passed);
  values.ScoreMax = 0;
  // With a zero scale HasBar is false whatever the score.
  QVERIFY(!SectionBarGeometry(200, values).HasBar);
}

void TestScorePaint::scoreBarPixels_data() {
  QTest::addColumn<int>("passing");
  QTest::addColumn<int>("score");
  QTest::addColumn<int>("scaleWidth");  // W - a; 0: W is 400
  QTest::addColumn<int>("expectedColor");
  QTest::newRow("fail") << 800 << 750 << 0 << int(clRed);
  QTest::newRow("pass") << 800 << 800 << 0 << int(clGreen);
  QTest::newRow("above") << 300 << 900 << 0 << int(clGreen);
  QTest::newRow("equal drawn lengths") << 805 << 800 << 100 << int(clGreen);
}

void TestScorePaint::scoreBarPixels() {
  QFETCH(int, passing);
  QFETCH(int, score);
  QFETCH(int, scaleWidth);
  QFETCH(int, expectedColor);
  TScoreResultValues values = PageValues();
  values.PassingScore = passing;
  values.Score = score;
  const QFont font = ScoreFont(values);
  QImage probe = Canvas(1, 1);
  const int a = LabelColumn(values, font, probe);
  // A non-zero scaleWidth sets the scale directly: 100 pixels make 805 and 800 both draw 80.
  const int w = scaleWidth ? a + scaleWidth : 400;
  const int h0 = values.ScoreHeight;
  // The painter's integer formula, repeated so the checks land on the last coloured pixel and the
  // first one past it.
  const int pass = a + (w - a) * passing / values.ScoreMax;
  const int end = a + (w - a) * score / values.ScoreMax;

  // 90 rows, more than the control's own height, so the fill below it can be checked.
  QImage image = Canvas(w, 90);
  // A copy, because PaintScoreResult takes the canvas font by reference and leaves the control's
  // own font in it, as labelsMeasuredWithPreviousFont shows.
  QFont canvasFont = font;
  int ownHeight = 0;
  {
    QPainter painter(&image);
    ownHeight = PaintScoreResult(painter, values, image.size(), canvasFont);
  }
  // One text line for the numbers, two bars and 15 pixels: a 16-pixel line with 18-pixel bars
  // gives 16 + 36 + 15 = 67.
  QCOMPARE(ownHeight, TextHeight(font, image) + 2 * h0 + 15);

  // First bar: from (a, 3) to (pass, H0), the left column covered by the line at a.
  QCOMPARE(Pixel(image, a + 1, 3), ColorToQColor(clBlue));
  // The bar's last pixel is at column pass − 1 and row H0 − 1: the fill leaves out its right and
  // bottom edges.
  QCOMPARE(Pixel(image, pass - 1, h0 - 1), ColorToQColor(clBlue));
  // Rows 0 to 2 stay canvas: each bar starts 3 pixels below the top of its band.
  QCOMPARE(Pixel(image, a + 1, 2), White);
  QCOMPARE(Pixel(image, a + 1, h0), White);
  QCOMPARE(Pixel(image, pass, 5), White);
  // Second bar: from (a, H0 + 3) to (score, 2 H0), coloured on the drawn lengths.
  const QColor barColor = ColorToQColor(expectedColor);
  QCOMPARE(Pixel(image, a + 1, h0 + 3), barColor);
  QCOMPARE(Pixel(image, end - 1, 2 * h0 - 1), barColor);
  QCOMPARE(Pixel(image, a + 1, h0 + 2), White);
  QCOMPARE(Pixel(image, a + 1, 2 * h0), White);
  // When the bar reaches the right line's column there is no canvas pixel after it to check.
  if (end < w - 1)
    QCOMPARE(Pixel(image, end, h0 + 5), White);
  // The four lines leave out their end points.
  QCOMPARE(Pixel(image, a, 0), Black);
  // The top line stops at w − 2; column w − 1 belongs to the right line.
  QCOMPARE(Pixel(image, w - 2, 0), Black);
  QCOMPARE(Pixel(image, a + 5, 2 * h0 + 2), Black);
  QCOMPARE(Pixel(image, w - 2, 2 * h0 + 2), Black);
  QCOMPARE(Pixel(image, a, 10), Black);
  QCOMPARE(Pixel(image, a, 2 * h0 + 11), Black);
  // Both vertical lines run down to 2 H0 + 11; 2 H0 + 12 is their left-out end point.
  QCOMPARE(Pixel(image, a, 2 * h0 + 12), White);
  QCOMPARE(Pixel(image, w - 1, 2 * h0 + 11), Black);
  QCOMPARE(Pixel(image, w - 1, 2 * h0 + 12), White);
  // The bottom line starts at the frame's column a, so the label column left of it stays canvas.
  QCOMPARE(Pixel(image, a - 1, 2 * h0 + 2), White);
  // The whole client area is filled, also below the control's own height.
  QCOMPARE(Pixel(image, 0, 89), White);
}

void TestScorePaint::labelsReadableOnAnyCanvas_data() {
  QTest::addColumn<QColor>("canvas");
  QTest::newRow("white") << QColor(Qt::white);
  QTest::newRow("black, as a high-contrast page has it") << QColor(Qt::black);
  QTest::newRow("navy") << QColor(0, 0, 128);
  QTest::newRow("yellow") << QColor(255, 255, 0);
  QTest::newRow("mid grey") << QColor(119, 119, 119);
}

// The labels and the scale's numbers reach WCAG AA's 4.5:1 on the canvas colour a page
// gives the bar.
void TestScorePaint::labelsReadableOnAnyCanvas() {
  QFETCH(QColor, canvas);
  TScoreResultValues values = PageValues();
  // A page may give any canvas colour, and the labels must still reach the ratio on it.
  values.CanvasColor = QColorToColor(canvas);
  const QFont font = ScoreFont(values);
  QImage probe = Canvas(1, 1);
  const int a = LabelColumn(values, font, probe);
  QImage image = Canvas(400, 90);
  QFont canvasFont = font;
  int height = 0;
  {
    QPainter painter(&image);
    height = PaintScoreResult(painter, values, image.size(), canvasFont);
  }
  const int h0 = values.ScoreHeight;
  // The label area: left of the frame line at a, over both bars' rows.
  const QRect labels(0, 0, a - 1, 2 * h0);
  // The scale's numbers: between the two vertical lines, from 15 pixels below the bars down to the
  // height the painter returned.
  const QRect numbers(a + 1, 2 * h0 + 15, 400 - a - 2, height - 2 * h0 - 15);
  for (const QRect& cell : {labels, numbers}) {
    // The ratio a11yaudit reports for the text in this cell against what surrounds it; the failure
    // message prints it.
    const double ratio = a11yaudit::TextContrast(image, cell);
    QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
  }
}

void TestScorePaint::scoreMaxZeroDrawsNoBar() {
  TScoreResultValues values = PageValues();
  values.ScoreMax = 0;
  values.PassingScore = 50;
  values.Score = 40;
  QImage image = Canvas(400, 80);
  QFont canvasFont = ScoreFont(values);
  const int a = LabelColumn(values, canvasFont, image);
  {
    QPainter painter(&image);
    PaintScoreResult(painter, values, image.size(), canvasFont);
  }
  // Every pixel of both bars' rows right of the frame must stay canvas: with a zero scale no bar
  // is drawn.
  for (int y = 3; y < 2 * values.ScoreHeight; ++y)
    for (int x = a + 1; x < 399; ++x)
      if (y != 2 * values.ScoreHeight + 2)
        QCOMPARE(Pixel(image, x, y), White);
  QCOMPARE(Pixel(image, a, 5), Black);  // the scale's frame is still drawn

  TSectionResultValues section;
  section.ScoreMax = 0;
  section.Score = 10;
  QImage sectionImage = Canvas(100, 18);
  {
    QPainter painter(&sectionImage);
    // With no bar the call still returns the section's height, 18 under default values.
    QCOMPARE(PaintSectionResult(painter, section, sectionImage.size()), 18);
  }
  // Opposite corners of the 100 × 18 canvas: the whole area is canvas, with nothing drawn over it.
  QCOMPARE(Pixel(sectionImage, 0, 0), White);
  QCOMPARE(Pixel(sectionImage, 99, 17), White);
}

void TestScorePaint::labelsMeasuredWithPreviousFont() {
  const TScoreResultValues values = PageValues();
  QImage image = Canvas(400, 80);
  QFont large(QStringLiteral("DejaVu Sans"));
  large.setPointSize(24);
  const int aLarge = LabelColumn(values, large, image);
  const int aOwn = LabelColumn(values, ScoreFont(values), image);
  // The large font must widen the label column by more than the offsets used below, or both checks
  // would look at the same column.
  QVERIFY(aLarge > aOwn + 2);

  QFont canvasFont = large;
  {
    QPainter painter(&image);
    // This paint measures the labels with the font the canvas held before it, the 24-point one,
    // and then leaves the control's own font in canvasFont.
    PaintScoreResult(painter, values, image.size(), canvasFont);
  }
  QCOMPARE(canvasFont, ScoreFont(values));
  // So the bar starts at the wide column, and the narrow column still shows canvas.
  QCOMPARE(Pixel(image, aLarge + 1, 5), ColorToQColor(clBlue));
  QCOMPARE(Pixel(image, aOwn + 1, 5), White);

  {
    QPainter painter(&image);
    // The second paint measures with the control's own font, and the bar moves left to start at
    // aOwn.
    PaintScoreResult(painter, values, image.size(), canvasFont);
  }
  QCOMPARE(Pixel(image, aOwn + 1, 5), ColorToQColor(clBlue));
}

void TestScorePaint::sectionBarPixels_data() {
  QTest::addColumn<int>("score");
  QTest::addColumn<int>("length");
  QTest::addColumn<int>("expectedColor");
  // Length is 200 × score / 100: 50 gives 100 pixels, in the fail colour, and 60 gives 120, in the
  // pass colour.
  QTest::newRow("below pass") << 50 << 100 << int(clRed);
  QTest::newRow("at pass") << 60 << 120 << int(clGreen);
}

void TestScorePaint::sectionBarPixels() {
  QFETCH(int, score);
  QFETCH(int, length);
  QFETCH(int, expectedColor);
  TSectionResultValues values;
  values.ScoreMax = 100;
  values.PassingScore = 60;
  values.Score = score;
  values.ScoreHeight = 12;
  QImage image = Canvas(200, 20);
  {
    QPainter painter(&image);
    // The returned height is ScoreHeight, 12, although the canvas is 20 rows tall.
    QCOMPARE(PaintSectionResult(painter, values, image.size()), 12);
  }
  const QColor color = ColorToQColor(expectedColor);
  // The section bar has no frame or label column: it starts at the top left corner.
  QCOMPARE(Pixel(image, 0, 0), color);
  QCOMPARE(Pixel(image, length - 1, 11), color);
  QCOMPARE(Pixel(image, length, 5), White);
  // Row 12 is below the bar; the painter fills it with canvas colour.
  QCOMPARE(Pixel(image, 0, 12), White);
}

void TestScorePaint::scoreObjectFromPageParams() {
  // The parameters the score page gives its score bar.
  const QMap<QString, QString> params{
      {QStringLiteral("PassColor"), QStringLiteral("32768")},
      {QStringLiteral("FontName"), QStringLiteral("DejaVu Sans")},
      {QStringLiteral("FontSize"), QStringLiteral("10pt")},
      {QStringLiteral("ScoreMax"), QStringLiteral("1000")},
      {QStringLiteral("PassingScoreStr"), QStringLiteral("Passing Score:")},
      {QStringLiteral("PassingScore"), QStringLiteral("800")},
      {QStringLiteral("ScoreStr"), QStringLiteral("Your Score:")},
      {QStringLiteral("Score"), QStringLiteral("750")},
      {QStringLiteral("ScoreHeight"), QStringLiteral("18")},
      {QStringLiteral("PassingScoreColor"), QStringLiteral("16711680")},
      {QStringLiteral("FailColor"), QStringLiteral("255")},
      {QStringLiteral("CanvasColor"), QStringLiteral("16777215")},
  };
  bool ok = false;
  // The class id and the page's parameters, all as strings, give a picture of the requested size;
  // ok reports whether one was made.
  const QImage image = PaintScoreObject(
      QStringLiteral("clsid:b06a28f8-9e9d-4c5d-9fb5-ab5c318b8127"), params, QSize(400, 70), &ok);
  QVERIFY(ok);
  QCOMPARE(image.size(), QSize(400, 70));
  QCOMPARE(image.format(), QImage::Format_ARGB32);
  // Pixel ratio 1 keeps image pixels and control pixels one to one.
  QCOMPARE(image.devicePixelRatio(), 1.0);

  const TScoreResultValues values = PageValues();
  // FontSize "10pt" keeps its leading digits, 10, so this font equals the one the parameters give.
  const QFont font = ScoreFont(values);
  // The page's font, not the default one, measures the label column.
  const int a = LabelColumn(values, font, image);
  // The painter's formula with the page's scale of 1000 and a width of 400.
  const int pass = a + (400 - a) * 800 / 1000;
  const int end = a + (400 - a) * 750 / 1000;
  QCOMPARE(Pixel(image, a + 1, 5), ColorToQColor(clBlue));
  QCOMPARE(Pixel(image, pass - 1, 5), ColorToQColor(clBlue));
  QCOMPARE(Pixel(image, pass, 5), White);
  // The second bar lies at row 18 + 5, below the first 18-pixel bar, and 750 is below 800, so it
  // takes the fail colour.
  QCOMPARE(Pixel(image, end - 1, 18 + 5), ColorToQColor(clRed));
  QCOMPARE(Pixel(image, end, 18 + 5), White);
  // The control takes its own height; the page shows through below it.
  const int ownHeight = TextHeight(font, image) + 2 * 18 + 15;
  QVERIFY(ownHeight < 70);
  // The control's last row is opaque, the row after it transparent, and so is the far corner.
  QCOMPARE(image.pixelColor(0, ownHeight - 1).alpha(), 255);
  QCOMPARE(image.pixelColor(0, ownHeight).alpha(), 0);
  QCOMPARE(image.pixelColor(399, 69).alpha(), 0);
}

void TestScorePaint::sectionObjectIgnoresBadParams() {
  const QMap<QString, QString> params{
      {QStringLiteral("scoremax"), QStringLiteral("100")},
      {QStringLiteral("PassingScore"), QStringLiteral("60")},
      {QStringLiteral("Score"), QStringLiteral(" 50 ")},
      {QStringLiteral("ScoreHeight"), QStringLiteral("12")},
      {QStringLiteral("PassColor"), QStringLiteral("green")},  // does not convert
      {QStringLiteral("FailColor"), QStringLiteral("255")},
      {QStringLiteral("Width"), QStringLiteral("5")},  // no such property
  };
  bool ok = false;
  const QImage image = PaintScoreObject(QStringLiteral("{9235B314-9771-4E9A-9E7F-70E46B09CBE5}"),
                                        params, QSize(200, 12), &ok);
  // The call still succeeds: a lower-case name matches, blanks round a number are ignored, and a
  // value that does not convert or a property that does not exist is passed over.
  QVERIFY(ok);
  // 200 × 50 / 100 = 100 pixels, the last at column 99, in the fail colour.
  QCOMPARE(Pixel(image, 99, 11), ColorToQColor(clRed));
  QCOMPARE(Pixel(image, 100, 0), White);

  QMap<QString, QString> passing = params;
  // 70 gives 140 pixels, the last at 139; PassColor keeps its default because "green" was passed
  // over.
  passing[QStringLiteral("Score")] = QStringLiteral("70");
  const QImage green = PaintScoreObject(QLatin1String(PXSSectionResultClassID), passing,
                                        QSize(200, 12), &ok);
  QVERIFY(ok);
  QCOMPARE(Pixel(green, 139, 0), ColorToQColor(clGreen));  // the default pass colour
}

void TestScorePaint::unknownObject() {
  // ok starts true so that the checks see the call set it false.
  bool ok = true;
  QVERIFY(PaintScoreObject(QStringLiteral("clsid:00000000-0000-0000-0000-000000000000"), {},
                           QSize(100, 20), &ok)
              .isNull());
  QVERIFY(!ok);
  ok = true;
  // A known class with a zero width gives no picture either.
  QVERIFY(PaintScoreObject(QLatin1String(PXSScoreResultClassID), {}, QSize(0, 20), &ok).isNull());
  QVERIFY(!ok);
}

QTEST_MAIN(TestScorePaint)
#include "scorepaint_test.moc"
