// The options dialog: filling, enabling rules, the name that OK needs, and what comes
// back.

#include <functional>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include "formoptions.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// Runs the dialog modally and drives it from inside its own event loop. The zero-delay single-shot
// timer fires only once exec() has started, so the action works on the shown dialog. If the action
// leaves the dialog open, done(-1) ends it, so exec() returns -1 instead of blocking, and a
// comparison with Accepted or Rejected then fails.
int ExecWith(QDialog& dialog, std::function<void()> action) {
  QTimer::singleShot(0, &dialog, [&dialog, action] {
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    action();
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

// Looks a control up by object name and stops the whole run with qFatal when it is absent, so
// callers can dereference the result without a null check.
template <class T>
T* Child(QWidget& parent, const char* name) {
  auto* child = parent.findChild<T*>(QString::fromLatin1(name));
  if (!child) qFatal("no control %s", name);
  return child;
}

// The families the font box offers, in its order.
QStringList OfferedFonts() {
  // A fresh dialog, so the list is what the constructor filled in, untouched by SetValues on any
  // other dialog. Without a "cbFont" box, the `box &&` guard yields an empty list.
  TFrmOptions dialog;
  auto* box = dialog.findChild<QComboBox*>("cbFont");
  QStringList fonts;
  for (int i = 0; box && i < box->count(); ++i) fonts << box->itemText(i);
  return fonts;
}

// A test in progress with the clock on: 12 of 30 minutes left, name "Ann", grade button hidden.
// The font is the first offered family, so SetValues can find it in the box. TimeExpired is left
// at its default.
TOptionsValues Running() {
  TOptionsValues values;
  values.FontName = OfferedFonts().value(0);
  values.FontSize = QStringLiteral("14pt");
  values.StudentName = QStringLiteral("Ann");
  values.TimerOn = true;
  values.RandomizeChoices = true;
  values.ShowGradeItem = false;
  values.TestTime = 30;
  values.MinutesLeft = 12;
  values.TestStarted = true;
  return values;
}

}  // namespace

class TOptionsTest : public QObject {
  Q_OBJECT
private slots:
  void captionsAndEntries() {
    TFrmOptions dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Options"));
    // With no name given, findChild takes the first tab widget it meets; the dialog must have
    // exactly the two pages named below.
    auto* tabs = dialog.findChild<QTabWidget*>();
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Common"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Results"));
    QCOMPARE(Child<QCheckBox>(dialog, "cbTimerOn")->text(), QStringLiteral("Timer &On"));
    QCOMPARE(Child<QCheckBox>(dialog, "cbShowGradeItem")->text(),
             QStringLiteral("Show &Grade Item button"));
    QCOMPARE(Child<QCheckBox>(dialog, "cbRandomizeChoices")->text(),
             QStringLiteral("&Randomize Choices"));
    QCOMPARE(Child<QLabel>(dialog, "lblTimer")->text(), QStringLiteral("&Minutes remaining:"));
    // OK is the default button, so Return confirms while OK is enabled; emptyNameCannotBeConfirmed
    // relies on this.
    QVERIFY(Child<QPushButton>(dialog, "btnOK")->isDefault());

    auto* cbFont = Child<QComboBox>(dialog, "cbFont");
    // Family names only, each once, whatever makers the font database tells apart.
    QVERIFY(cbFont->count() > 0);
    // A family is already selected right after construction, before any SetValues.
    QVERIFY(cbFont->currentIndex() >= 0);
    const QStringList offered = OfferedFonts();
    // Turning the list into a set removes duplicates, so equal sizes mean no family is offered
    // twice.
    QCOMPARE(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
    // A family ending in ']' would carry a bracketed qualifier after its name; each entry must be
    // a bare family name.
    for (const QString& family : offered) QVERIFY2(!family.endsWith(']'), qPrintable(family));

    // The rows show the part before ":".
    auto* cbSize = Child<QComboBox>(dialog, "cbSize");
    // The rows in index order. Index 3 is the 14pt row chosen by Running, and index 6 is the 36pt
    // row chosen in fillingAndReadBack.
    QStringList rows;
    for (int i = 0; i < cbSize->count(); ++i) rows << cbSize->itemText(i);
    QCOMPARE(rows, (QStringList{"1 ( 8pt)", "2 (10pt)", "3 (12pt)", "4 (14pt)", "5 (18pt)",
                                "6 (24pt)", "7 (36pt)"}));
  }

  void fillingAndReadBack() {
    TFrmOptions dialog;
    const TOptionsValues in = Running();
    dialog.SetValues(in);
    // The stored "14pt" selects the row whose part before ":" shows "(14pt)".
    QCOMPARE(Child<QComboBox>(dialog, "cbSize")->currentText(), QStringLiteral("4 (14pt)"));
    // The spin box's maximum is TestTime and its value is MinutesLeft, so the candidate cannot ask
    // for more minutes than the test has.
    QCOMPARE(Child<QSpinBox>(dialog, "ebTimer")->maximum(), 30);
    QCOMPARE(Child<QSpinBox>(dialog, "ebTimer")->value(), 12);

    // Values() without exec() must give back what SetValues put in, fields the dialog shows and
    // fields it only carries.
    const TOptionsValues same = dialog.Values();
    QCOMPARE(same.FontName, in.FontName);
    QCOMPARE(same.FontSize, QStringLiteral("14pt"));
    QCOMPARE(same.StudentName, QStringLiteral("Ann"));
    QVERIFY(same.TimerOn && same.RandomizeChoices && !same.ShowGradeItem);
    QCOMPARE(same.MinutesLeft, 12);
    QCOMPARE(same.TestTime, 30);
    // TimeExpired was not set in Running, so its default comes back.
    QVERIFY(same.TestStarted && !same.TimeExpired);

    // The candidate changes everything that is enabled and confirms.
    const QString lastFont = OfferedFonts().last();
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        auto* name = Child<QLineEdit>(dialog, "ebStudentName");
                        // selectAll makes the typed text replace "Ann" instead of being appended
                        // to it.
                        name->selectAll();
                        QTest::keyClicks(name, QStringLiteral("Bob"));
                        Child<QComboBox>(dialog, "cbFont")->setCurrentText(lastFont);
                        // Index 6 is "7 (36pt)", read back below as "36pt".
                        Child<QComboBox>(dialog, "cbSize")->setCurrentIndex(6);
                        // The click flips ShowGradeItem from the false set by Running to true.
                        QTest::mouseClick(Child<QCheckBox>(dialog, "cbShowGradeItem"),
                                          Qt::LeftButton);
                        auto* minutes = Child<QSpinBox>(dialog, "ebTimer");
                        // Selecting first makes "25" replace 12 rather than extend it; 25 lies
                        // within the maximum of 30.
                        minutes->selectAll();
                        QTest::keyClicks(minutes, QStringLiteral("25"));
                        // OK closes the dialog with Accepted, so ExecWith's done(-1) is not
                        // reached.
                        QTest::mouseClick(Child<QPushButton>(dialog, "btnOK"), Qt::LeftButton);
                      }),
             int(QDialog::Accepted));
    const TOptionsValues out = dialog.Values();
    QCOMPARE(out.StudentName, QStringLiteral("Bob"));
    QCOMPARE(out.FontName, lastFont);
    QCOMPARE(out.FontSize, QStringLiteral("36pt"));
    QVERIFY(out.ShowGradeItem);
    QCOMPARE(out.MinutesLeft, 25);
  }

  // A font that is not offered leaves the box with no selection (-1), and Values() then gives an
  // empty FontName. A size with no matching row, here 11pt, comes back as "10pt".
  void fontAndSizeNotInTheLists() {
    TFrmOptions dialog;
    TOptionsValues in = Running();
    in.FontName = QStringLiteral("No Such Font 1234");
    in.FontSize = QStringLiteral("11pt");
    dialog.SetValues(in);
    QCOMPARE(Child<QComboBox>(dialog, "cbFont")->currentIndex(), -1);
    QCOMPARE(dialog.Values().FontName, QString());
    QCOMPARE(dialog.Values().FontSize, QStringLiteral("10pt"));
  }

  // Each row gives the test state (started, expired, clock on) and the enabled state expected for
  // the timer box, for the minutes field with its label, and for the randomize box.
  void enablingRules_data() {
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<bool>("timerEnabled");
    QTest::addColumn<bool>("minutesEnabled");
    QTest::addColumn<bool>("randomizeEnabled");
    // While a test runs, the clock can be switched and the minutes edited, but the choice order is
    // fixed, so randomizing is disabled.
    QTest::newRow("running, clock on") << true << false << true << true << true << false;
    QTest::newRow("running, clock off") << true << false << false << true << false << false;
    // Once time has run out, the clock box is locked too, whatever its state.
    QTest::newRow("timed out") << true << true << true << false << false << false;
    QTest::newRow("timed out, clock off") << true << true << false << false << false << false;
    // With no test started, randomizing becomes editable again.
    QTest::newRow("no test, clock off") << false << false << false << true << false << true;
    // Showing the dialog lets the minutes follow the box, a test or not.
    QTest::newRow("no test, clock on") << false << false << true << true << true << true;
  }

  void enablingRules() {
    QFETCH(bool, started);
    QFETCH(bool, expired);
    QFETCH(bool, timerOn);
    QFETCH(bool, timerEnabled);
    QFETCH(bool, minutesEnabled);
    QFETCH(bool, randomizeEnabled);
    TFrmOptions dialog;
    TOptionsValues in = Running();
    in.TestStarted = started;
    in.TimeExpired = expired;
    in.TimerOn = timerOn;
    dialog.SetValues(in);
    // The enabling is checked only after the dialog is shown and exposed, as the last data row
    // needs.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Child<QCheckBox>(dialog, "cbTimerOn")->isEnabled(), timerEnabled);
    QCOMPARE(Child<QSpinBox>(dialog, "ebTimer")->isEnabled(), minutesEnabled);
    QCOMPARE(Child<QLabel>(dialog, "lblTimer")->isEnabled(), minutesEnabled);
    QCOMPARE(Child<QCheckBox>(dialog, "cbRandomizeChoices")->isEnabled(), randomizeEnabled);
  }

  void timerOnClickDrivesTheMinutes() {
    TFrmOptions dialog;
    TOptionsValues in = Running();
    in.TimerOn = false;
    in.MinutesLeft = 7;
    dialog.SetValues(in);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto* timerOn = Child<QCheckBox>(dialog, "cbTimerOn");
    auto* minutes = Child<QSpinBox>(dialog, "ebTimer");
    QVERIFY(!minutes->isEnabled());
    // Switching the clock on enables the minutes field and its label together.
    QTest::mouseClick(timerOn, Qt::LeftButton);
    QVERIFY(minutes->isEnabled() && Child<QLabel>(dialog, "lblTimer")->isEnabled());
    // While the field is enabled, Values() reads MinutesLeft from it: 5.
    minutes->setValue(5);
    QCOMPARE(dialog.Values().MinutesLeft, 5);
    QVERIFY(dialog.Values().TimerOn);
    // Switching the clock off again disables the field; the 5 typed before is then ignored and the
    // 7 from SetValues comes back.
    QTest::mouseClick(timerOn, Qt::LeftButton);
    QVERIFY(!minutes->isEnabled());
    // What the candidate cannot change comes back as it went in.
    QCOMPARE(dialog.Values().MinutesLeft, 7);
  }

  void minutesOfAnExpiredTestStayUnchanged() {
    TFrmOptions dialog;
    TOptionsValues in = Running();
    in.TimeExpired = true;
    // A spin box clamps any value it is given into its range, so reading the field would give 1;
    // the expected 0 shows that Values() returns the value that went in.
    in.MinutesLeft = 0;  // below the field's minimum of 1
    dialog.SetValues(in);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.Values().MinutesLeft, 0);
  }

  // An empty name keeps OK disabled. Return then does nothing, one typed letter enables OK,
  // Backspace disables it again, and Cancel ends with Rejected.
  void emptyNameCannotBeConfirmed() {
    TFrmOptions dialog;
    TOptionsValues in = Running();
    in.StudentName.clear();
    dialog.SetValues(in);
    auto* ok = Child<QPushButton>(dialog, "btnOK");
    QCOMPARE(ExecWith(dialog,
                      [&] {
                        QVERIFY(!ok->isEnabled());
                        // The default button is disabled, so Return must leave the dialog open.
                        QTest::keyClick(&dialog, Qt::Key_Return);
                        QVERIFY(dialog.isVisible());
                        auto* name = Child<QLineEdit>(dialog, "ebStudentName");
                        QTest::keyClicks(name, QStringLiteral("C"));
                        QVERIFY(ok->isEnabled());
                        QTest::keyClick(name, Qt::Key_Backspace);
                        QVERIFY(!ok->isEnabled());
                        QTest::mouseClick(Child<QPushButton>(dialog, "btnCancel"),
                                          Qt::LeftButton);
                      }),
             int(QDialog::Rejected));
  }
};

// Runs on the offscreen platform unless the caller chose one, so the test needs no display. The
// web engine sandbox is switched off, and the browser's schemes are registered before the
// QApplication is constructed.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  TWebBrowser::RegisterSchemes();
  QApplication app(argc, argv);
  TOptionsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "options_test.moc"
