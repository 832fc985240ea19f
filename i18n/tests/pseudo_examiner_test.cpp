// The examiner under the pseudo-languages: its window (empty, on a question, on the
// score page) and every dialog of its keyboard audit show only translated texts, none
// cut off; and under the right-to-left one the window comes up mirrored.

#include <functional>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QLocale>
#include <QRegularExpression>
#include <QMenuBar>
#include <QMessageBox>
#include <QTabWidget>
#include <QtTest>

#include "formaddnotes.h"
#include "formcandidate.h"
#include "formeula.h"
#include "formgrade.h"
#include "forminteractive.h"
#include "formmain.h"
#include "formoptions.h"
#include "formpassword.h"
#include "formselectquestions.h"
#include "language.h"
#include "options.h"
#include "pseudoaudit.h"
#include "pseudoshots.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

bool Activate(QWidget* window) {
  window->show();
  window->activateWindow();
  return QTest::qWaitForWindowActive(window);
}

// The words of the test's own schema and answers (testsupport's TSchema), and the
// language names, which are shown in their own language on purpose, the program's name;
// and the system's
// font families, which the Options dialog lists. Made once the application exists.
const QSet<QString>& Exempt() {
  static const QSet<QString> exempt = [] {
    // "a", "b": the letters before a question's choices.
    QSet<QString> words = {"General", "One", "Three", "A", "a", "b", "Window", "test", "schema",
                           "Ann", "Paris", "English", "Deutsch", "Español", "Provex", "Examiner"};
    static const QRegularExpression gaps(QStringLiteral("\\P{L}+"));
    for (const QString& family : QFontDatabase::families())
      for (const QString& word : family.split(gaps, Qt::SkipEmptyParts)) words << word;
    // Dates are the locale's: a pseudo-language keeps the desktop's formats, month names
    // included.
    const QLocale locale;
    for (int i = 1; i <= 12; ++i)
      words << locale.monthName(i, QLocale::ShortFormat) << locale.monthName(i)
            << locale.standaloneMonthName(i, QLocale::ShortFormat);
    for (int i = 1; i <= 7; ++i) words << locale.dayName(i, QLocale::ShortFormat) << locale.dayName(i);
    return words;
  }();
  return exempt;
}

using TDialogFactory = std::function<QDialog*(QWidget* parent)>;

struct TDialogs {
  TSchema Schema;
  TTest Test;
  bool TimerOn = true;
  TQuestion* Picture = nullptr;
  QString Page;

  TDialogs() {
    const int c = Schema.AddCategory("General", 1);
    Schema.AddSimpleTest("One", {Schema.AddChoice(c, TQuestionType::qtSingle, {1, 0})});
    Picture = Schema.AddQuestion(c, TQuestionType::qtPointOnPicture, {{"0.0:20.20", 1}}, 1);
    Page = RunFolder() + "/pseudo-page.html";
    QFile file(Page);
    file.open(QIODevice::WriteOnly);
    file.write("<html><body><p>[A page]</p></body></html>");
  }

  QMap<QString, TDialogFactory> All() {
    return {
        {"Options",
         [](QWidget* p) {
           auto* d = new TFrmOptions(p);
           TOptionsValues values;
           values.StudentName = QStringLiteral("Ann");
           d->SetValues(values);
           return d;
         }},
        {"Notes", [](QWidget* p) { return new TFAddNotes(p); }},
        {"Password", [](QWidget* p) { return new TFFormPassword(p); }},
        {"Immediate Feedback",
         [this](QWidget* p) {
           auto* d = new TFGrade(p);
           d->SetNextItemEnabled(true);
           d->SetPage(Page);
           return d;
         }},
        {"License Agreement",
         [this](QWidget* p) {
           auto* d = new TFEula(p);
           d->SetPage(Page);
           return d;
         }},
        {"Interactive Item",
         [this](QWidget* p) {
           auto* d = new TFInteractive(p);
           d->SetQuestion(Picture);
           return d;
         }},
        {"Custom test", [this](QWidget* p) { return new TFCustomTest(Schema.Exam(), Test, TimerOn, p); }},
        {"Candidate", [](QWidget* p) { return new TFCandidate(p); }},
    };
  }
};

void Audit(QWidget* window, QStringList& texts, QStringList& fit) {
  const QList<QTabWidget*> pages = window->findChildren<QTabWidget*>();
  texts << pseudoaudit::AuditTexts(window, Exempt());
  fit << pseudoaudit::AuditFit(window);
  for (QTabWidget* tabs : pages)
    for (int tab = 1; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      texts << pseudoaudit::AuditTexts(window, Exempt());
      fit << pseudoaudit::AuditFit(window);
    }
}

// The words the examiner writes into a page, line by line: the schema's own texts and
// the numbers pass.
void AuditPage(TFMain& window, const QString& page, QStringList& texts) {
  for (const QString& line : PageText(window).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
    if (!pseudoaudit::Untranslated(line, Exempt()).isEmpty())
      texts << QStringLiteral("%1: \"%2\" not translated").arg(page, line.simplified());
}

}  // namespace

class TPseudoExaminerTest : public QObject {
  Q_OBJECT

  QString FFile;
  QString FLanguage;

  // The window on the second of three questions.
  bool OpenOnSecondQuestion(TFMain& window, TModalAnswerer& modal) {
    window.show();
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });  // licence
    window.OpenSchema(FFile);
    modal.Clear();
    if (!StartTest(window, "Three") || !Click(window, "btnNextItem")) return false;
    return WaitForPage(window) && Activate(&window);
  }

