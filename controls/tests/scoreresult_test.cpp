// The controls' setter rules, their own height, and their properties by name as the
// score page sets them.

#include "PXSScoreResultImpl.h"
#include "PXSSectionResultImpl.h"
#include "scoreresultcmp.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtTest>

using namespace rizuzu;

namespace {

// Counts paint events reaching one widget through an event filter; returning false lets the widget
// go on to paint as usual.
class TPaintCounter : public QObject {
public:
  explicit TPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int Count = 0;

protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint)
      ++Count;
    return false;
  }
};

}  // namespace

class TestScoreResult : public QObject {
  Q_OBJECT

private slots:
  void propertyTables();
  void defaults();
  void repaintOnlyOnChange_data();
  void repaintOnlyOnChange();
  void scoreHeightAboveTextHeight();
  void fontSizeKeepsLeadingDigits_data();
  void fontSizeKeepsLeadingDigits();
  void controlsSetTheirOwnHeight();
  void propertiesByName_data();
  void propertiesByName();
  void loadFromParams();
  void barsReadTheirValuesAsText();
};

// The tables list properties in dispatch order; DispatchID looks names up regardless of case and
// gives −1 for a name the control lacks, as the section bar has no font.
void TestScoreResult::propertyTables() {
  QCOMPARE(TPXSScoreResult::PropertyNames(),
           QStringList({"ScoreMax", "PassingScoreStr", "PassingScore", "ScoreStr", "Score",
                        "ScoreHeight", "PassingScoreColor", "PassColor", "FailColor",
                        "CanvasColor", "FontName", "FontSize", "DoubleBuffered", "AlignDisabled",
                        "VisibleDockClientCount", "Enabled", "Visible"}));
  QCOMPARE(TPXSSectionResult::PropertyNames(),
           QStringList({"ScoreMax", "PassingScore", "Score", "ScoreHeight", "PassColor",
                        "FailColor", "CanvasColor", "DoubleBuffered", "AlignDisabled",
                        "VisibleDockClientCount", "Enabled", "Visible"}));
  QCOMPARE(TPXSScoreResult::DispatchID("fontsize"), 12);
  QCOMPARE(TPXSScoreResult::DispatchID("Enabled"), -514);
  QCOMPARE(TPXSScoreResult::DispatchID("Visible"), 24);
  QCOMPARE(TPXSSectionResult::DispatchID("CanvasColor"), 7);
  QCOMPARE(TPXSSectionResult::DispatchID("Visible"), 19);
  QCOMPARE(TPXSSectionResult::DispatchID("FontName"), -1);
  QVERIFY(TPXSScoreResult::IsReadOnly("AlignDisabled"));
  QVERIFY(TPXSSectionResult::IsReadOnly("VisibleDockClientCount"));
  QVERIFY(!TPXSSectionResult::IsReadOnly("Score"));
}

// Defaults are read back by position in PropertyNames, so these lists must follow the table's
// order; names past a list's end, Visible for the score bar and everything after CanvasColor for
// the section bar, go unchecked.
void TestScoreResult::defaults() {
  TScoreResult score;
  TPXSScoreResult pxsScore(score);
  const QStringList scoreDefaults{"1000", "Passing Score:", "0", "Your Score:", "0", "18",
                                  "16711680", "32768", "255", "16777215", "Tahoma", "10",
                                  "False", "False", "0", "True"};
  for (int i = 0; i < scoreDefaults.size(); ++i) {
    QString value;
    QVERIFY(pxsScore.GetPropertyText(TPXSScoreResult::PropertyNames()[i], value));
    QCOMPARE(value, scoreDefaults[i]);
  }
  TSectionResult section;
  TPXSSectionResult pxsSection(section);
  const QStringList sectionDefaults{"1000", "0", "0", "18", "32768", "255", "16777215"};
  for (int i = 0; i < sectionDefaults.size(); ++i) {
    QString value;
    QVERIFY(pxsSection.GetPropertyText(TPXSSectionResult::PropertyNames()[i], value));
    QCOMPARE(value, sectionDefaults[i]);
  }
}

// One row per writable property of each control, each value differing from the default so that
// setting it is a change.
void TestScoreResult::repaintOnlyOnChange_data() {
  QTest::addColumn<bool>("section");
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("value");
  for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ScoreMax", "500"}, {"PassingScoreStr", "Pass:"}, {"PassingScore", "400"},
           {"ScoreStr", "You:"}, {"Score", "300"}, {"ScoreHeight", "30"},
           {"PassingScoreColor", "1"}, {"PassColor", "2"}, {"FailColor", "3"},
           {"CanvasColor", "4"}, {"FontName", "DejaVu Serif"}, {"FontSize", "9"}})
    QTest::newRow(qPrintable(QStringLiteral("score ") + name)) << false << name << value;
  for (const auto& [name, value] : std::initializer_list<std::pair<const char*, const char*>>{
           {"ScoreMax", "100"}, {"PassingScore", "40"}, {"Score", "30"}, {"ScoreHeight", "12"},
           {"PassColor", "2"}, {"FailColor", "3"}, {"CanvasColor", "4"}})
    QTest::newRow(qPrintable(QStringLiteral("section ") + name)) << true << name << value;
}

