// The manual in the real help window and browser: every page loads, every link and
// picture stays inside the manual and resolves, every context number opens a place
// that exists, nothing leads out of the manual, and F1 and Shift+F1 reach the help.

#include <functional>

#include <QDialog>
#include <QDirIterator>
#include <QLineEdit>
#include <QMap>
#include <QScopeGuard>
#include <QSet>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWhatsThis>
#include <QtTest>

#include "formhelp.h"
#include "helpcontext.h"
#include "helphook.h"
#include "testprocess.h"
#include "webbrowser.h"

using namespace rizuzu;

namespace {

// What one page of the manual holds, as the browser sees it.
struct TPageFacts {
  bool Loaded = false;
  QString Title;
  QStringList Links;     // resolved href of every link and style sheet
  QSet<QString> Ids;     // the places a fragment may name
  QStringList BadImages; // pictures that did not load
};

const char FactsScript[] = R"(
(function() {
  var links = [];
  document.querySelectorAll('a[href], link[href]').forEach(function(e) { links.push(e.href); });
  document.querySelectorAll('img, script[src], iframe, object, embed').forEach(function(e) {
    links.push(e.src || e.data || '');
  });
  var ids = [];
  document.querySelectorAll('[id], a[name]').forEach(function(e) { ids.push(e.id || e.name); });
  return { title: document.title, links: links, ids: ids };
})()
)";

QString PageOf(const QUrl& url) { return url.path().section(QLatin1Char('/'), -1); }

// Waits in short steps: the web engine keeps the event queue busy, so one long
// processEvents call (as QTest::qWaitFor makes) would not come back before its end.
bool WaitUntil(const std::function<bool()>& done, int limit) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > limit) return false;
    QTest::qWait(20);
  }
  return true;
}

// Waits for the window's page to show url's page at url's place.
bool ShowsPlace(TFHelp* window, const QString& page, const QString& fragment) {
  return WaitUntil([&] {
    const QUrl shown(window->Browser()->LocationURL());
    if (PageOf(shown) != page || shown.fragment() != fragment) return false;
    if (fragment.isEmpty()) return true;
    // The place is on screen: the page scrolled to it (or it is at the top already).
    bool ok = false;
    const QVariant top = window->Browser()->Evaluate(
        QStringLiteral("(function(){var e=document.getElementById('%1');"
                       "return e ? Math.abs(e.getBoundingClientRect().top) < 40 || "
                       "window.scrollY + window.innerHeight >= document.body.scrollHeight - 2 : false;})()")
            .arg(fragment),
        &ok);
    return ok && top.toBool();
  }, 10000);
}

}  // namespace

class THelpTest : public QObject {
  Q_OBJECT

  QMap<QString, TPageFacts> FPages;  // by file name
  THookHelpSystem* FHook = nullptr;

  TFHelp* Window() { return FHook->HelpWindow(); }

private slots:
  void initTestCase() {
    FHook = new THookHelpSystem;
    FHook->ShowContext(hcContents);
    QVERIFY(Window());
    QVERIFY(QTest::qWaitForWindowExposed(Window()));
    // Every file of the manual, read through the window's own browser.
    QDirIterator it(QStringLiteral(":/manual"), {QStringLiteral("*.html")}, QDir::Files);
    while (it.hasNext()) {
      const QString name = QFileInfo(it.next()).fileName();
      TPageFacts facts;
      TWebBrowser* browser = Window()->Browser();
      facts.Loaded = browser->NavigateAndWait(QLatin1String(ManualRoot) + name);
      if (facts.Loaded) {
        // Pictures load after the document; give them the time a reader would.
        WaitUntil([&] {
          for (const TWebImage& image : browser->Images())
            if (!image.Complete) return false;
          return true;
        }, 3000);
        for (const TWebImage& image : browser->Images())
          if (!image.Complete) facts.BadImages << image.Source;
        bool ok = false;
        const QVariantMap map = browser->Evaluate(QString::fromLatin1(FactsScript), &ok).toMap();
        QVERIFY2(ok, qPrintable(name));
        facts.Title = map.value(QStringLiteral("title")).toString();
        facts.Links = map.value(QStringLiteral("links")).toStringList();
        for (const QString& id : map.value(QStringLiteral("ids")).toStringList()) facts.Ids.insert(id);
      }
      FPages.insert(name, facts);
    }
    QVERIFY(FPages.size() >= 20);
  }

