// Help in the main window: "Content" and F1 open the manual (F1 on the topic of the tab
// shown), and Escape, which closes the editors, does nothing to the main window.

#include <QAction>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QUrl>
#include <QtTest>

#include "formhelp.h"
#include "helphook.h"
#include "modalanswerer.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// The page and place the help window shows, once it has loaded them.
// Polled in short steps: the web engine keeps the event queue busy, so one long
// processEvents call (as QTest::qWaitFor makes) would not come back before its end.
bool Shows(const QString& page, const QString& place) {
  QElapsedTimer clock;
  clock.start();
  const auto shown = [&] {
    TFHelp* help = THookHelpSystem::Instance()->HelpWindow();
    if (!help || !help->isVisible()) return false;
    const QUrl url(help->Browser()->LocationURL());
    return url.path().endsWith(QLatin1Char('/') + page) && url.fragment() == place;
  };
  while (!shown()) {
    if (clock.elapsed() > 10000) return false;
    QTest::qWait(20);
  }
  return true;
}

}  // namespace

class TMainHelpTest : public QObject {
  Q_OBJECT

  THookHelpSystem* FHook = nullptr;

private slots:
  void initTestCase() { FHook = new THookHelpSystem; }
  void cleanupTestCase() { delete FHook; }

  void contentOpensTheManual() {
    auto window = NewWindow();
    auto* content = window->findChild<QAction*>(QStringLiteral("mnuContent"));
    QVERIFY(content);
    QVERIFY(content->isEnabled());
    content->trigger();
    QVERIFY(Shows(QStringLiteral("index.html"), QString()));
    FHook->HelpWindow()->close();
  }

  void f1OpensTheTopicOfTheTabShown() {
    auto window = NewWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("pcMain"));
    tabs->setCurrentIndex(3);
    auto* answers = window->findChild<QListView*>(QStringLiteral("lvAnswers"));
    answers->setFocus();
    QTRY_VERIFY(answers->hasFocus());
    QTest::keyClick(answers, Qt::Key_F1);
    QVERIFY(Shows(QStringLiteral("mainwindow.html"), QStringLiteral("answers")));
    FHook->HelpWindow()->close();

    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    tabs->setCurrentIndex(0);
    auto* title = window->findChild<QLineEdit*>(QStringLiteral("ebTitle"));
    title->setFocus();
    QTRY_VERIFY(title->hasFocus());
    QTest::keyClick(title, Qt::Key_F1);
    QVERIFY(Shows(QStringLiteral("mainwindow.html"), QStringLiteral("common")));
    FHook->HelpWindow()->close();
  }

  // The password prompt, a dialog both programs share, opens the authors' page on it.
  void f1InThePasswordPrompt() {
    TExam exam;
    FillSample(exam);
    const QString file = Save(exam, QStringLiteral("locked.sch"), "secret");
    auto window = NewWindow();
    bool shown = false;
    TModalAnswerer modal;
    modal.Expect(QStringLiteral("password prompt"),
                 [](QWidget* w) { return w->objectName() == QLatin1String("FormPassword"); },
                 [&](QWidget* prompt) {
                   auto* field = prompt->findChild<QLineEdit*>(QStringLiteral("ebPass"));
                   QTest::keyClick(field, Qt::Key_F1);
                   shown = Shows(QStringLiteral("password.html"), QStringLiteral("opening"));
                   FHook->HelpWindow()->close();
                   static_cast<QDialog*>(prompt)->reject();
                 });
    modal.ExpectMessage(QStringLiteral("cannot open"), [](QWidget* box) { box->close(); });
    modal.Start();
    window->OpenFile(file);
    QVERIFY2(modal.Failed().isEmpty(), qPrintable(modal.Failed()));
    QVERIFY(shown);
  }

  // The key that cancels a dialog has nothing to cancel here: the window stays open and
  // the field keeps what was typed.
  void escapeDoesNothingToTheMainWindow() {
    auto window = NewWindow();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* title = window->findChild<QLineEdit*>(QStringLiteral("ebTitle"));
    title->setFocus();
    QTRY_VERIFY(title->hasFocus());
    QTest::keyClicks(title, QStringLiteral("Algebra"));
    QTest::keyClick(title, Qt::Key_Escape);
    QTest::qWait(200);
    QVERIFY(window->isVisible());
    QCOMPARE(title->text(), QStringLiteral("Algebra"));
    QCOMPARE(window->Exam().Title(), std::string("Algebra"));
    QVERIFY(window->Exam().Modified());
  }
};

int main(int argc, char** argv) {
  TMainHelpTest tests;
  return RunTests(tests, argc, argv);
}

#include "help_test.moc"
