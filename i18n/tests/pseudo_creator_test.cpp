// The authoring program under the pseudo-languages: every window and dialog it opens
// (the same list as its keyboard audit) shows only translated texts, none of them cut
// off; and under the right-to-left one its main window comes up mirrored.

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMenuBar>
#include <QTabWidget>
#include <QtTest>

#include "editors.h"
#include "editortesting.h"
#include "exam.h"
#include "formaddadaptivetest.h"
#include "formaddanswer.h"
#include "formaddbindata.h"
#include "formaddcategory.h"
#include "formaddhelpitem.h"
#include "formaddquestion.h"
#include "formaddtemplate.h"
#include "formaddtest.h"
#include "formadvansed.h"
#include "formanalize.h"
#include "formeulaedit.h"
#include "formerror.h"
#include "formfind.h"
#include "formhelp.h"
#include "formhelppointanswer.h"
#include "formimportexport.h"
#include <QListWidget>
#include "formmain.h"
#include "formclassresults.h"
#include "formresultssource.h"
#include "formabout.h"
#include "clndr.h"
#include <QDir>
#include <QLocale>
#include "formpreview.h"
#include "formselectquestion.h"
#include "formtemplates.h"
#include "language.h"
#include "languagechoice.h"
#include "pseudoaudit.h"
#include "pseudoshots.h"
#include "testsupport.h"

using namespace rizuzu;

namespace {

// Shows the window, activates it and waits until it is active; answers false if it never becomes
// active, and callers turn that into a failure.
bool Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The words of the test's own schema (editortesting's MakeExam), of the template below,
// the language names, which are shown in their own language on purpose, and the
// program's name.
QSet<QString> Exempt = {
    "Geography", "History", "Capital", "of", "France", "Kings", "Look", "it", "up", "Name",
    "a", "river", "Where", "is", "the", "tower", "Paris", "Lyon", "Licence", "text",
    "Template", "English", "Deutsch", "Español", "picture", "jpg", "Provex", "Creator"};

// The locale's month names (the calendar's list): a pseudo-language keeps the desktop's.
const bool MonthsExempt = [] {
  // Runs at static initialisation, before main and after Exempt, which is defined earlier in this
  // file; so the locale is still the desktop's and no translator is installed yet.
  QSet<QString>& words = Exempt;
  // Both the standalone and the in-sentence form of each of the twelve months are added, since the
  // calendar may show either.
  for (int i = 1; i <= 12; ++i) words << QLocale().standaloneMonthName(i) << QLocale().monthName(i);
  return true;
}();

}  // namespace

class TPseudoCreatorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TExam> FExam;
  // Rebuilt by init before every test function, so the template windows always see exactly one
  // template.
  TTemplates FTemplates;
  QString FLanguage;

  using TFactory = std::function<QDialog*()>;
  // A dialog to audit: a name for failure messages and a factory that builds a fresh instance each
  // time.
  struct TWindow {
    const char* Name;
    TFactory Make;
  };

  // The lambdas hold the raw exam pointer, so the list stays usable only while FExam keeps the
  // same exam, that is, within one test function.
  std::vector<TWindow> Dialogs() {
    TExam* exam = FExam.get();
    const TEditorContext context{exam};
    return {
        {"category editor", [=] { return new TFAddCategory(nullptr, context, exam->Categories()->Items(0)); }},
        {"question editor", [=] { return new TFAddQuestion(nullptr, context, exam->Questions()->Items(0)); }},
        {"answer editor", [=] { return new TFAddAnswer(nullptr, context, exam->Answers()->Items(0)); }},
        {"simple test editor", [=] { return new TFAddTest(nullptr, context, nullptr); }},
        {"adaptive test editor", [=] { return new TFAddAdaptiveTest(nullptr, context, nullptr); }},
        {"help item editor", [=] { return new TFAddHelpItem(nullptr, context, nullptr); }},
        {"binary data editor", [=] { return new TFAddBinData(nullptr, context, nullptr); }},
        {"question picker", [=] { return new TFSelectQuestion(nullptr, exam, true); }},
        {"area picker",
         [] {
           // A plain white picture gives the area picker something to show.
           QImage picture(120, 90, QImage::Format_RGB32);
           picture.fill(Qt::white);
           return new TFHelpPointAnswer(nullptr, picture);
         }},
        {"templates", [this] { return new TFTemplates(nullptr, FTemplates); }},
        {"template editor",
         [this] {
           // Opens the one template that init added.
           return new TFAddTemplate(nullptr, FTemplates, TTemplateType::ttQuestion, FTemplates.Items(0));
         }},
        {"advanced options", [=] { return new TFAdvansed(nullptr, *exam, {}); }},
        {"licence editor", [=] { return new authoring::TFEula(nullptr, *exam); }},
        {"find", [=] { return new TFFind(nullptr, exam); }},
        {"analizer", [=] { return new TFAnalize(nullptr, exam); }},
        {"preview", [=] { return new TFPreview(nullptr, exam, exam->Questions()->Items(0)); }},
        {"import and export", [=] { return new TFImportExport(nullptr, *exam, [] {}); }},
        {"language", [] { return new TFrmLanguage(TLanguageOwner::Creator); }},
        {"results source", [] { return new TFResultsSource(nullptr); }},
        {"class results",
         [=] {
           return new TFClassResults(nullptr, *exam, QDir::temp().filePath(QStringLiteral("pseudo-no-history.db")),
                                     [](int) {});
         }},
        {"about", [] { return new TFAbout(QString()); }},
        {"calendar", [] { return new TFCalendar(nullptr); }},
    };
  }

  // The texts and the fit of a window as it stands, tab by tab.
  static void Audit(QWidget* window, QStringList& texts, QStringList& fit) {
    // The tabs are collected before any page is switched; the current page is audited first, so
    // the loop starts at page 1.
    const QList<QTabWidget*> pages = window->findChildren<QTabWidget*>();
    texts << pseudoaudit::AuditTexts(window, Exempt);
    fit << pseudoaudit::AuditFit(window);
    // Each page switch audits the whole window again, and the caller removes repeated findings.
    for (QTabWidget* tabs : pages)
      for (int tab = 1; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        texts << pseudoaudit::AuditTexts(window, Exempt);
        fit << pseudoaudit::AuditFit(window);
      }
  }