void TestScoreResult::repaintOnlyOnChange() {
  QFETCH(bool, section);
  QFETCH(QString, name);
  QFETCH(QString, value);
  QWidget window;
  TScoreResult score(&window);
  TSectionResult sectionBar(&window);
  TPXSScoreResult pxsScore(score);
  TPXSSectionResult pxsSection(sectionBar);
  QWidget* control = section ? static_cast<QWidget*>(&sectionBar) : &score;
  const auto set = [&](const QString& text) {
    return section ? pxsSection.SetPropertyText(name, text)
                   : pxsScore.SetPropertyText(name, text);
  };
  const auto get = [&] {
    QString text;
    section ? pxsSection.GetPropertyText(name, text) : pxsScore.GetPropertyText(name, text);
    return text;
  };
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Paints caused by showing the window are handled here, before the counter exists, so they are
  // not counted.
  QCoreApplication::processEvents();

  TPaintCounter counter(control);
  // Setting the value the property already holds must succeed without a repaint.
  QVERIFY(set(get()));
  QCOMPARE(counter.Count, 0);
  QVERIFY(set(value));
  QCOMPARE(get(), value);
  QCOMPARE(counter.Count, 1);  // at once, not at the next turn of the event loop
  QVERIFY(set(value));
  // The same value again is no change, so no second paint.
  QCOMPARE(counter.Count, 1);
}

void TestScoreResult::scoreHeightAboveTextHeight() {
  TScoreResult score;
  const int textHeight = QFontMetrics(score.CanvasFont(), &score).height();
  // The default line must be under 17 so that textHeight + 1 differs from the default of 18 and
  // its acceptance can be seen.
  QVERIFY(textHeight < 17);
  score.SetScoreHeight(textHeight);
  // A height not above the text height is refused, and the default 18 stays.
  QCOMPARE(score.ScoreHeight(), 18);
  score.SetScoreHeight(textHeight + 1);
  QCOMPARE(score.ScoreHeight(), textHeight + 1);

  // After a paint the canvas carries the control's own font, and that is what counts.
  score.SetFontName(QStringLiteral("DejaVu Sans"));
  score.SetFontSize(QStringLiteral("40"));
  QImage image(300, 100, QImage::Format_ARGB32);
  {
    QPainter painter(&image);
    // Painting leaves the 40-point font on the canvas font, so later limits use its height.
    score.PaintTo(painter, image.size());
  }
  const int largeHeight = QFontMetrics(score.CanvasFont(), &score).height();
  QVERIFY(largeHeight > 40);
  score.SetScoreHeight(largeHeight);
  // The large line height is now the limit: it is refused and the earlier height stays.
  QCOMPARE(score.ScoreHeight(), textHeight + 1);
  score.SetScoreHeight(largeHeight + 1);
  QCOMPARE(score.ScoreHeight(), largeHeight + 1);

  // The section bar has no text and takes any height.
  TSectionResult section;
  section.SetScoreHeight(1);
  QCOMPARE(section.ScoreHeight(), 1);
  // No lower limit at all: even a negative height is stored.
  section.SetScoreHeight(-5);
  QCOMPARE(section.ScoreHeight(), -5);
}

void TestScoreResult::fontSizeKeepsLeadingDigits_data() {
  QTest::addColumn<QString>("value");
  QTest::addColumn<QString>("stored");
  QTest::newRow("plain") << "14" << "14";
  QTest::newRow("points") << "12pt" << "12";
  // Only the leading run of digits is kept, as text: "007x" stores "007", not "7".
  QTest::newRow("leading zeros") << "007x" << "007";
  // Without a digit at the start, including a leading blank or a sign, the default 10 stays.
  QTest::newRow("no digit") << "pt" << "10";
  QTest::newRow("empty") << "" << "10";
  QTest::newRow("leading blank") << " 12" << "10";
  QTest::newRow("sign") << "-12" << "10";
}

void TestScoreResult::fontSizeKeepsLeadingDigits() {
  QFETCH(QString, value);
  TScoreResult score;
  score.SetFontSize(value);
  QTEST(score.FontSize(), "stored");
}

