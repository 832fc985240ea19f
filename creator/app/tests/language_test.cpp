// The authoring program in the translations of the tree: the German and Spanish
// sources are compiled here, and the window, find, the test analizer, the preview and a
// message are gone through once in English and once in each language. No caption a
// user reads may stay English, dates and numbers are written the way the language writes
// them, and every Alt letter still leads to one place only.

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QTreeView>
#include <QtTest>

#include "a11yaudit.h"
#include "modalanswerer.h"
#include "templates.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

// Captions whose translation is rightly the English word: the licence's usual name, the
// name of a markup, and words the language shares.
QStringList SameAsEnglish(const QString& language) {
  QStringList same = {QStringLiteral("&EULA..."), QStringLiteral("HTML")};
  same << (language == QLatin1String("de") ? QStringLiteral("Text") : QStringLiteral("Error"));
  return same;
}

using TCaptions = QList<QPair<QString, QString>>;

// What one pass through the program saw.
struct TPass {
  QMap<QString, TCaptions> Windows;
  QString FindStatus;
  QString Log;
  QStringList Messages;
  QString BigSize;
  QStringList AnswerRows;
  QStringList Problems;
};

// Every caption of a window a user reads, each under a name that is the same in every
// language: titles, menus and their items, tool bars, tabs, labels, buttons, group boxes,
// column headers, the fixed entries of the filter boxes, tool tips and accessible names.
TCaptions Captions(QWidget* window) {
  TCaptions captions;
  auto add = [&captions](const QString& key, const QString& text) {
    if (!text.trimmed().isEmpty()) captions.append({key, text});
  };
  add(QStringLiteral("title"), window->windowTitle());
  if (auto* main = qobject_cast<QMainWindow*>(window)) {
    for (QAction* item : main->menuBar()->actions()) {
      add(QStringLiteral("menu ") + item->menu()->objectName(), item->text());
      for (QAction* action : item->menu()->actions())
        add(QStringLiteral("item ") + action->objectName(), action->text());
    }
  }
  int n = 0;
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    const QString key = QStringLiteral("%1 %2 %3")
                            .arg(QLatin1String(widget->metaObject()->className()), widget->objectName())
                            .arg(n++);
    add(key + QStringLiteral(" tip"), widget->toolTip());
    add(key + QStringLiteral(" name"), widget->accessibleName());
    if (auto* bar = qobject_cast<QToolBar*>(widget)) add(key, bar->windowTitle());
    if (auto* label = qobject_cast<QLabel*>(widget)) add(key, label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(key, button->text());
    if (auto* box = qobject_cast<QGroupBox*>(widget)) add(key, box->title());
    if (auto* tabs = qobject_cast<QTabWidget*>(widget))
      for (int i = 0; i < tabs->count(); ++i) add(key + QString::number(i), tabs->tabText(i));
    if (auto* view = qobject_cast<QTreeView*>(widget); view && view->model())
      for (int i = 0; i < view->model()->columnCount(); ++i)
        add(key + QString::number(i), view->model()->headerData(i, Qt::Horizontal).toString());
    // The filter boxes' own entries come first; the rest are the schema's items.
    if (auto* box = qobject_cast<QComboBox*>(widget); box && !box->isEditable())
      for (int i = 0; i < std::min(2, box->count()); ++i) add(key + QString::number(i), box->itemText(i));
  }
  return captions;
}

QStringList AuditMainWindow(TFMain& window) {
  QStringList problems;
  for (QAction* menu : window.menuBar()->actions()) problems << a11yaudit::AuditMenu(menu->menu());
  auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pcMain"));
  for (int tab = 0; tab < tabs->count(); ++tab) {
    tabs->setCurrentIndex(tab);
    problems << a11yaudit::AuditWindow(&window);
  }
  tabs->setCurrentIndex(0);
  return problems;
}

// A picture of the window to look at, when RIZUZU_SHOTS_DIR names a folder for them.
void Shot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (!folder.isEmpty())
    window->grab().save(QStringLiteral("%1/creator-%2-%3.png").arg(folder, QLocale().name(), name));
}

TModalAnswerer::TMatch Named(const char* name) {
  return [wanted = QString::fromLatin1(name)](QWidget* w) { return w->objectName() == wanted; };
}

