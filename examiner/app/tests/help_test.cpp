// Help in the examiner: "Content" in the Help menu opens the manual at its contents,
// and F1 opens it on the page about the window.

#include <QAction>
#include <QElapsedTimer>
#include <QUrl>
#include <QtTest>

#include "formhelp.h"
#include "formmain.h"
#include "helphook.h"
#include "options.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// The page the help window shows, polled in short steps (the web engine keeps the event
// queue busy, so one long wait would not come back before its end).
bool Shows(const QString& page) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < 10000) {
    TFHelp* help = THookHelpSystem::Instance()->HelpWindow();
    if (help && help->isVisible() &&
        QUrl(help->Browser()->LocationURL()).path().endsWith(QLatin1Char('/') + page))
      return true;
    QTest::qWait(20);
  }
  return false;
}

}  // namespace

class TExaminerHelpTest : public QObject {
  Q_OBJECT

private slots:
  void contentAndF1OpenTheManual() {
    THookHelpSystem hook;
    TOptions options;
    TFMain window(options);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));

    QAction* content = Action(window, "acContent");
    QVERIFY(content);
    QVERIFY(content->isEnabled());
    content->trigger();
    QVERIFY(Shows(QStringLiteral("index.html")));
    hook.HelpWindow()->close();

    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QWidget* browser = window.findChild<QWidget*>(QStringLiteral("wbQuestion"));
    QTest::keyClick(browser->focusProxy() ? browser->focusProxy() : browser, Qt::Key_F1);
    QVERIFY(Shows(QStringLiteral("exam-window.html")));
  }
};

int main(int argc, char** argv) {
  PrepareProcess("help");
  TExaminerHelpTest tests;
  return RunTests(tests, argc, argv, "help");
}

#include "help_test.moc"
