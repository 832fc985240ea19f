// The authoring program for keyboard and screen reader users: every window names its
// controls and keeps its Alt letters apart, Tab leaves the editors' multi-line fields
// and Ctrl+Return accepts from them, Find and the licence editor open for typing, and
// F1 in each dialog opens that dialog's topic.

#include <functional>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

#include "a11yaudit.h"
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
#include "formmain.h"
#include "formpreview.h"
#include "formselectquestion.h"
#include "formtemplates.h"
#include "helpcontext.h"
#include "testsupport.h"

using namespace rizuzu;
using rizuzu::testing::RunWith;

namespace {

// Shows the window and waits until it is active, so that focus and the audits see it as the author
// would. Returns false when it never becomes active.
bool Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

}  // namespace

// Every slot runs on the exam and template list that init prepares afresh. The dialogs are made
// without a parent and held in a unique_ptr, so each one is destroyed before the next is built.
class TAccessTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TExam> FExam;
  // A list of one template that the templates dialog and the template editor work on. It is a
  // member so that the factories that capture this can reach it.
  TTemplates FTemplates;

  using TFactory = std::function<QDialog*()>;
  // One dialog under test: the name used in failure messages and picture names, the help context
  // F1 must report, and the factory that builds it.
  struct TWindow {
    const char* Name;
    int HelpContext;
    TFactory Make;
  };

  // Every dialog of the program, as its caller makes it, with the topic F1 must open.
  std::vector<TWindow> Dialogs() {
    // The factories copy the exam pointer and the context, so they can still be used after Dialogs
    // returns, as long as FExam is not replaced in the meantime.
    TExam* exam = FExam.get();
    const TEditorContext context{exam};
    // Editors for existing items open on the first category, question and answer of the exam; the
    // others get nullptr for their item.
    return {
        {"category editor", hcCategoryEditor,
         [=] { return new TFAddCategory(nullptr, context, exam->Categories()->Items(0)); }},
        {"question editor", hcQuestionEditor,
         [=] { return new TFAddQuestion(nullptr, context, exam->Questions()->Items(0)); }},
        {"answer editor", hcAnswerEditor,
         [=] { return new TFAddAnswer(nullptr, context, exam->Answers()->Items(0)); }},
        {"simple test editor", hcSimpleTestEditor, [=] { return new TFAddTest(nullptr, context, nullptr); }},
        {"adaptive test editor", hcAdaptiveTestEditor,
         [=] { return new TFAddAdaptiveTest(nullptr, context, nullptr); }},
        {"help item editor", hcHelpItemEditor, [=] { return new TFAddHelpItem(nullptr, context, nullptr); }},
        {"binary data editor", hcBinDataEditor, [=] { return new TFAddBinData(nullptr, context, nullptr); }},
        {"question picker", hcSelectQuestion, [=] { return new TFSelectQuestion(nullptr, exam, true); }},
        {"area picker", hcAreaPicker,
         [] {
           // The area picker only needs some picture: a white image 120 by 90.
           QImage picture(120, 90, QImage::Format_RGB32);
           picture.fill(Qt::white);
           return new TFHelpPointAnswer(nullptr, picture);
         }},
        {"templates", hcTemplates, [this] { return new TFTemplates(nullptr, FTemplates); }},
        {"template editor", hcTemplateEditor,
         [this] {
           return new TFAddTemplate(nullptr, FTemplates, TTemplateType::ttQuestion, FTemplates.Items(0));
         }},
        {"advanced options", hcAdvancedOptions, [=] { return new TFAdvansed(nullptr, *exam, {}); }},
        {"licence editor", hcLicenceEditor, [=] { return new authoring::TFEula(nullptr, *exam); }},
        {"find", hcFind, [=] { return new TFFind(nullptr, exam); }},
        {"analizer", hcAnalysis, [=] { return new TFAnalize(nullptr, exam); }},
        {"preview", hcPreview, [=] { return new TFPreview(nullptr, exam, exam->Questions()->Items(0)); }},
        {"import and export", hcImportExport, [=] { return new TFImportExport(nullptr, *exam, [] {}); }},
    };
  }

