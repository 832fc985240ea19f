// The clock of a running test on a clock the test moves: the gauge and the time left,
// Pause, Timer On, the time-out question and both its answers, and the Options dialog
// (the pages' font, the minutes left).

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QSpinBox>
#include <QtTest>

#include "a11yaudit.h"
#include "formmain.h"
#include "formoptions.h"
#include "testsupport.h"
#include "timegauge.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

QString MakeClockSchema(std::vector<int>& firstAnswers) {
  TSchema s;
  const int c = s.AddCategory("General");
  std::vector<TQuestion*> q;
  for (int i = 0; i < 4; ++i) q.push_back(s.AddChoice(c, TQuestionType::qtSingle, {0, 1}));
  firstAnswers = AnswerIDs(s.Exam(), *q[0]);
  // Two of the schema's four questions: half of its 60 minutes.
  s.AddSimpleTest("Half", {q[0], q[1]});
  return s.Save("clock.sch");
}

// Adds a copy of a system family from a second maker: the font database then names the
// family twice, each with its maker in brackets. -1 when there is nothing to copy.
int AddSecondMakersFamily() {
  QFile file(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
  if (!file.open(QIODevice::ReadOnly)) return -1;
  QByteArray font = file.readAll();
  const auto u16 = [&font](int at) { return (uchar(font[at]) << 8) | uchar(font[at + 1]); };
  const auto u32 = [&u16](int at) { return (quint32(u16(at)) << 16) | quint32(u16(at + 2)); };
  // The maker is the vendor field of the OS/2 table, 58 bytes into it.
  for (int i = 0, tables = u16(4); i < tables; ++i) {
    const int record = 12 + 16 * i;
    if (font.mid(record, 4) == "OS/2") font.replace(int(u32(record + 8)) + 58, 4, "Test");
  }
  return QFontDatabase::addApplicationFontFromData(font);
}

}  // namespace

class TClockTest : public QObject {
  Q_OBJECT

  QString FFile;
  std::vector<int> FFirstAnswers;
  TTestClock FClock;
  std::unique_ptr<TOptions> FOptions;
  std::unique_ptr<TFMain> FWindow;
  std::unique_ptr<TModalAnswerer> FModal;

  TFMain& W() { return *FWindow; }
  QString TimeText() { return W().findChild<QLabel*>("lblTime")->text(); }
  bool TimeEnabled() {
    return W().findChild<QLabel*>("lblTime")->isEnabled() &&
           W().findChild<QLabel*>("lblRmng")->isEnabled();
  }
  TPieGauge* Gauge() { return W().findChild<TPieGauge*>("gTime"); }

private slots:
  void initTestCase() { FFile = MakeClockSchema(FFirstAnswers); }

  // Every case starts on the first question of a running test, the clock at 30 minutes.
  void init() {
    FOptions = std::make_unique<TOptions>();
    FOptions->TimerOn = false;  // a predefined test turns the clock on anyway
    FWindow = std::make_unique<TFMain>(*FOptions);
    W().SetNow(FClock.Function());
    W().show();
    FModal = std::make_unique<TModalAnswerer>();
    FModal->Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    W().OpenSchema(FFile);
    FModal->Clear();
    QVERIFY(StartTest(W(), "Half"));
  }

  void cleanup() {
    QVERIFY2(FModal->Unexpected().isEmpty(), qPrintable(FModal->Unexpected().join("; ")));
    FModal.reset();
    FWindow.reset();
  }

  void gaugeCountsDownTheTestsShare() {
    QVERIFY(W().Options().TimerOn);
    QCOMPARE(Gauge()->MaxValue(), 1800);
    QCOMPARE(TimeText(), QStringLiteral("00:30:00"));
    QVERIFY(TimeEnabled());
    QVERIFY(Action(W(), "acPause")->isEnabled());
    QVERIFY(Action(W(), "acTimerOn")->isChecked());
    FClock.Advance(90);
    W().Tick();
    QCOMPARE(TimeText(), QStringLiteral("00:28:30"));
    QCOMPARE(Gauge()->Progress(), 90);
    QCOMPARE(W().Options().MinutesLeft, 28);
    // The painted clock tells a screen reader the same.
    QCOMPARE(Gauge()->accessibleName(), QStringLiteral("Time Remaining"));
    QCOMPARE(Gauge()->accessibleDescription(), QStringLiteral("Time Remaining 00:28:30"));
  }

