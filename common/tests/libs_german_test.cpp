// The libraries' windows in German, as a user with a German desktop meets them: the
// German translation source compiled by lrelease, installed as the program installs
// its translator, the default locale German. Every visible text of each window must be
// the German one (a text still in English is one left out of the translation), and the
// numbers and names the windows take from the locale must be German too.
#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QTreeWidget>
#include <QXmlStreamReader>
#include <QtTest>

#include "PXSScoreResultImpl.h"
#include "PXSScoreResultPage.h"
#include "clndr.h"
#include "colorbox.h"
#include "formabout.h"
#include "formerror.h"
#include "formhelp.h"
#include "helpcontext.h"
#include "webbrowser.h"
#include "messages.h"
#include "messagetr.h"
#include "scoreresultcmp.h"

using namespace rizuzu;

namespace {

// The source texts whose German differs from the English: one of them showing in a
// German window is a text that missed the translation.
QSet<QString> EnglishOnlyTexts(const QString& tsFile) {
  QSet<QString> texts;
  QFile file(tsFile);
  if (!file.open(QIODevice::ReadOnly)) return texts;
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == u"source") {
      source = xml.readElementText();
    } else if (xml.name() == u"translation") {
      const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (translation != source) texts.insert(source);
    }
  }
  return texts;
}

// What a user reads in a window: its title, captions, buttons, list items, headers and
// what a screen reader says.
QStringList VisibleTexts(QWidget* window) {
  QStringList texts{window->windowTitle()};
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* w : widgets) {
    texts << w->accessibleName() << w->toolTip();
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* box = qobject_cast<QGroupBox*>(w)) texts << box->title();
    if (auto* combo = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < combo->count(); ++i) texts << combo->itemText(i);
    if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
      for (int c = 0; c < tree->columnCount(); ++c) texts << tree->headerItem()->text(c);
      for (int i = 0; i < tree->topLevelItemCount(); ++i) texts << tree->topLevelItem(i)->text(0);
    }
    if (auto* bar = qobject_cast<QToolBar*>(w))
      for (QAction* action : bar->actions()) texts << action->text();
  }
  texts.removeAll(QString());
  return texts;
}

}  // namespace

class TLibsGermanTest : public QObject {
  Q_OBJECT

  QTemporaryDir FDir;
  QTranslator FTranslator;
  QSet<QString> FEnglish;

  // A picture of the window for looking at, when RIZUZU_SHOTS_DIR names a folder.
  static void Shot(QWidget* window, const QString& name) {
    const QString dir = qEnvironmentVariable("RIZUZU_SHOTS_DIR");
    if (dir.isEmpty()) return;
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QDir().mkpath(dir);
    QVERIFY(window->grab().save(dir + QLatin1Char('/') + QFileInfo(QStringLiteral(LIBS_DE_TS)).baseName() +
                                QLatin1Char('-') + name + QStringLiteral(".png")));
  }

  void CheckAllGerman(QWidget* window) {
    for (const QString& text : VisibleTexts(window))
      QVERIFY2(!FEnglish.contains(text), qPrintable(QStringLiteral("still English in %1: \"%2\"")
                                                         .arg(window->objectName(), text)));
  }

private slots:
  void initTestCase() {
    QVERIFY(FDir.isValid());
    const QString qm = FDir.filePath(QStringLiteral("libs_de.qm"));
    QProcess lrelease;
    lrelease.start(QStringLiteral(LRELEASE), {QStringLiteral(LIBS_DE_TS), QStringLiteral("-qm"), qm});
    QVERIFY(lrelease.waitForFinished(60000));
    QCOMPARE(lrelease.exitCode(), 0);
    FEnglish = EnglishOnlyTexts(QStringLiteral(LIBS_DE_TS));
    QVERIFY(FEnglish.contains(QStringLiteral("Calendar")));

    // In English the help window has no note: the manual is in the user's language.
    {
      TFHelp help;
      QVERIFY(help.findChild<QLabel*>("lblManualLanguage"));
      QVERIFY(help.findChild<QLabel*>("lblManualLanguage")->isHidden());
    }

    QVERIFY(FTranslator.load(qm));
    QVERIFY(QCoreApplication::installTranslator(&FTranslator));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  }

  void cleanupTestCase() {
    QCoreApplication::removeTranslator(&FTranslator);
    QLocale::setDefault(QLocale::c());
  }

  // The calendar: its captions, and the month and day names of the German locale.
  void calendar() {
    TFCalendar calendar;
    calendar.setObjectName(QStringLiteral("calendar"));
    calendar.SetDate(QDate(2026, 3, 5));
    Shot(&calendar, QStringLiteral("calendar"));
    QCOMPARE(calendar.windowTitle(), QStringLiteral("Kalender"));
    auto* months = calendar.findChild<QComboBox*>();
    QVERIFY(months);
    QCOMPARE(months->itemText(0), QStringLiteral("Januar"));
    QCOMPARE(months->currentText(), QStringLiteral("März"));
    QStringList buttons;
    for (QAbstractButton* b : calendar.findChildren<QAbstractButton*>()) buttons << b->text();
    QVERIFY2(buttons.contains(QStringLiteral("Abb&rechen")), qPrintable(buttons.join(',')));
    CheckAllGerman(&calendar);
  }