  void cleanupTestCase() { delete FHook; }

  void everyPageLoads() {
    for (auto it = FPages.cbegin(); it != FPages.cend(); ++it) {
      QVERIFY2(it->Loaded, qPrintable(it.key()));
      QVERIFY2(!it->Title.isEmpty(), qPrintable(it.key() + " has no title"));
      QVERIFY2(it->BadImages.isEmpty(),
               qPrintable(it.key() + ": pictures not loaded: " + it->BadImages.join(", ")));
    }
  }

  // No dead link and no link out of the manual: every address names a file of the
  // manual and, with a fragment, a place on that page.
  void everyLinkResolvesInsideTheManual() {
    for (auto it = FPages.cbegin(); it != FPages.cend(); ++it) {
      for (const QString& link : it->Links) {
        const QString where = it.key() + " -> " + link;
        const QUrl url(link);
        QVERIFY2(TFHelp::InManual(link), qPrintable(where));
        QVERIFY2(QFile::exists(QLatin1Char(':') + url.path()), qPrintable(where));
        if (url.hasFragment()) {
          const QString page = PageOf(url);
          QVERIFY2(FPages.contains(page), qPrintable(where));
          QVERIFY2(FPages[page].Ids.contains(url.fragment()), qPrintable(where));
        }
      }
    }
  }

  // Every page can be reached from the contents by following links.
  void everyPageIsReachable() {
    QSet<QString> seen{QStringLiteral("index.html")};
    QStringList queue{QStringLiteral("index.html")};
    while (!queue.isEmpty()) {
      const QString page = queue.takeFirst();
      for (const QString& link : FPages.value(page).Links) {
        const QString target = PageOf(QUrl(link));
        if (target.endsWith(QLatin1String(".html")) && !seen.contains(target)) {
          seen.insert(target);
          queue << target;
        }
      }
    }
    for (const QString& page : FPages.keys()) QVERIFY2(seen.contains(page), qPrintable(page));
  }

  // Every context number names a page of the manual and a place on it.
  void everyContextHasItsTopic() {
    for (int context : HelpContexts()) {
      const QUrl url(HelpTopicUrl(context));
      const QString page = PageOf(url);
      const QString where = QString::number(context) + " -> " + url.toString();
      QVERIFY2(FPages.contains(page), qPrintable(where));
      if (url.hasFragment()) QVERIFY2(FPages[page].Ids.contains(url.fragment()), qPrintable(where));
    }
    // An unknown number falls back to the contents.
    QCOMPARE(HelpTopicUrl(4711), QStringLiteral("qrc:/manual/index.html"));
  }

  // The fields' numbers all have their pop-up texts.
  void popupTextsExist() {
    for (int context = hcCategoryCaption; context <= hcTestQuestions; ++context) {
      QVERIFY2(!HelpPopupText(context).isEmpty(), qPrintable(QString::number(context)));
      QVERIFY(HelpPopupHtml(context).startsWith(QLatin1String("<p><b>")));
    }
    QVERIFY(HelpPopupText(hcMainWindow).isEmpty());
  }

  void opensOnTheTopicOfAContextNumber_data() {
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("place");
    QTest::newRow("question type") << int(hcQuestionType) << "editor-question.html" << "type";
    QTest::newRow("answers tab") << int(hcAnswersTab) << "mainwindow.html" << "answers";
    QTest::newRow("analysis window") << int(hcAnalysis) << "analysis.html" << "";
    QTest::newRow("examiner clock") << int(hcPause) << "exam-clock.html" << "pause";
    QTest::newRow("unknown number") << 4711 << "index.html" << "";
  }
  void opensOnTheTopicOfAContextNumber() {
    QFETCH(int, context);
    QFETCH(QString, page);
    QFETCH(QString, place);
    FHook->ShowContext(context);
    QVERIFY(Window()->isVisible());
    QVERIFY2(ShowsPlace(Window(), page, place), qPrintable(Window()->Browser()->LocationURL()));
  }

