// The window side of libpxscommon.so through its exports: the About page, the web
// engine check, the calendar, and the icons the other programs take from the library.

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include "browsercheck.h"
#include "clndr.h"
#include "formabout.h"
#include "modalanswerer.h"
#include "pxscommon_gui.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// Runs script in the page and waits for its value (at most 10 s).
QVariant RunScript(QWebEnginePage* page, const QString& script) {
  // runJavaScript answers asynchronously, so a local event loop runs until the callback stores the
  // value and quits it. The single-shot timer quits the loop after 10 s, which leaves result as an
  // invalid QVariant.
  QVariant result;
  bool done = false;
  QEventLoop loop;
  page->runJavaScript(script, [&](const QVariant& value) {
    result = value;
    done = true;
    loop.quit();
  });
  QTimer::singleShot(10000, &loop, &QEventLoop::quit);
  // The done check skips the loop when the value has already arrived, since a quit before exec
  // would be lost and the loop would wait the full 10 s.
  if (!done) loop.exec();
  return result;
}

// Recognises the calendar dialog only by its window title, for use as a TModalAnswerer match.
bool IsCalendar(QWidget* w) { return w->windowTitle() == QLatin1String("Calendar"); }

// The button showing text (its Alt letter marker left aside).
QPushButton* ButtonOf(QWidget* dialog, const QString& text) {
  // findChildren searches all descendants, and '&' is stripped so that a label such as &OK still
  // matches OK. The function returns null when no button matches.
  for (QPushButton* button : dialog->findChildren<QPushButton*>())
    if (button->text().remove(QLatin1Char('&')) == text) return button;
  return nullptr;
}

}  // namespace

// Qt Test runs each private slot as a test function, and a slot ending in _data supplies the rows
// for the slot of the same name.
class TPxsCommonGuiTest : public QObject {
  Q_OBJECT
private slots:
  void AboutPageShowsItsSevenFields();
  void AboutArgumentKeepsFieldsInPlace();
  void AboutOpensOnOKAndClosesByKey_data();
  void AboutOpensOnOKAndClosesByKey();
  void WebEngineVersionVerdict_data();
  void WebEngineVersionVerdict();
  void CheckIEVerPassesThisEngine();
  void CalendarReturnsTheDateGivenOnOK();
  void CalendarOpensOnTodayForZero();
  void CalendarCancelLeavesTheDate();
  void IconsLoadFromTheLibrary();
};

void TPxsCommonGuiTest::AboutPageShowsItsSevenFields() {
  // AboutFields gives the values the page should show, indexed by the af constants.
  const QStringList expected = AboutFields();
  QCOMPARE(expected.size(), 7);
  QVERIFY(!expected[afProduct].isEmpty());
  QVERIFY(expected[afMemory].endsWith(QLatin1String(" KB")));

  QStringList shown;
  QString title, href;
  TModalAnswerer answerer;
  // ShowAbout blocks in a modal dialog, so the step is queued and the answerer started before it
  // is called. The action reads the page and then closes the box.
  answerer.Expect(QStringLiteral("About box"),
                  [](QWidget* w) { return w->objectName() == QLatin1String("TFAbout"); },
                  [&](QWidget* w) {
                    auto* view = w->findChild<QWebEngineView*>();
                    // The script maps the seven element IDs to their text. At index 3 it reads the
                    // href of the 'link' element instead, so indices 2 and 3 both come from the
                    // same element.
                    const QVariant fields = RunScript(view->page(), QStringLiteral(
                        "['product','version','link','link','os','engine','memory']"
                        ".map(function (id, i) { return i == 3 ? document.getElementById(id).href"
                        " : document.getElementById(id).textContent; })"));
                    shown = fields.toStringList();
                    title = w->windowTitle();
                    // The page's own OK button closes the box.
                    RunScript(view->page(), QStringLiteral("document.getElementById('ok').click()"));
                  });
  answerer.Start();
  ShowAbout(nullptr);
  // Done is true only if the About step ran; otherwise Failed names the step that timed out.
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(shown.size(), 7);
  for (int i = 0; i < 7; ++i) {
    // The browser gives the link back in its canonical form.
    const QString want = i == afLinkAddress ? QUrl(expected[i]).toString() : expected[i];
    QCOMPARE(shown[i], want);
  }
  QCOMPARE(title, QStringLiteral("About ") + expected[afProduct]);
  // The library's res: handler, which knows none of the program's pages, is gone again.
  QCOMPARE(QWebEngineProfile::defaultProfile()->urlSchemeHandler("res"), nullptr);
}