// One pass: the window on a schema with a large embedded file, find for "a", the
// analysis, the preview of a question and the refused deletion of a question that an
// adaptive test asks.
TPass Pass() {
  TPass pass;
  auto window = NewWindow();
  FillSample(window->Exam());
  TBinaryData* big = window->Exam().BinariesData()->Add();
  big->SetText("big.bin");
  big->SetData(TExam::EncodeStream(std::string(1536 * 1024, 'x')));
  window->OpenFile(Save(window->Exam(), QStringLiteral("language.sch")));
  window->resize(960, 640);
  pass.Windows[QStringLiteral("main")] = Captions(window.get());
  Shot(window.get(), QStringLiteral("common"));
  pass.Problems << AuditMainWindow(*window);
  auto* report = window->findChild<QTreeView*>(QStringLiteral("lvBinDataReport"));
  for (int row = 0; row < report->model()->rowCount(); ++row)
    if (report->model()->index(row, 0).data().toString().contains(QLatin1String("big.bin")))
      pass.BigSize = report->model()->index(row, 2).data().toString();
  pass.AnswerRows = Rows(*window, "lvAnswers");
  auto* tabs = window->findChild<QTabWidget*>(QStringLiteral("pcMain"));
  tabs->setCurrentIndex(tagAnswers + 1);
  Shot(window.get(), QStringLiteral("answers"));
  tabs->setCurrentIndex(tagBinData + 1);
  Shot(window.get(), QStringLiteral("bindata"));
  tabs->setCurrentIndex(tagQuestions + 1);

  TModalAnswerer answerer;
  answerer.Expect("find", Named("FFind"), [&pass](QWidget* dialog) {
    dialog->findChild<QComboBox*>(QStringLiteral("cbFind"))->setEditText(QStringLiteral("a"));
    dialog->findChild<QPushButton*>(QStringLiteral("btnSearch"))->click();
    pass.FindStatus = dialog->findChild<QStatusBar*>(QStringLiteral("sbStatus"))->currentMessage();
    pass.Windows[QStringLiteral("find")] = Captions(dialog);
    Shot(dialog, QStringLiteral("find"));
    pass.Problems << a11yaudit::AuditWindow(dialog);
    static_cast<QDialog*>(dialog)->reject();
  });
  answerer.Expect("analizer", Named("FAnalize"), [&pass](QWidget* dialog) {
    dialog->findChild<QPushButton*>(QStringLiteral("btnStart"))->click();
    pass.Log = dialog->findChild<QPlainTextEdit*>(QStringLiteral("mLog"))->toPlainText();
    pass.Windows[QStringLiteral("analizer")] = Captions(dialog);
    Shot(dialog, QStringLiteral("analizer"));
    pass.Problems << a11yaudit::AuditWindow(dialog);
    static_cast<QDialog*>(dialog)->reject();
  });
  answerer.Expect("preview", Named("FPreview"), [&pass](QWidget* dialog) {
    pass.Windows[QStringLiteral("preview")] = Captions(dialog);
    pass.Problems << a11yaudit::AuditWindow(dialog);
    static_cast<QDialog*>(dialog)->accept();
  });
  answerer.ExpectMessage("refused deletion", [&pass](QWidget* box) {
    pass.Windows[QStringLiteral("message")] = {{QStringLiteral("title"), box->windowTitle()}};
    QMetaObject::invokeMethod(box, "accept", Qt::QueuedConnection);
  });
  answerer.Start();
  window->findChild<QAction*>(QStringLiteral("Find1"))->trigger();
  window->findChild<QAction*>(QStringLiteral("mnuAnalize"))->trigger();
  // The first question, which the adaptive test asks.
  if (SelectRow(*window, "lvQuestions", QString())) {
    Click(*window, "btnPreview");
    Click(*window, "btnDelQuestion");
  }
  if (!answerer.Failed().isEmpty()) pass.Problems << answerer.Failed();
  if (!answerer.Done()) pass.Problems << QStringLiteral("not every window opened");
  pass.Messages = answerer.Messages();
  window->Exam().SetModified(false);
  return pass;
}

// The program in a language for the length of a scope: its translation compiled from
// the tree's source and the language's number and date formats.
class TLanguage {
 public:
  explicit TLanguage(const QString& language) {
    // Every part's source of the language, as the build joins them: the window shows
    // texts of the libraries too.
    QStringList arguments;
    for (const QFileInfo& ts : QDir(QStringLiteral(TRANSLATIONS_DIR))
                                   .entryInfoList({QStringLiteral("*_%1.ts").arg(language)}, QDir::Files))
      arguments << ts.absoluteFilePath();
    QVERIFY(arguments.contains(QStringLiteral(TRANSLATIONS_DIR "/creator_%1.ts").arg(language)));
    const QString qm = RunFolder() + QStringLiteral("/rizuzu_%1.qm").arg(language);
    arguments << QStringLiteral("-qm") << qm;
    QProcess lrelease;
    lrelease.start(QStringLiteral(LRELEASE), arguments);
    QVERIFY(lrelease.waitForFinished(60000));
    QVERIFY2(lrelease.exitCode() == 0, lrelease.readAllStandardError().constData());
    QVERIFY(FTranslator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&FTranslator));
    // Qt's own controls (the tab bars' scroll buttons) speak the language as well.
    QVERIFY(FQt.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QVERIFY(QCoreApplication::installTranslator(&FQt));
    QLocale::setDefault(QLocale(language));
    FActive = true;
  }
  ~TLanguage() {
    QCoreApplication::removeTranslator(&FTranslator);
    QCoreApplication::removeTranslator(&FQt);
    QLocale::setDefault(QLocale::system());
  }
  bool Active() const { return FActive; }