private slots:
  // Runs before every test. SetModified(false) comes after SetEULA, so the exam starts out
  // unchanged, and the template list is emptied before its single template is added.
  void init() {
    FExam = rizuzu::testing::MakeExam("picture.jpg");
    FExam->SetEULA({"Licence", "text"});
    FExam->SetModified(false);
    FTemplates.Clear();
    TTemplate* item = FTemplates.Add();
    item->SetShortCut(0x4031);
    item->SetText({"Template", "text"});
  }

  // Collects the problems the audits find in the main window's menus and each of its tabs, in the
  // manual, in the error report and in every dialog. It then fails only once, after printing each
  // problem as a warning, so a single run lists them all.
  void everyWindowNamesItsControlsAndKeepsAltLettersApart() {
    QStringList problems;
    TFMain window;
    QVERIFY(Activate(&window));
    for (QAction* menu : window.menuBar()->actions())
      if (menu->menu()) problems << a11yaudit::AuditMenu(menu->menu());
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      problems << a11yaudit::AuditWindow(&window);
    }
    window.Exam().SetModified(false);

    // The manual and the error report, which both programs share.
    TFHelp help;
    QVERIFY(Activate(&help));
    problems << a11yaudit::AuditWindow(&help);
    TFError error;
    QVERIFY(Activate(&error));
    problems << a11yaudit::AuditWindow(&error);

    for (const TWindow& each : Dialogs()) {
      std::unique_ptr<QDialog> dialog(each.Make());
      QVERIFY2(Activate(dialog.get()), each.Name);
      // Each tab of the dialog as the author reaches it.
      const QList<QTabWidget*> pages = dialog->findChildren<QTabWidget*>();
      problems << a11yaudit::AuditWindow(dialog.get());
      for (QTabWidget* pageTabs : pages)
        for (int tab = 1; tab < pageTabs->count(); ++tab) {
          pageTabs->setCurrentIndex(tab);
          problems << a11yaudit::AuditWindow(dialog.get());
        }
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");
  }

  // A desktop set to text half again as large (and to high contrast, as a low-vision
  // author's often is): every window takes that font and no caption of it is cut off.
  void everyWindowGrowsWithALargerFont() {
    // The scope guard restores the application font and palette however the slot ends, including
    // the early return of a failed QVERIFY.
    const QFont before = QApplication::font();
    const QPalette colours = QApplication::palette();
    auto restore = qScopeGuard([&] {
      QApplication::setFont(before);
      QApplication::setPalette(colours);
    });
    QFont large = before;
    // Half again as large: a 10 point font becomes 15 points.
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    QApplication::setPalette(a11yaudit::HighContrastPalette());
    QStringList problems;
    TFMain window;
    QVERIFY(Activate(&window));
    // Shows that the main window takes the application font rather than keeping one of its own.
    QCOMPARE(window.font().pointSizeF(), large.pointSizeF());
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      problems << a11yaudit::CutOffCaptions(&window);
      a11yaudit::Shot(&window, QStringLiteral("creator-large-tab%1").arg(tab));
    }
    window.Exam().SetModified(false);
    for (const TWindow& each : Dialogs()) {
      std::unique_ptr<QDialog> dialog(each.Make());
      QVERIFY2(Activate(dialog.get()), each.Name);
      problems << a11yaudit::CutOffCaptions(dialog.get());
      a11yaudit::Shot(dialog.get(), QStringLiteral("creator-large-") + QString::fromLatin1(each.Name));
      for (QTabWidget* pageTabs : dialog->findChildren<QTabWidget*>())
        for (int tab = 1; tab < pageTabs->count(); ++tab) {
          pageTabs->setCurrentIndex(tab);
          problems << a11yaudit::CutOffCaptions(dialog.get());
        }
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");
  }

  // The pages the plug-ins put into the Import and Export Wizard, each reached as the
  // author reaches it: the action chosen, then Next; on a desktop with larger text.
  void pluginPagesNameTheirControls() {
    // Only the font is enlarged here; the palette stays as it is.
    const QFont before = QApplication::font();
    auto restore = qScopeGuard([&] { QApplication::setFont(before); });
    QFont large = before;
    large.setPointSizeF(before.pointSizeF() * 1.5);
    QApplication::setFont(large);
    QStringList problems;
    // The wizard gets PLUGIN_FOLDER as its plug-in folder, so the pages audited are the plug-ins'
    // own.
    TFImportExport wizard(nullptr, *FExam, [] {}, QStringLiteral(PLUGIN_FOLDER));
    QVERIFY(Activate(&wizard));
    auto* actions = wizard.findChild<QListWidget*>(QStringLiteral("lvActions"));
    auto* next = wizard.findChild<QPushButton*>(QStringLiteral("btnNext"));
    auto* back = wizard.findChild<QPushButton*>(QStringLiteral("btnBack"));
    QVERIFY(actions && next && back);
    // Both plug-ins: text import and merge, and the exchange formats' imports and exports.
    QVERIFY2(actions->count() >= 7, qPrintable(QString::number(actions->count())));
    // For each action: choose it, press Next, wait for the plug-in page, audit it, then press
    // Back. Back must return to the action list so that the next row can be chosen.
    for (int row = 0; row < actions->count(); ++row) {
      actions->setCurrentRow(row);
      const QString action = actions->item(row)->text();
      next->click();
      // QTRY_COMPARE polls, so a page change that comes after the click returns still passes.
      QTRY_COMPARE(wizard.Page(), int(TFImportExport::pgPluginPage));
      QVERIFY2(wizard.PluginPage(), qPrintable(action));
      for (const QString& problem :
           a11yaudit::AuditWindow(&wizard) + a11yaudit::CutOffCaptions(&wizard))
        problems << action + QStringLiteral(": ") + problem;
      a11yaudit::Shot(&wizard, QStringLiteral("wizard-large-") + action);
      back->click();
      QCOMPARE(wizard.Page(), int(TFImportExport::pgChooseAction));
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");
  }

  // The dialog is only built, never shown, before its help context is read. A mismatch prints the
  // dialog's name and the topic found.
  void f1OpensEachDialogsOwnTopic() {
    for (const TWindow& each : Dialogs()) {
      std::unique_ptr<QDialog> dialog(each.Make());
      QVERIFY2(HelpContextOf(dialog.get()) == each.HelpContext,
               qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(each.Name)).arg(HelpContextOf(dialog.get()))));
    }
  }

  // Tab leaves the field with the text as typed, Ctrl+Tab types a tab character, and
  // Ctrl+Return accepts the editor from the field.
  void tabLeavesMultiLineFieldsAndCtrlReturnAccepts_data() {
    // Each row names an editor and the object name of one of its multi-line fields; the question
    // editor is tested on two fields.
    QTest::addColumn<QString>("editor");
    QTest::addColumn<QString>("field");
    QTest::newRow("question text") << "question" << "mText";
    QTest::newRow("question grade") << "question" << "mGrade";
    QTest::newRow("answer text") << "answer" << "mText";
    QTest::newRow("help item text") << "help item" << "mText";
  }
  void tabLeavesMultiLineFieldsAndCtrlReturnAccepts() {
    QFETCH(QString, editor);
    QFETCH(QString, field);
    TExam* exam = FExam.get();
    const TEditorContext context{exam};
    std::unique_ptr<QDialog> dialog;
    // Any editor name other than question or answer gives the help item editor, opened on nullptr.
    if (editor == QLatin1String("question"))
      dialog.reset(new TFAddQuestion(nullptr, context, exam->Questions()->Items(0)));
    else if (editor == QLatin1String("answer"))
      dialog.reset(new TFAddAnswer(nullptr, context, exam->Answers()->Items(0)));
    else
      dialog.reset(new TFAddHelpItem(nullptr, context, nullptr));
    QVERIFY(Activate(dialog.get()));
    auto* memo = dialog->findChild<QPlainTextEdit*>(field);
    QVERIFY(memo);
    // When the field lies on a page of a tab widget, walking up its parents finds that page and
    // makes it current, so the field can take focus.
    if (auto* tabs = dialog->findChild<QTabWidget*>())
      for (QWidget* page = memo; page; page = page->parentWidget())
        if (tabs->indexOf(page) >= 0) tabs->setCurrentWidget(page);
    memo->setPlainText(QStringLiteral("Typed"));
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    // Ctrl+End puts the cursor after the text, so the tab typed later lands at its end and the
    // text becomes "Typed\t".
    QTest::keyClick(memo, Qt::Key_End, Qt::ControlModifier);

    // Plain Tab must take focus away without inserting anything.
    QTest::keyClick(memo, Qt::Key_Tab);
    QVERIFY(!memo->hasFocus());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Typed"));
    memo->setFocus();
    // Shift+Tab must also leave the field.
    QTest::keyClick(memo, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(!memo->hasFocus());
    memo->setFocus();
    // Ctrl+Tab keeps focus and types the tab character instead.
    QTest::keyClick(memo, Qt::Key_Tab, Qt::ControlModifier);
    QVERIFY(memo->hasFocus());
    QCOMPARE(memo->toPlainText(), QStringLiteral("Typed\t"));

    // The help item needs a title of its own before it may close.
    if (auto* title = dialog->findChild<QLineEdit*>(QStringLiteral("ebTitle")))
      if (title->text().isEmpty()) title->setText(QStringLiteral("A title"));
    // Exactly one accepted signal and a hidden dialog show that Ctrl+Return accepted the dialog
    // rather than starting a new line.
    QSignalSpy accepted(dialog.get(), &QDialog::accepted);
    QTest::keyClick(memo, Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(accepted.size(), 1);
    QVERIFY(!dialog->isVisible());
  }

  // Each window must open with focus where the author types. Keys typed straight after Find opens
  // must land in cbFind, and the licence editor must focus mEula.
  void findAndTheLicenceEditorOpenForTyping() {
    TFFind find(nullptr, FExam.get());
    QVERIFY(Activate(&find));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Paris"));
    QCOMPARE(find.findChild<QComboBox*>(QStringLiteral("cbFind"))->currentText(), QStringLiteral("Paris"));

    authoring::TFEula eula(nullptr, *FExam);
    QVERIFY(Activate(&eula));
    auto* text = eula.findChild<QPlainTextEdit*>(QStringLiteral("mEula"));
    QCOMPARE(QApplication::focusWidget(), text);
  }
};

// Runs the slots of the test object through creatortest::RunTests and returns its result as the
// exit code.
int main(int argc, char** argv) {
  TAccessTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "access_test.moc"
