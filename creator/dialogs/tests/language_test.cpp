// The authoring program's dialogs, item editors and wizard in German and in Spanish:
// the translation sources are compiled as the build does, installed, and each window
// must then show no text of its own in English, keep its Alt letters apart in the
// translation, and show a number in the language's format.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QTabWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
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
#include "formeulaedit.h"
#include "formhelppointanswer.h"
#include "formimportexport.h"
#include "formselectquestion.h"
#include "formtemplates.h"
#include "modalanswerer.h"
#include "registry.h"
#include "testsupport.h"

using namespace rizuzu;
using rizuzu::testing::RunWith;

namespace {

QString Q(const char* text) { return QString::fromUtf8(text); }

// The source texts of a translation file whose translation reads differently: seeing
// one of them in a window means a text that missed the translation.
QSet<QString> EnglishOnly(const QString& tsFile) {
  QSet<QString> english;
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly)) return english;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const QString translation = xml.readElementText();
      if (a11yaudit::Plain(translation) != a11yaudit::Plain(source))
        english.insert(a11yaudit::Plain(source).trimmed());
    }
  }
  return english;
}

// Every text the window shows or tells a screen reader, its hidden tabs' included.
QStringList Texts(QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    texts << w->toolTip() << w->accessibleName() << w->accessibleDescription();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
    if (auto* tabs = qobject_cast<QTabWidget*>(w))
      for (int i = 0; i < tabs->count(); ++i) texts << tabs->tabText(i);
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (auto* list = qobject_cast<QListWidget*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c) texts << tree->headerItem()->text(c);
      for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
    }
    for (QAction* action : w->actions()) texts << action->text() << action->toolTip();
  }
  for (QString& text : texts) text = a11yaudit::Plain(text).trimmed();
  return texts;
}

// With RIZUZU_SHOTS_DIR set, a picture of the window to look at for captions cut off.
void Shoot(QWidget* window, const QString& code, int tab) {
  const QString folder = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (folder.isEmpty()) return;
  QCoreApplication::processEvents();  // the layout of a tab just shown settles
  window->grab().save(QStringLiteral("%1/%2-%3-%4.png").arg(folder, code, window->objectName()).arg(tab));
}

struct TLanguage {
  QString Code;
  // Window titles in the order of Dialogs().
  QStringList Titles;
  // The binary data editor's refusal at a limit of 1 GiB, in the language's numbers.
  QString SizeMessage;
};

}  // namespace

class TLanguageTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TExam> FExam;
  TTemplates FTemplates;
  std::unique_ptr<QTranslator> FTranslator;

  using TFactory = std::function<QDialog*()>;

  // The part's windows as their callers make them: every item editor, the pickers, the
  // template dialogs, the advanced options, the licence editor and the wizard.
  std::vector<TFactory> Dialogs() {
    TExam* exam = FExam.get();
    const TEditorContext context{exam};
    return {
        [=] { return new TFAddCategory(nullptr, context, exam->Categories()->Items(0)); },
        [=] { return new TFAddQuestion(nullptr, context, exam->Questions()->Items(3)); },
        [=] { return new TFAddAnswer(nullptr, context, nullptr); },
        [=] { return new TFAddTest(nullptr, context, exam->SimpleTests()->Items(0)); },
        [=] { return new TFAddAdaptiveTest(nullptr, context, nullptr); },
        [=] { return new TFAddHelpItem(nullptr, context, exam->HelpItems()->Items(0)); },
        [=] { return new TFAddBinData(nullptr, context, nullptr); },
        [=] { return new TFSelectQuestion(nullptr, exam, true); },
        [] {
          QImage picture(120, 90, QImage::Format_RGB32);
          picture.fill(Qt::white);
          return new TFHelpPointAnswer(nullptr, picture);
        },
        [this] { return new TFTemplates(nullptr, FTemplates); },
        [this] { return new TFAddTemplate(nullptr, FTemplates, TTemplateType::ttQuestion, nullptr); },
        [=] { return new TFAdvansed(nullptr, *exam, {}); },
        [=] { return new authoring::TFEula(nullptr, *exam); },
        [=] { return new TFImportExport(nullptr, *exam, [] {}); },
    };
  }

  static TLanguage Language(const QString& code) {
    if (code == QLatin1String("de"))
      return {code,
              {Q("Kategorie bearbeiten"), Q("Frage bearbeiten"), Q("Antwort hinzufügen"),
               Q("Einfachen Test bearbeiten"), Q("Adaptiven Test hinzufügen"), Q("Hilfeeintrag bearbeiten"),
               Q("Binärdaten hinzufügen"), Q("Frage auswählen"), Q("Antworten für „Punkt auf Bild“ erstellen"),
               Q("Vorlagen"), Q("Vorlage hinzufügen"), Q("Erweiterte Optionen"), Q("Lizenzvereinbarung"),
               Q("Import- und Export-Assistent")},
              Q("Die Datei ist größer als 1.048.576 KB und kann nicht gespeichert werden.")};
    return {code,
            {Q("Editar categoría"), Q("Editar pregunta"), Q("Añadir respuesta"), Q("Editar prueba simple"),
             Q("Añadir prueba adaptativa"), Q("Editar elemento de ayuda"), Q("Añadir datos binarios"),
             Q("Seleccionar pregunta"), Q("Creador de respuestas de punto en imagen"), Q("Plantillas"),
             Q("Añadir plantilla"), Q("Opciones avanzadas"), Q("Acuerdo de licencia"),
             Q("Asistente de importación y exportación")},
            // Qt groups a Spanish seven-digit number as 1048.576 (its reading of the
            // language's two-digit minimum grouping); the test takes Qt's word for it.
            Q("El archivo ocupa más de %1 KB y no se puede guardar.")
                .arg(QLocale(QLocale::Spanish).toString(1048576))};
  }

  static QString TsFile(const QString& code) {
    return QStringLiteral(TRANSLATIONS_DIR "/creatordialogs_%1.ts").arg(code);
  }

  // Compiles the language's translation source as the build does and installs it, with
  // the language's number and date formats.
  void Install(const QString& code) {
    const QString qm = creatortest::RunFolder() + QStringLiteral("/creatordialogs_%1.qm").arg(code);
    QProcess lrelease;
    lrelease.start(QStringLiteral(LRELEASE_PROGRAM), {QStringLiteral("-silent"), TsFile(code),
                                                       QStringLiteral("-qm"), qm});
    QVERIFY2(lrelease.waitForFinished(60000), qPrintable(lrelease.errorString()));
    QCOMPARE(lrelease.exitCode(), 0);
    if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
    FTranslator = std::make_unique<QTranslator>();
    QVERIFY(FTranslator->load(qm));
    QVERIFY(QCoreApplication::installTranslator(FTranslator.get()));
    QLocale::setDefault(QLocale(code));
  }

