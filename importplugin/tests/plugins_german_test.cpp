// Both plug-ins inside a program that speaks German: the German translation source of
// the plug-ins compiled by lrelease and installed as the program installs its
// translator. The plug-ins are loaded by file name as the wizard loads them; their
// pages, their string tables and the reports of a real import must be German, with the
// plural forms the counts ask for.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

#include "exam.h"
#include "rizuzu_plugin.h"

using namespace rizuzu;

namespace {

struct TPlugin {
  QLibrary Library;
  TCreatePageExt CreatePageExt = nullptr;
  TExtStart ExtStart = nullptr;
  TDestroyPageExt DestroyPageExt = nullptr;

  bool Load(const QString& path) {
    Library.setFileName(path);
    Library.setLoadHints(QLibrary::PreventUnloadHint);
    if (!Library.load()) return false;
    CreatePageExt = reinterpret_cast<TCreatePageExt>(Library.resolve(RIZUZU_PLUGIN_CREATEPAGEEXT));
    ExtStart = reinterpret_cast<TExtStart>(Library.resolve(RIZUZU_PLUGIN_EXTSTART));
    DestroyPageExt = reinterpret_cast<TDestroyPageExt>(Library.resolve(RIZUZU_PLUGIN_DESTROYPAGEEXT));
    return CreatePageExt && ExtStart && DestroyPageExt;
  }
};

// The texts of codes 1 (status) and 5 (final report), as the wizard receives them.
void Collect(void* data, void*, int32_t code, const void* param) {
  if ((code == 1 || code == 5) && param)
    static_cast<QStringList*>(data)->append(QString::fromUtf8(static_cast<const char*>(param)));
}

QStringList PageTexts(QWidget* page) {
  QStringList texts;
  for (QLabel* label : page->findChildren<QLabel*>()) texts << label->text();
  for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) texts << button->text();
  for (QGroupBox* box : page->findChildren<QGroupBox*>()) texts << box->title();
  for (QListWidget* list : page->findChildren<QListWidget*>())
    for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  for (QTreeWidget* tree : page->findChildren<QTreeWidget*>())
    for (QTreeWidgetItemIterator it(tree); *it; ++it) texts << (*it)->text(0);
  texts.removeAll(QString());
  return texts;
}