private slots:
  void initTestCase() {
    // As the program does at start-up; RIZUZU_LANGUAGE names the language.
    FLanguage = InstallTranslations();
    TSchema s;
    const int c = s.AddCategory("General");
    TQuestion* q1 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
    TQuestion* q2 = s.AddChoice(c, TQuestionType::qtSingle, {1, 0});
    TQuestion* q3 = s.AddQuestion(c, TQuestionType::qtText, {{"Paris", 1}});
    s.AddSimpleTest("Three", {q1, q2, q3});
    // The schema's own texts as a translation would show them: bracketed, so that only
    // the words the examiner adds stand out on its pages.
    TExam& exam = s.Exam();
    for (int i = 0; i < exam.Questions()->Count(); ++i) {
      TQuestion* q = exam.Questions()->Items(i);
      q->SetDisplayID("[" + q->DisplayID() + "]");
      q->SetText({"<p>[Question " + q->DisplayID() + "]</p>"});
    }
    for (int i = 0; i < exam.Answers()->Count(); ++i) {
      TAnswer* a = exam.Answers()->Items(i);
      std::vector<std::string> text = a->Text();
      if (!text.empty()) text.front() = "[" + text.front() + "]";
      a->SetText(text);
    }
    FFile = s.Save("pseudo.sch");
  }

  void everyWindowIsTranslatedAndFits() {
    QVERIFY2(FLanguage == QLatin1String("x-pseudo"), qPrintable(FLanguage));
    QStringList texts, fit;
    TOptions options;
    options.ShowGradeItem = true;
    options.StudentName = QStringLiteral("Ann");  // the candidate's own name
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(Activate(&window));
    Audit(&window, texts, fit);
    // On a question, then on the score page.
    QVERIFY(OpenOnSecondQuestion(window, modal));
    Audit(&window, texts, fit);
    AuditPage(window, QStringLiteral("question page"), texts);
    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Activate(&window));
    QVERIFY(WaitForPage(window));
    Audit(&window, texts, fit);
    AuditPage(window, QStringLiteral("score page"), texts);
    // The Score History with the attempt just ended.
    modal.Expect([&](QWidget* history) {
      Audit(history, texts, fit);
      static_cast<QDialog*>(history)->reject();
    });
    QVERIFY(Click(window, "btnScoreHistory"));
    QTRY_COMPARE(modal.Pending(), 0);
    // The message box answered on the way: its title and text.
    for (const QString& message : modal.Messages()) {
      const QStringList words = pseudoaudit::Untranslated(message, Exempt());
      if (!words.isEmpty()) texts << QStringLiteral("message box: \"%1\" not translated").arg(message.simplified());
    }
    QVERIFY(modal.Unexpected().isEmpty());

    TDialogs dialogs;
    QWidget parent;
    for (const auto& [title, make] : dialogs.All().asKeyValueRange()) {
      std::unique_ptr<QDialog> dialog(make(&parent));
      QVERIFY2(Activate(dialog.get()), qPrintable(title));
      Audit(dialog.get(), texts, fit);
    }
    texts.removeDuplicates();
    fit.removeDuplicates();
    for (const QString& problem : texts + fit) qWarning("%s", qPrintable(problem));
    QVERIFY2(texts.isEmpty() && fit.isEmpty(),
             qPrintable(QStringLiteral("%1 untranslated, %2 cut off: see the warnings above")
                            .arg(texts.size())
                            .arg(fit.size())));
  }

  void mainWindowIsMirrored() {
    QCOMPARE(FLanguage, QStringLiteral("x-pseudo-rtl"));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    QCOMPARE(window.layoutDirection(), Qt::RightToLeft);
    // The first menu of the bar stands at its right end.
    QMenuBar* bar = window.menuBar();
    const QList<QAction*> menus = bar->actions();
    QVERIFY(menus.size() >= 2);
    QVERIFY(bar->actionGeometry(menus[0]).x() > bar->actionGeometry(menus[1]).x());
    pseudoshots::Save(&window, "provex-rtl");
  }

  void mainWindowShot() {
    TOptions options;
    TFMain window(options);
    TModalAnswerer modal;
    QVERIFY(OpenOnSecondQuestion(window, modal));
    pseudoshots::Save(&window, QStringLiteral("provex-%1").arg(FLanguage));
    TFrmOptions dialog(&window);
    QVERIFY(Activate(&dialog));
    pseudoshots::Save(&dialog, QStringLiteral("provex-options-%1").arg(FLanguage));
    dialog.close();
    // The score page and the Score History.
    modal.ExpectMessage(QMessageBox::Yes);
    QVERIFY(Click(window, "btnEndTest"));
    QVERIFY(Activate(&window) && WaitForPage(window));
    pseudoshots::Save(&window, QStringLiteral("provex-score-%1").arg(FLanguage));
    modal.Expect([this](QWidget* history) {
      pseudoshots::Save(history, QStringLiteral("provex-history-%1").arg(FLanguage));
      static_cast<QDialog*>(history)->reject();
    });
    QVERIFY(Click(window, "btnScoreHistory"));
    QTRY_COMPARE(modal.Pending(), 0);
    QVERIFY(modal.Unexpected().isEmpty());
  }
};

int main(int argc, char** argv) {
  PrepareProcess("pseudolocale");
  TPseudoExaminerTest tests;
  return RunTests(tests, argc, argv, "pseudolocale");
}

#include "pseudo_examiner_test.moc"