  // Neither a page's script nor an address handed to the window leads out of the manual.
  void nothingLeadsOutOfTheManual() {
    const QStringList targets = {QStringLiteral("https://example.com/"),
                                 QStringLiteral("file:///etc/hostname"),
                                 QStringLiteral("qrc:/pxscommon/ABOUT.HTML"),
                                 QStringLiteral("res:///proc/self/exe/CUSTOM.HTML")};
    FHook->ShowContext(hcFind);
    QVERIFY(ShowsPlace(Window(), QStringLiteral("find.html"), QString()));
    TWebBrowser* browser = Window()->Browser();
    for (const QString& target : targets) {
      bool ok = false;
      browser->Evaluate(QStringLiteral("location.href = '%1'; true").arg(target), &ok);
      QVERIFY(ok);
      QTest::qWait(300);
      QVERIFY2(PageOf(QUrl(browser->LocationURL())) == QLatin1String("find.html"), qPrintable(target));
    }
    // Handed to the window itself, such an address shows the contents.
    for (const QString& target : targets) {
      FHook->ShowContext(hcTemplates);
      QVERIFY(ShowsPlace(Window(), QStringLiteral("templates.html"), QString()));
      Window()->ShowTopic(target);
      QVERIFY2(ShowsPlace(Window(), QStringLiteral("index.html"), QString()), qPrintable(target));
    }
  }

  // F1 opens the topic of the focused control, also from a modal dialog, where the help
  // window must be modal itself to be usable; Shift+F1 starts pointing at a control.
  void keysReachTheHelp() {
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    auto* plain = new QLineEdit(&dialog);
    auto* typed = new QLineEdit(&dialog);
    layout->addWidget(plain);
    layout->addWidget(typed);
    SetHelpContext(&dialog, hcCategoryEditor);
    SetHelpContext(typed, hcQuestionType);
    QVERIFY(typed->whatsThis().contains(QLatin1String("Single-answer")));
    bool modal = false;
    QTimer::singleShot(0, &dialog, [&] {
      // However the steps end, the dialog closes and the test goes on.
      const auto close = qScopeGuard([&] { dialog.done(QDialog::Accepted); });
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      typed->setFocus();
      QTest::keyClick(typed, Qt::Key_F1);
      QVERIFY(ShowsPlace(Window(), QStringLiteral("editor-question.html"), QStringLiteral("type")));
      modal = Window()->isVisible() && Window()->windowModality() == Qt::ApplicationModal;
      // Escape takes the reader back to the dialog.
      QVERIFY(QTest::qWaitForWindowActive(Window()));
      QTest::keyClick(Window()->Browser()->focusProxy() ? Window()->Browser()->focusProxy()
                                                       : static_cast<QWidget*>(Window()),
                      Qt::Key_Escape);
      QTRY_VERIFY(!Window()->isVisible());
      dialog.activateWindow();
      QVERIFY(QTest::qWaitForWindowActive(&dialog));
      // A control without a number of its own has that of its window.
      plain->setFocus();
      QTest::keyClick(plain, Qt::Key_F1);
      QVERIFY(ShowsPlace(Window(), QStringLiteral("editor-category.html"), QString()));
      Window()->close();
      QTest::keyClick(plain, Qt::Key_F1, Qt::ShiftModifier);
      QVERIFY(QWhatsThis::inWhatsThisMode());
      QWhatsThis::leaveWhatsThisMode();
    });
    dialog.exec();
    QVERIFY(modal);
    // Without a modal dialog the manual is an ordinary window beside the program's.
    FHook->ShowContext(hcContents);
    QCOMPARE(Window()->windowModality(), Qt::NonModal);
  }
};

int main(int argc, char** argv) {
  QTemporaryDir folder;
  IsolateTestProcess(folder.path());
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  QApplication app(argc, argv);
  THelpTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "help_test.moc"