QString WriteFile(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
  QFile file(dir.filePath(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return {};
  return file.fileName();
}

// A picture of the page in its parent, for looking at, when RIZUZU_SHOTS_DIR names a folder.
void Shot(QWidget* parent, const QString& name) {
  const QString dir = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
  if (dir.isEmpty()) return;
  parent->show();
  QDir().mkpath(dir);
  parent->grab().save(dir + QLatin1Char('/') + QFileInfo(QStringLiteral(PLUGINS_DE_TS)).baseName() +
                      QLatin1Char('-') + name + QStringLiteral(".png"));
}

}  // namespace

class TPluginsGermanTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QTranslator FTranslator;
  TPlugin FImpex, FExchange;

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    const QString qm = FDir.filePath(QStringLiteral("plugins_de.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral(LRELEASE), {QStringLiteral(PLUGINS_DE_TS), QStringLiteral("-qm"), qm});
    QVERIFY(lrelease.waitForFinished(60000));
    QCOMPARE(lrelease.exitCode(), 0);
    QVERIFY(FTranslator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&FTranslator));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QVERIFY2(FImpex.Load(QStringLiteral(PXOIMPEX_PLUGIN)), qPrintable(FImpex.Library.errorString()));
    QVERIFY2(FExchange.Load(QStringLiteral(PXOEXCHANGE_PLUGIN)), qPrintable(FExchange.Library.errorString()));
  }

  void cleanupTestCase() {
    QCoreApplication::removeTranslator(&FTranslator);
    QLocale::setDefault(QLocale::c());
  }

  // Every entry of both string tables has its German text under the plug-in's name,
  // the context the wizard translates the action names with. An entry missing from
  // the list lupdate reads would stay English here.
  void stringTables_data() {
    QTest::addColumn<QString>("context");
    QTest::newRow("pxoimpex") << QStringLiteral("pxoimpex");
    QTest::newRow("pxoexchange") << QStringLiteral("pxoexchange");
  }
  void stringTables() {
    QFETCH(QString, context);
    QFile file(QStringLiteral(":/plugins/%1/strings.txt").arg(context));
    QVERIFY(file.open(QIODevice::ReadOnly));
    int entries = 0;
    for (QString line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
      const int tab = line.indexOf(QLatin1Char('\t'));
      if (tab <= 0) continue;
      const QByteArray english = line.mid(tab + 1).toUtf8();
      // Entries that count something are looked up with a count, as the engine does.
      QString german = QCoreApplication::translate(context.toLatin1(), english.constData());
      if (german == QString::fromUtf8(english))
        german = QCoreApplication::translate(context.toLatin1(), english.constData(), nullptr, 2);
      QVERIFY2(german != QString::fromUtf8(english), english.constData());
      ++entries;
    }
    QVERIFY(entries >= 10);
  }

  // The text import page and a real import: its captions, its option list from the
  // string table, and the report with the counts' plural forms.
  void textImport() {
    TExam exam;
    QWidget parent;
    parent.resize(520, 300);
    QStringList texts;
    auto* page = static_cast<QWidget*>(FImpex.CreatePageExt(&parent, 0, &exam, Collect, &texts));
    QVERIFY(page);
    page->setGeometry(0, 0, 520, 300);
    Shot(&parent, QStringLiteral("textimport"));
    const QStringList shown = PageTexts(page);
    for (const char* german : {"Text&datei für den Import auswählen:", " Optionen ",
                               "Nummer der Frage als ID verwenden"})
      QVERIFY2(shown.contains(QString::fromUtf8(german)), qPrintable(shown.join(QLatin1Char('|'))));
    QVERIFY(!shown.contains(QStringLiteral("Use number of question as ID")));

    const QString file = WriteFile(FDir, QStringLiteral("questions.txt"),
                                   "1. One\n\nA. a\nB. b\n\nfirst\nsecond\nAnswer: B\n"
                                   "\n2. Two\n\nA. c\n\nthird\nAnswer: A\n");
    QVERIFY(!file.isEmpty());
    page->findChild<QLineEdit*>()->setText(file);
    FImpex.ExtStart(page);
    QVERIFY(texts.contains(QStringLiteral("Datei wird gelesen...")));
    const QString report = texts.last();
    QVERIFY2(report.startsWith(QStringLiteral("Erfolgreich 2 Fragen und 3 Antwort(en) importiert.")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("2 Zeilen zwischen den Antworten und „Answer:“ wurden ausgelassen")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("1 Zeile zwischen den Antworten und „Answer:“ wurde ausgelassen")),
             qPrintable(report));
    FImpex.DestroyPageExt(page);
  }

  // The schema merge page names its object kinds in German.
  void mergePage() {
    TExam exam;
    QWidget parent;
    QStringList texts;
    auto* page = static_cast<QWidget*>(FImpex.CreatePageExt(&parent, 1, &exam, Collect, &texts));
    QVERIFY(page);
    parent.resize(520, 300);
    page->setGeometry(0, 0, 520, 300);
    Shot(&parent, QStringLiteral("merge"));
    const QStringList shown = PageTexts(page);
    for (const char* german : {"Objekte für den Import auswählen:", "Hilfeelemente", "Einfache Tests"})
      QVERIFY2(shown.contains(QString::fromUtf8(german)), qPrintable(shown.join(QLatin1Char('|'))));
    FImpex.DestroyPageExt(page);
  }

  // A GIFT import through the exchange plug-in: the page and its report in German.
  void giftImport() {
    TExam exam;
    QWidget parent;
    parent.resize(520, 300);
    QStringList texts;
    auto* page = static_cast<QWidget*>(FExchange.CreatePageExt(&parent, 0, &exam, Collect, &texts));
    QVERIFY(page);
    page->setGeometry(0, 0, 520, 300);
    Shot(&parent, QStringLiteral("giftimport"));
    // The export pages, for looking at.
    for (int action : {2, 4}) {
      QWidget exportParent;
      exportParent.resize(520, 300);
      QStringList ignored;
      auto* other = static_cast<QWidget*>(FExchange.CreatePageExt(&exportParent, action, &exam, Collect, &ignored));
      QVERIFY(other);
      other->setGeometry(0, 0, 520, 300);
      Shot(&exportParent, QStringLiteral("export%1").arg(action));
      FExchange.DestroyPageExt(other);
    }
    const QStringList shown = PageTexts(page);
    for (const char* german : {"&GIFT-Datei für den Import:", "&Durchsuchen...",
                               "Aus den importierten Fragen einen einfachen &Test erstellen"})
      QVERIFY2(shown.contains(QString::fromUtf8(german)), qPrintable(shown.join(QLatin1Char('|'))));

    const QString file = WriteFile(FDir, QStringLiteral("questions.gift"),
                                   "::Q1:: Is it? {=yes ~no}\n\n::Q2:: Which? {=a ~b ~c}\n\n"
                                   "::Q3:: Match {=a -> 1 =b -> 2}\n");
    QVERIFY(!file.isEmpty());
    page->findChild<QLineEdit*>("ebFile")->setText(file);
    FExchange.ExtStart(page);
    QVERIFY(texts.contains(QStringLiteral("questions.gift wird gelesen...")));
    const QString report = texts.last();
    QVERIFY2(report.startsWith(QStringLiteral("Importiert: 2 Fragen, 5 Antworten, 1 neue Kategorie. "
                                              "1 Element ausgelassen.")),
             qPrintable(report));
    QVERIFY2(report.contains(QStringLiteral("\nAusgelassen: ")), qPrintable(report));
    FExchange.DestroyPageExt(page);
  }
};

QTEST_MAIN(TPluginsGermanTest)
#include "plugins_german_test.moc"