void TPxsCommonGuiTest::AboutOpensOnOKAndClosesByKey_data() {
  QTest::addColumn<int>("key");
  // Each row runs the test once, and QFETCH reads the key.
  QTest::newRow("Return") << int(Qt::Key_Return);
  QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TPxsCommonGuiTest::AboutOpensOnOKAndClosesByKey() {
  QFETCH(int, key);
  QString focused;
  bool leftOpen = false;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("About box"),
                  [](QWidget* w) { return w->objectName() == QLatin1String("TFAbout"); },
                  [&](QWidget* w) {
                    // Should the key not close it, the test goes on all the same.
                    QPointer<QDialog> box(static_cast<QDialog*>(w));
                    // If the box is still visible after 10 s, this fallback rejects it and sets
                    // leftOpen, so the test fails instead of hanging. The QPointer covers a box
                    // already destroyed, and the timer belongs to w, so it goes away with it.
                    QTimer::singleShot(10000, w, [box, &leftOpen] {
                      if (!box || !box->isVisible()) return;
                      leftOpen = true;
                      box->reject();
                    });
                    auto* view = w->findChild<QWebEngineView*>();
                    const QString active = QStringLiteral(
                        "document.activeElement ? document.activeElement.id : ''");
                    // The comparison is retried until the page reports focus on the element with
                    // id 'ok', for up to 5000 ms. A failure returns from this lambda only, and the
                    // later comparison of focused then fails.
                    QTRY_COMPARE_WITH_TIMEOUT(RunScript(view->page(), active).toString(),
                                              QStringLiteral("ok"), 5000);
                    focused = RunScript(view->page(), active).toString();
                    QWidget* target = QApplication::focusWidget();
                    // The key goes to Qt's focus widget, or to the view's focus proxy when no
                    // widget has focus.
                    QTest::keyClick(target ? target : view->focusProxy(), Qt::Key(key));
                  });
  answerer.Start();
  ShowAbout(nullptr);
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(focused, QStringLiteral("ok"));
  // If leftOpen is true, the fallback closed the box rather than the key.
  QVERIFY(!leftOpen);
}

void TPxsCommonGuiTest::AboutArgumentKeepsFieldsInPlace() {
  // The first field has a ';' inside it, and the third and fourth are empty.
  const QStringList fields{QStringLiteral("Exam; Pro"), QStringLiteral("1.0"), QString(),
                           QString(), QStringLiteral("OS"), QStringLiteral("6.4"),
                           QStringLiteral("1024 KB")};
  const QString argument = AboutArgument(fields);
  // The ';' inside a field becomes ',', so splitting on ';' gives exactly seven parts with the
  // empty fields kept in place.
  QCOMPARE(argument, QStringLiteral("Exam, Pro;1.0;;;OS;6.4;1024 KB"));
  QCOMPARE(argument.split(QLatin1Char(';')).size(), 7);
}

void TPxsCommonGuiTest::WebEngineVersionVerdict_data() {
  QTest::addColumn<QString>("version");
  QTest::addColumn<bool>("supported");
  QTest::newRow("5.15.2 below") << "5.15.2" << false;
  QTest::newRow("6.3.9 below") << "6.3.9" << false;
  // A bare major number of 6 is below 6.4.
  QTest::newRow("6 below") << "6" << false;
  QTest::newRow("6.4 at") << "6.4" << true;
  QTest::newRow("6.4.0 at") << "6.4.0" << true;
  QTest::newRow("6.4.2 above") << "6.4.2" << true;
  // 6.10.0 passing shows that the parts compare as numbers; as text, "6.10.0" would sort below
  // "6.4".
  QTest::newRow("6.10.0 above") << "6.10.0" << true;
  QTest::newRow("7.0 above") << "7.0" << true;
  // Nothing readable is version 0, which passes.
  QTest::newRow("empty") << "" << true;
  QTest::newRow("no number") << "unknown" << true;
  QTest::newRow("0.0") << "0.0" << true;
}