private slots:
  // The language is installed once for the whole run, so each test function checks the language
  // named when the run was started, and the functions that require a particular one fail under any
  // other.
  void initTestCase() {
    // As the program does at start-up; RIZUZU_LANGUAGE names the language.
    FLanguage = InstallTranslations();
  }

  // A fresh exam and a single template before every test function, both marked unmodified.
  void init() {
    FExam = rizuzu::testing::MakeExam("picture.jpg");
    FExam->SetEULA({"Licence", "text"});
    FExam->SetModified(false);
    FTemplates.Clear();
    TTemplate* item = FTemplates.Add();
    item->SetShortCut(0x4031);
    item->SetText({"Template", "text"});
  }

  void everyWindowIsTranslatedAndFits() {
    // Runs only under x-pseudo; under any other language it fails and names the language it got.
    QVERIFY2(FLanguage == QLatin1String("x-pseudo"), qPrintable(FLanguage));
    QStringList texts, fit;
    {
      TFMain window;
      QVERIFY(Activate(&window));
      auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
      QVERIFY(tabs);
      texts << pseudoaudit::AuditTexts(&window, Exempt);
      // Unlike Audit, the main window's fit is checked on every page starting at 0, after its
      // texts have been audited once before any switch.
      for (int tab = 0; tab < tabs->count(); ++tab) {
        tabs->setCurrentIndex(tab);
        texts << pseudoaudit::AuditTexts(&window, Exempt);
        fit << pseudoaudit::AuditFit(&window);
      }
      // Marked unmodified before the window closes at the end of this block.
      window.Exam().SetModified(false);
    }
    TFHelp help;
    QVERIFY(Activate(&help));
    Audit(&help, texts, fit);
    TFError error;
    QVERIFY(Activate(&error));
    Audit(&error, texts, fit);
    for (const TWindow& each : Dialogs()) {
      // Each dialog is owned here and deleted before the next one is built.
      std::unique_ptr<QDialog> dialog(each.Make());
      QVERIFY2(Activate(dialog.get()), each.Name);
      Audit(dialog.get(), texts, fit);
    }
    {
      // The program's own plug-ins: their actions' names come from their string tables.
      TFImportExport wizard(nullptr, *FExam, [] {}, QStringLiteral(REAL_PLUGINS));
      QVERIFY(Activate(&wizard));
      auto* actions = wizard.findChild<QListWidget*>(QStringLiteral("lvActions"));
      // The plug-ins under REAL_PLUGINS must contribute at least four actions.
      QVERIFY(actions && actions->count() >= 4);
      // Action names are checked word by word, separately from the window audit.
      for (int row = 0; row < actions->count(); ++row)
        for (const QString& word : pseudoaudit::Untranslated(actions->item(row)->text(), Exempt))
          texts << QStringLiteral("wizard's action \"%1\": \"%2\" not translated")
                       .arg(actions->item(row)->text(), word);
      Audit(&wizard, texts, fit);
    }
    // A problem found on several pages counts once.
    texts.removeDuplicates();
    fit.removeDuplicates();
    // Every problem is logged first, so a single failure shows them all.
    for (const QString& problem : texts + fit) qWarning("%s", qPrintable(problem));
    QVERIFY2(texts.isEmpty() && fit.isEmpty(),
             qPrintable(QStringLiteral("%1 untranslated, %2 cut off: see the warnings above")
                            .arg(texts.size())
                            .arg(fit.size())));
  }

  // Expects a run under x-pseudo-rtl.
  void mainWindowIsMirrored() {
    QCOMPARE(FLanguage, QStringLiteral("x-pseudo-rtl"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TFMain window;
    QVERIFY(Activate(&window));
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    // The menu bar reads from the right: File is right of Tools.
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> menus = bar->actions();
    QVERIFY(menus.size() >= 2);
    // Right to left, the first menu lies to the right of the second.
    QVERIFY(bar->actionGeometry(menus[0]).x() > bar->actionGeometry(menus[1]).x());
    pseudoshots::Save(&window, "pxcreator-rtl");
    window.Exam().SetModified(false);
  }

  // Runs in any language and saves the main window and the language dialog with the language in
  // the file name.
  void mainWindowShot() {
    TFMain window;
    QVERIFY(Activate(&window));
    pseudoshots::Save(&window, QStringLiteral("pxcreator-%1").arg(FLanguage));
    window.Exam().SetModified(false);
    TFrmLanguage dialog(TLanguageOwner::Creator);
    QVERIFY(Activate(&dialog));
    pseudoshots::Save(&dialog, QStringLiteral("pxcreator-language-%1").arg(FLanguage));
  }
};

int main(int argc, char** argv) {
  TPseudoCreatorTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "pseudo_creator_test.moc"