  // The time gone and the time left stand apart (3:1, as WCAG AA asks of graphics) in the
  // style's palette and in a high-contrast one, where maroon on black would vanish.
  void gaugeReadableInEveryPalette() {
    FClock.Advance(900);
    W().Tick();
    for (bool highContrast : {false, true}) {
      if (highContrast) W().setPalette(a11yaudit::HighContrastPalette());
      const QImage grab = Gauge()->grab().toImage();
      const QPoint centre = grab.rect().center();
      const QColor gone = grab.pixelColor(centre + QPoint(8, 0));
      const QColor left = grab.pixelColor(centre - QPoint(8, 0));
      QCOMPARE(gone, Gauge()->PaintedForeColor());
      QCOMPARE(left, Gauge()->PaintedBackColor());
      QVERIFY2(a11yaudit::ContrastRatio(gone, left) >= 3,
               qPrintable(gone.name() + QLatin1Char('/') + left.name()));
    }
  }

  void pauseLeavesTheTimeLeftUnchanged() {
    FClock.Advance(60);
    W().Tick();
    FModal->Expect([this](QWidget* w) {
      FClock.Advance(300);  // five minutes away from the desk
      static_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    QVERIFY(Trigger(W(), "acPause"));
    QCOMPARE(FModal->Seen(), QStringList({"Window test"}));
    QCOMPARE(TimeText(), QStringLiteral("00:29:00"));
  }

  void timeWithTheClockOffStillCounts() {
    QVERIFY(Trigger(W(), "acTimerOn"));  // off
    QVERIFY(!W().Options().TimerOn);
    QCOMPARE(TimeText(), QStringLiteral("00:00:00"));
    QVERIFY(!TimeEnabled());
    QVERIFY(!Action(W(), "acPause")->isEnabled());
    FClock.Advance(300);
    W().Tick();
    QCOMPARE(TimeText(), QStringLiteral("00:00:00"));
    QVERIFY(Trigger(W(), "acTimerOn"));  // on again
    QCOMPARE(TimeText(), QStringLiteral("00:25:00"));
    QVERIFY(TimeEnabled());
  }

  void gaugeMenuSwitchesTheClockOnAgain() {
    QVERIFY(Trigger(W(), "acTimerOn"));  // off
    QVERIFY(!TimeEnabled());
    // The menu is opened with the mouse, as a candidate would, and its "Timer On" item
    // clicked once it is up.
    QStringList offered;
    QTimer finder;
    finder.setInterval(10);
    connect(&finder, &QTimer::timeout, this, [&] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return;
      finder.stop();
      for (QAction* action : menu->actions()) offered << a11yaudit::Plain(action->text());
      for (QAction* action : menu->actions())
        if (a11yaudit::Plain(action->text()) == QLatin1String("Timer On"))
          QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
      if (menu->isVisible()) menu->close();
    });
    finder.start();
    // Through the window, where a right button press becomes a context menu request.
    QTest::mouseClick(W().windowHandle(), Qt::RightButton, {},
                      Gauge()->mapTo(&W(), Gauge()->rect().center()));
    QTRY_VERIFY_WITH_TIMEOUT(!finder.isActive(), 5000);
    QCOMPARE(offered, QStringList({"Timer On", "Pause"}));
    QTRY_VERIFY(W().Options().TimerOn);
    QVERIFY(TimeEnabled());
    QCOMPARE(TimeText(), QStringLiteral("00:30:00"));
  }

  void optionsKeepTheSecondsWhenTheMinutesStay() {
    const QDateTime start = W().Options().StartTime;
    FClock.Advance(13);
    W().Tick();
    QCOMPARE(TimeText(), QStringLiteral("00:29:47"));
    FModal->Expect([](QWidget* w) {
      // Only the size changes; the minutes field keeps its 29.
      w->findChild<QComboBox*>("cbSize")->setCurrentIndex(2);
      static_cast<QDialog*>(w)->accept();
    });
    QVERIFY(Trigger(W(), "acOptions"));
    QCOMPARE(TimeText(), QStringLiteral("00:29:47"));
    QCOMPARE(W().Options().StartTime, start);
    QCOMPARE(W().Options().MinutesLeft, 29);
  }

  void optionsOfferFamiliesThePagesCanUse() {
    const int added = AddSecondMakersFamily();
    if (added < 0) QSKIP("no DejaVu Sans file to copy");
    auto remove = qScopeGuard([added] { QFontDatabase::removeApplicationFont(added); });
    QVERIFY(QFontDatabase::families().contains("DejaVu Sans [Test]"));
    QStringList offered;
    FModal->Expect([&offered](QWidget* w) {
      auto* fonts = w->findChild<QComboBox*>("cbFont");
      for (int i = 0; i < fonts->count(); ++i) offered << fonts->itemText(i);
      // The candidate takes the first entry of the family.
      fonts->setCurrentIndex(fonts->findText("DejaVu Sans", Qt::MatchStartsWith));
      static_cast<QDialog*>(w)->accept();
    });
    QVERIFY(Trigger(W(), "acOptions"));
    QCOMPARE(offered.count("DejaVu Sans"), 1);
    QCOMPARE(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
    for (const QString& family : offered) QVERIFY2(!family.contains('['), qPrintable(family));
    QCOMPARE(W().Options().FontName, QStringLiteral("DejaVu Sans"));
    QVERIFY(WaitForPage(W()));
    QCOMPARE(W().Browser()->Evaluate("getComputedStyle(document.body).fontFamily").toString(),
             QStringLiteral("\"DejaVu Sans\""));
  }

  void timeOutAnsweredNoEndsTheTest() {
    QVERIFY(Choose(W(), {FFirstAnswers[1]}));
    FModal->ExpectMessage(QMessageBox::No);
    FClock.Advance(30 * 60 + 1);
    W().Tick();
    QCOMPARE(FModal->Messages(),
             QStringList({"Window test|Your time has expired.\nDo you want to continue the test "
                          "anyway?\n(Select 'No' to end the test.)"}));
    // The page's answer was taken before the score.
    QCOMPARE(W().Test().Questions()->Items(0)->Answers()->Count(), 1);
    QVERIFY(W().findChild<QWidget*>("pnlLine")->isVisible());
    QCOMPARE(W().Score(), 50);
  }

  void timeOutAnsweredYesGoesOnWithoutClock() {
    FModal->ExpectMessage(QMessageBox::Yes);
    FClock.Advance(30 * 60 + 1);
    W().Tick();
    QCOMPARE(FModal->Messages().size(), 1);
    QVERIFY(W().findChild<QWidget*>("pnlButtons")->isVisible());
    QCOMPARE(TimeText(), QStringLiteral("00:00:00"));
    QVERIFY(!TimeEnabled());
    QVERIFY(!Action(W(), "acTimerOn")->isEnabled());
    QVERIFY(!Action(W(), "acPause")->isEnabled());
    // The test goes on, and no second question comes.
    QVERIFY(Click(W(), "btnNextItem"));
    QCOMPARE(W().CurrentIndex(), 1);
    QVERIFY(!Action(W(), "acTimerOn")->isEnabled());
    FClock.Advance(600);
    W().Tick();
    QCOMPARE(FModal->Messages().size(), 1);
  }

  void optionsChangeThePagesFontAndTheMinutesLeft() {
    QString font;
    FModal->Expect([&font](QWidget* w) {
      auto* dialog = qobject_cast<TFrmOptions*>(w);
      QVERIFY(dialog);
      // Randomizing is fixed while a test runs; the minutes can be set.
      QVERIFY(!dialog->findChild<QCheckBox*>("cbRandomizeChoices")->isEnabled());
      auto* fonts = dialog->findChild<QComboBox*>("cbFont");
      const int dejavu = fonts->findText("DejaVu Sans");
      fonts->setCurrentIndex(dejavu >= 0 ? dejavu : 0);
      font = fonts->currentText();
      dialog->findChild<QComboBox*>("cbSize")->setCurrentIndex(3);  // 14pt
      auto* minutes = dialog->findChild<QSpinBox*>("ebTimer");
      QVERIFY(minutes->isEnabled());
      QCOMPARE(minutes->maximum(), 30);
      minutes->setValue(10);
      dialog->accept();
    });
    QVERIFY(Trigger(W(), "acOptions"));
    QCOMPARE(W().Options().FontName, font);
    QCOMPARE(W().Options().FontSize, QStringLiteral("14pt"));
    QCOMPARE(QString::fromStdString(W().Exam().FontName()), font);
    QCOMPARE(TimeText(), QStringLiteral("00:10:00"));
    // The question is shown again in the new font.
    QVERIFY(WaitForPage(W()));
    const QString style = W().Browser()->Evaluate(
        "getComputedStyle(document.body).fontFamily + '|' + getComputedStyle(document.body).fontSize").toString();
    QVERIFY2(style.contains(font) && style.endsWith("|18.6667px"), qPrintable(style));
  }
};

int main(int argc, char** argv) {
  PrepareProcess("clock");
  TClockTest tests;
  return RunTests(tests, argc, argv, "clock");
}

#include "clock_test.moc"