void TPxsCommonGuiTest::WebEngineVersionVerdict() {
  QFETCH(QString, version);
  QFETCH(bool, supported);
  QCOMPARE(WebEngineVersionSupported(version), supported);
}

void TPxsCommonGuiTest::CheckIEVerPassesThisEngine() {
  // The engine we build with is the minimum or newer: no message, go on.
  QCOMPARE(CheckIEVer(nullptr), 1);
  QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TPxsCommonGuiTest::CalendarReturnsTheDateGivenOnOK() {
  // 0.75 of a day is 18:00, and 29 February is valid in 2004. The fraction must come back
  // unchanged on OK.
  const double given = SerialFromDate(QDate(2004, 2, 29)) + 0.75;  // 18:00
  double date = given;
  int year = 0, month = -1;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("calendar"), IsCalendar, [&](QWidget* w) {
    // The spin box holds the year and the combo box the month, zero-based, so index 1 is February;
    // the dialog opened on the given date.
    year = w->findChild<QSpinBox*>()->value();
    month = w->findChild<QComboBox*>()->currentIndex();
    ButtonOf(w, QStringLiteral("OK"))->click();
  });
  answerer.Start();
  QCOMPARE(ShowCalendar(nullptr, &date), 1);
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(year, 2004);
  QCOMPARE(month, 1);
  // The comparison is exact, time of day included, because OK without changes returns the value as
  // given.
  QCOMPARE(date, given);
}

void TPxsCommonGuiTest::CalendarOpensOnTodayForZero() {
  // A date of zero makes the calendar open on today, and OK writes today's serial with no time
  // fraction.
  double date = 0;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("calendar"), IsCalendar,
                  [](QWidget* w) { ButtonOf(w, QStringLiteral("OK"))->click(); });
  answerer.Start();
  QCOMPARE(ShowCalendar(nullptr, &date), 1);
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(DateFromSerial(date), QDate::currentDate());
  QCOMPARE(date, SerialFromDate(QDate::currentDate()));
}

void TPxsCommonGuiTest::CalendarCancelLeavesTheDate() {
  double date = SerialFromDate(QDate(1999, 12, 31));
  const double given = date;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("calendar"), IsCalendar, [](QWidget* w) {
    // Changing the month first makes the dialog's date differ from the given one, so the check
    // below shows whether Cancel writes it back.
    w->findChild<QComboBox*>()->setCurrentIndex(5);
    ButtonOf(w, QStringLiteral("Cancel"))->click();
  });
  answerer.Start();
  QCOMPARE(ShowCalendar(nullptr, &date), 0);
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(date, given);
  // A null pointer returns 0. No answerer is set up here, so a dialog that opened would block the
  // test.
  QCOMPARE(ShowCalendar(nullptr, nullptr), 0);
}

void TPxsCommonGuiTest::IconsLoadFromTheLibrary() {
  QList<QImage> icons;
  // Each path is CommonIconPathFormat filled in by QString::arg with the ID, for every ID from
  // first to last inclusive.
  for (int id = FirstCommonIcon; id <= LastCommonIcon; ++id) {
    const QImage icon(QString::fromLatin1(CommonIconPathFormat).arg(id));
    QVERIFY2(!icon.isNull(), qPrintable(QString::number(id)));
    QCOMPARE(icon.size(), QSize(16, 16));
    // Something is drawn, and no two icons are the same picture.
    const QImage pixels = icon.convertToFormat(QImage::Format_ARGB32);
    int drawn = 0;
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) drawn += qAlpha(pixels.pixel(x, y)) > 0;
    QVERIFY2(drawn > 30, qPrintable(QString::number(id)));
    // Each icon is compared pixel for pixel with every earlier one.
    for (const QImage& other : icons) QVERIFY(other != icon);
    icons << icon;
  }
}

int main(int argc, char** argv) {
  // The environment variable is set before anything creates the web engine.
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // This runs before QApplication is created, which is the point by which Qt WebEngine needs
  // custom URL schemes registered.
  TWebBrowser::RegisterSchemes();
  QApplication app(argc, argv);
  TPxsCommonGuiTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "pxscommon_gui_test.moc"