void TestScoreResult::controlsSetTheirOwnHeight() {
  QWidget window;
  window.resize(400, 200);
  TScoreResult score(&window);
  score.setGeometry(0, 0, 300, 150);
  TSectionResult section(&window);
  section.setGeometry(0, 160, 200, 30);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  score.SetFontName(QStringLiteral("DejaVu Sans"));
  score.SetFontSize(QStringLiteral("12"));
  score.SetScoreHeight(20);
  section.SetScoreHeight(12);
  const int textHeight = QFontMetrics(ScoreFont(score.Values()), &score).height();
  // The score bar resizes itself to one text line + 2 × 20 + 15 pixels, e.g. 19 + 40 + 15 = 74 for
  // a 19-pixel line; QTRY waits for the event loop to apply it.
  QTRY_COMPARE(score.height(), textHeight + 2 * 20 + 15);
  QTRY_COMPARE(section.height(), 12);
  // Only the height changes; the width given by setGeometry stays.
  QCOMPARE(score.width(), 300);
}

void TestScoreResult::propertiesByName_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QString>("value");
  QTest::addColumn<bool>("ok");
  QTest::addColumn<QString>("readBack");
  QTest::newRow("integer") << "Score" << "750" << true << "750";
  QTest::newRow("name case, blanks") << "score" << " 42 " << true << "42";
  QTest::newRow("negative") << "PassingScore" << "-3" << true << "-3";
  QTest::newRow("colour") << "CanvasColor" << "65535" << true << "65535";
  // A value that does not convert is refused, and the property keeps its previous value, here the
  // default 0.
  QTest::newRow("not a number") << "Score" << "abc" << false << "0";
  QTest::newRow("fraction") << "Score" << "7.5" << false << "0";
  // 4294967296 is 2 to the 32nd, one past the 32-bit range.
  QTest::newRow("beyond 32 bits") << "ScoreMax" << "4294967296" << false << "1000";
  QTest::newRow("empty number") << "ScoreMax" << "" << false << "1000";
  QTest::newRow("string") << "PassingScoreStr" << "" << true << "";
  QTest::newRow("font size") << "FontSize" << "12pt" << true << "12";
  QTest::newRow("font size without digit") << "FontSize" << "pt" << true << "10";
  // Booleans read back as True or False; −1 counts as true.
  QTest::newRow("boolean number") << "DoubleBuffered" << "-1" << true << "True";
  QTest::newRow("boolean word") << "Enabled" << "false" << true << "False";
  QTest::newRow("not a boolean") << "Enabled" << "maybe" << false << "True";
  QTest::newRow("read only") << "AlignDisabled" << "True" << false << "False";
  // An unknown name is refused and reads back as nothing.
  QTest::newRow("unknown") << "Width" << "5" << false << "";
}

void TestScoreResult::propertiesByName() {
  QFETCH(QString, name);
  QFETCH(QString, value);
  QFETCH(bool, ok);
  TScoreResult score;
  TPXSScoreResult pxs(score);
  QString error;
  QCOMPARE(pxs.SetPropertyText(name, value, &error), ok);
  // The error text is written exactly when the set fails.
  QCOMPARE(error.isEmpty(), ok);
  QString readBack;
  // Reading succeeds for every name with a dispatch id, read-only ones included.
  QCOMPARE(pxs.GetPropertyText(name, readBack), TPXSScoreResult::DispatchID(name) != -1);
  QTEST(readBack, "readBack");
}

void TestScoreResult::loadFromParams() {
  QWidget host;
  TSectionResult section(&host);
  TPXSSectionResult pxs(section);
  QStringList errors;
  // Loading applies every good parameter, skips names the control lacks without an error, and
  // returns false when any value fails to convert.
  QVERIFY(!pxs.LoadFromParams({{"SCOREMAX", "100"},
                               {"Score", "55"},
                               {"PassingScore", "sixty"},
                               {"Caption", "ignored"},
                               {"Visible", "0"}},
                              &errors));
  // One error, for PassingScore; the unknown Caption adds none.
  QCOMPARE(errors.size(), 1);
  QVERIFY(errors[0].contains("PassingScore"));
  QCOMPARE(section.ScoreMax(), 100);
  QCOMPARE(section.Score(), 55);
  QCOMPARE(section.PassingScore(), 0);
  // Visible "0" reads as false and hides the control.
  QVERIFY(section.isHidden());
}

// A screen reader reads what the bar draws.
void TestScoreResult::barsReadTheirValuesAsText() {
  TScoreResult score;
  score.SetScoreMax(200);
  score.SetScore(150);
  score.SetPassingScore(120);
  // Score label, score over maximum, then the passing label and mark; the name follows ScoreStr
  // when it changes.
  QCOMPARE(score.accessibleName(), QStringLiteral("Your Score: 150 / 200, Passing Score: 120"));
  score.SetScoreStr(QStringLiteral("Result:"));
  QCOMPARE(score.accessibleName(), QStringLiteral("Result: 150 / 200, Passing Score: 120"));
  TSectionResult section;
  section.SetScoreMax(100);
  section.SetScore(55);
  section.SetPassingScore(60);
  // The section bar has no label properties, so its name uses fixed words.
  QCOMPARE(section.accessibleName(), QStringLiteral("Score: 55 / 100, Passing Score: 60"));
}

QTEST_MAIN(TestScoreResult)
#include "scoreresult_test.moc"