  // The error report: rows, headers, buttons; the date and time rows stay in the fixed
  // form the maker's page reads.
  void errorReport() {
    TFError report;
    Shot(&report, QStringLiteral("errorreport"));
    QCOMPARE(report.windowTitle(), QStringLiteral("Fehlerbericht"));
    auto* rows = report.findChild<QTreeWidget*>("lvReport");
    QVERIFY(rows);
    QCOMPARE(rows->headerItem()->text(0), QStringLiteral("Eintrag"));
    QCOMPARE(rows->topLevelItem(TFError::rwDate)->text(0), QStringLiteral("Datum"));
    QCOMPARE(report.findChild<QAbstractButton*>("btnOK")->text(), QStringLiteral("&Senden"));
    CheckAllGerman(&report);
  }

  // The help window tells a German reader, in German, that the manual is English.
  void helpWindow() {
    TFHelp help;
    help.setObjectName(QStringLiteral("help"));
    auto* note = help.findChild<QLabel*>("lblManualLanguage");
    QVERIFY(note);
    QVERIFY(!note->isHidden());
    QCOMPARE(note->text(), QStringLiteral("Das Handbuch ist nur auf Englisch verfügbar."));
    QCOMPARE(help.windowTitle(), QStringLiteral("Hilfe"));
    // The fields' pop-ups that the help table holds are German too.
    QVERIFY2(HelpPopupText(hcQuestionType).startsWith(QStringLiteral("Typ\n\nWie der Prüfling antwortet:")),
             qPrintable(HelpPopupText(hcQuestionType)));
    CheckAllGerman(&help);
    if (!qEnvironmentVariableIsEmpty("RIZUZU_SHOTS_DIR")) {
      help.show();
      help.ShowTopic(HelpTopicUrl(hcContents));
      QTRY_VERIFY_WITH_TIMEOUT(!help.Browser()->BodyInnerText().isEmpty(), 20000);
      Shot(&help, QStringLiteral("help"));
    }
  }

  // The score bar's property page with its colour lists.
  void scoreBarProperties() {
    TScoreResult bar;
    TPXSScoreResult control(bar);
    TTPXSScoreResultPage page(control);
    page.setObjectName(QStringLiteral("scorePage"));
    page.UpdatePropertyPage();
    Shot(&page, QStringLiteral("scoreproperties"));
    QCOMPARE(page.windowTitle(), QStringLiteral("Eigenschaften"));
    QCOMPARE(page.cbPassColor->itemText(0), QStringLiteral("Schwarz"));
    // What a screen reader says of a section's bar.
    TSectionResult section;
    section.SetScore(40);
    QCOMPARE(section.accessibleName(), QStringLiteral("Punktzahl: 40 / 1000, Bestehensgrenze: 0"));
    CheckAllGerman(&page);
  }

  // The About box's facts: the memory in German digits.
  void aboutMemory() {
    const QString memory = AboutFields().value(afMemory);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{1,3}(\\.\\d{3})+ KB$")).match(memory).hasMatch(),
             qPrintable(memory));
  }

  // The About page's own words, handed to it in German.
  void aboutPage() {
    TFAbout about(AboutArgument({QStringLiteral("Rizuzu"), QStringLiteral("1.0")}));
    QVERIFY(about.PageLoaded());
    QTRY_COMPARE(about.windowTitle(), QStringLiteral("Über Rizuzu"));
    const QString text = about.Browser()->BodyInnerText();
    for (const char* word : {"Betriebssystem:", "Arbeitsspeicher:"})
      QVERIFY2(text.contains(QString::fromUtf8(word)), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("Physical Memory")), qPrintable(text));
    // The notice is the text area's content, which the page's text leaves out.
    const QString html = about.Browser()->BodyInnerHTML();
    QVERIFY2(html.contains(QStringLiteral("Urheberrecht")), qPrintable(html));
    QVERIFY2(!html.contains(QStringLiteral("copyright law")), qPrintable(html));
  }

  // The schema check's messages follow the translation once it is installed, their
  // numbers filled in the German wording.
  void validationMessages() {
    InstallMessageTranslation();
    QCOMPARE(QString::fromStdString(FormatMessage(2005, {7})), QStringLiteral("Frage 7 hat keine Antworten"));
    QCOMPARE(QString::fromStdString(FormatMessage(2012, {3, 1, 2})),
             QStringLiteral("Frage 3 mit Mehrfachauswahl hat 1 richtige Antworten statt 2"));
    SetMessageTranslator(nullptr);
    QCOMPARE(QString::fromStdString(FormatMessage(2005, {7})), QStringLiteral("Question 7 don't have a answers"));
  }
};

QTEST_MAIN(TLibsGermanTest)
#include "libs_german_test.moc"