 private:
  QTranslator FTranslator;
  QTranslator FQt;
  bool FActive = false;
};

}  // namespace

class TLanguageTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase() {
    FEnglish = Pass();
    QVERIFY2(FEnglish.Problems.isEmpty(), qPrintable(FEnglish.Problems.join(QLatin1Char('\n'))));
    QCOMPARE(FEnglish.Windows.size(), 5);
  }

  // Each caption of each window is compared with the English one under the same name.
  void noCaptionStaysEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("German") << QStringLiteral("de");
    QTest::newRow("Spanish") << QStringLiteral("es");
  }
  void noCaptionStaysEnglish() {
    QFETCH(QString, language);
    TLanguage in(language);
    QVERIFY(in.Active());
    const TPass pass = Pass();
    QVERIFY2(pass.Problems.isEmpty(), qPrintable(pass.Problems.join(QLatin1Char('\n'))));
    QStringList english;
    int compared = 0;
    for (auto window = FEnglish.Windows.cbegin(); window != FEnglish.Windows.cend(); ++window) {
      const TCaptions& translated = pass.Windows.value(window.key());
      QCOMPARE(translated.size(), window.value().size());
      for (int i = 0; i < translated.size(); ++i) {
        const auto& [key, text] = window.value()[i];
        QCOMPARE(translated[i].first, key);
        ++compared;
        if (translated[i].second == text && !SameAsEnglish(language).contains(text) &&
            !text.endsWith(QLatin1String(" - Provex Creator")))
          english << QStringLiteral("%1: %2: %3").arg(window.key(), key, text);
      }
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
    QVERIFY2(compared > 120, qPrintable(QString::number(compared)));
    // The answers of every question name their question.
    QVERIFY(!pass.AnswerRows.isEmpty());
    for (const QString& row : pass.AnswerRows)
      QVERIFY2(row.contains(language == QLatin1String("de") ? QLatin1String("[Frage ")
                                                            : QLatin1String("[pregunta ")),
               qPrintable(row));
    QCOMPARE(pass.Messages.size(), 1);
    QVERIFY2(
        pass.Messages[0].startsWith(language == QLatin1String("de") ? QLatin1String("Die Frage kann nicht")
                                                                    : QLatin1String("No se puede eliminar")),
        qPrintable(pass.Messages[0]));
  }

  // The English pass pins what the translations must not change: the number in the
  // desktop's format and the status with its count.
  void germanNumbersDatesAndCounts() {
    QCOMPARE(FEnglish.BigSize, QLocale().toString(1536) + QStringLiteral(" kb"));
    QVERIFY2(FEnglish.FindStatus.startsWith(QLatin1String("Search is complete. ")),
             qPrintable(FEnglish.FindStatus));

    TLanguage in(QStringLiteral("de"));
    QVERIFY(in.Active());
    const TPass pass = Pass();
    QCOMPARE(pass.BigSize, QStringLiteral("1.536 KB"));
    // Template shortcuts as a German keyboard labels its keys.
    QCOMPARE(ShortCutText(scCtrl | '1'), QStringLiteral("Strg+1"));
    QCOMPARE(ShortCutText(scShift | scAlt | 0x2E), QStringLiteral("Umschalt+Alt+Entf"));
    // The same count in the plural form.
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("^Search is complete\\. (\\d+) items found\\.$"))
            .match(FEnglish.FindStatus);
    QVERIFY2(found.hasMatch(), qPrintable(FEnglish.FindStatus));
    QCOMPARE(pass.FindStatus,
             QStringLiteral("Suche abgeschlossen. %1 Elemente gefunden.").arg(found.captured(1)));
    // The log starts and ends with German dates (day.month.year) and keeps no English
    // line of its own.
    const QStringList lines = pass.Log.split(QLatin1Char('\n'));
    static const QRegularExpression stamp(
        QStringLiteral("^Analyse (begonnen|beendet) am \\d\\d\\.\\d\\d\\.\\d\\d \\d\\d:\\d\\d:\\d\\d"));
    QVERIFY2(stamp.match(lines.constFirst()).hasMatch(), qPrintable(pass.Log));
    QVERIFY2(stamp.match(lines.constLast()).hasMatch(), qPrintable(pass.Log));
    for (const QString& english :
         {QStringLiteral("Analize"), QStringLiteral("Total:"), QStringLiteral("Warning:"),
          QStringLiteral("Error:"), QStringLiteral("No errors")})
      QVERIFY2(!pass.Log.contains(english), qPrintable(pass.Log));
  }

 private:
  TPass FEnglish;
};

int main(int argc, char** argv) {
  TLanguageTest tests;
  return RunTests(tests, argc, argv);
}

#include "language_test.moc"