private slots:
  void init() {
    FExam = rizuzu::testing::MakeExam("picture.jpg");
    FExam->SetEULA({"Licence", "text"});
    FTemplates.Clear();
    TTemplate* item = FTemplates.Add();
    item->SetShortCut(0x4031);
    item->SetText({"Template", "text"});
  }
  void cleanup() {
    if (FTranslator) QCoreApplication::removeTranslator(FTranslator.get());
    FTranslator.reset();
    QLocale::setDefault(QLocale::c());
  }

  void everyWindowSpeaksTheLanguage_data() {
    QTest::addColumn<QString>("code");
    QTest::newRow("German") << Q("de");
    QTest::newRow("Spanish") << Q("es");
  }
  void everyWindowSpeaksTheLanguage() {
    QFETCH(QString, code);
    Install(code);
    if (QTest::currentTestFailed()) return;
    const TLanguage language = Language(code);
    const QSet<QString> english = EnglishOnly(TsFile(code));
    QVERIFY(english.size() > 100);
    const std::vector<TFactory> dialogs = Dialogs();
    QCOMPARE(int(dialogs.size()), language.Titles.size());
    QStringList problems;
    for (std::size_t i = 0; i < dialogs.size(); ++i) {
      std::unique_ptr<QDialog> dialog(dialogs[i]());
      const QString title = dialog->windowTitle();
      if (title != language.Titles[int(i)])
        problems << QStringLiteral("title \"%1\", not \"%2\"").arg(title, language.Titles[int(i)]);
      for (const QString& text : Texts(dialog.get()))
        if (english.contains(text)) problems << QStringLiteral("%1: \"%2\" in English").arg(title, text);
      // The translated Alt letters, on each tab as the author reaches it.
      dialog->show();
      problems << a11yaudit::AuditWindow(dialog.get());
      Shoot(dialog.get(), code, 0);
      for (QTabWidget* tabs : dialog->findChildren<QTabWidget*>())
        for (int tab = 1; tab < tabs->count(); ++tab) {
          tabs->setCurrentIndex(tab);
          problems << a11yaudit::AuditWindow(dialog.get());
          Shoot(dialog.get(), code, tab);
        }
    }
    for (const QString& problem : problems) qWarning("%s", qPrintable(problem));
    QVERIFY2(problems.isEmpty(), "see the warnings above");

    // A few captions that must read as translated, not merely differently.
    TFAdvansed options(nullptr, *FExam, {});
    auto* tree = options.findChild<QTreeWidget*>(Q("tvAdvansed"));
    QCOMPARE(tree->topLevelItem(0)->text(0), code == QLatin1String("de") ? Q("Ergebnis") : Q("Puntuación"));
    TFAddQuestion question(nullptr, {FExam.get()}, FExam->Questions()->Items(3));
    auto* types = question.findChild<QComboBox*>(Q("cbType"));
    QCOMPARE(types->currentText(), code == QLatin1String("de") ? Q("Punkt auf Bild") : Q("Punto en imagen"));
  }

  // The size limit of embedded files is a number the author reads: grouped the way the
  // language groups digits.
  void numbersInTheLanguagesFormat_data() { everyWindowSpeaksTheLanguage_data(); }
  void numbersInTheLanguagesFormat() {
    QFETCH(QString, code);
    Install(code);
    if (QTest::currentTestFailed()) return;
    RegWriteInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("maxbinfilesize"),
                    1024 * 1024 * 1024);
    const QString empty = creatortest::RunFolder() + Q("/empty.bin");
    QFile file(empty);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.close();
    TFAddBinData dialog(nullptr, {FExam.get()}, nullptr);
    TModalAnswerer answerer;
    QString boxTitle;
    answerer.ExpectMessage(Q("refusal"), [&](QWidget* box) {
      boxTitle = box->windowTitle();
      TModalAnswerer::Press(box, QMessageBox::Ok);
    });
    RunWith(answerer, [&] { QVERIFY(!dialog.ChooseFile(empty)); });
    RegDeleteValue(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey), Q("maxbinfilesize"));
    QCOMPARE(answerer.Messages(), QStringList{Language(code).SizeMessage});
    QCOMPARE(boxTitle, code == QLatin1String("de") ? Q("Fehler") : Q("Error"));
  }
};

int main(int argc, char** argv) {
  TLanguageTest tests;
  return creatortest::RunTests(tests, argc, argv);
}

#include "language_test.moc"
