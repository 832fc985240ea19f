// The language at start-up: which one the environment and the stored choice pick, what
// installing it changes (our texts, Qt's own buttons, the default locale), and the
// choice in the programs' windows.

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "language.h"
#include "languagechoice.h"

using namespace rizuzu;

namespace {

// Builds an environment from text such as "NAME=value NAME=value". section(1) keeps everything
// after the first '=', so "LANGUAGE=" inserts an empty value instead of leaving the variable
// unset, which the "LANGUAGE empty" and "variable empty" rows depend on.
QProcessEnvironment Environment(const QString& settings) {
  QProcessEnvironment environment;
  for (const QString& pair : settings.split(QLatin1Char(' '), Qt::SkipEmptyParts))
    environment.insert(pair.section(QLatin1Char('='), 0, 0), pair.section(QLatin1Char('='), 1));
  return environment;
}

// Takes back what InstallTranslations did, so each case starts from English.
void Uninstall() {
  // Only the application's direct children are removed, because that is where InstallTranslations
  // parents its translators.
  for (QTranslator* translator : qApp->findChildren<QTranslator*>(QString(), Qt::FindDirectChildrenOnly)) {
    QCoreApplication::removeTranslator(translator);
    delete translator;
  }
  // Restores the desktop locale (C, through main's LC_ALL) and clears the variable, so the next
  // case chooses afresh.
  QLocale::setDefault(QLocale::system());
  qunsetenv(LanguageVariable);
}

}  // namespace

class TLanguageTest : public QObject {
  Q_OBJECT

private slots:
  // Runs after every test function and after every data row.
  void cleanup() { Uninstall(); }

  void choosesFromEnvironmentAndStoredChoice_data() {
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("language");
    // The desktop alone, in gettext's order.
    QTest::newRow("nothing set") << "" << "" << "en";
    QTest::newRow("LANG") << "LANG=de_DE.UTF-8" << "" << "de";
    QTest::newRow("LANG with modifier") << "LANG=es_ES.UTF-8@euro" << "" << "es";
    // LC_MESSAGES comes before LANG in the loop, and "es_MX.UTF-8" is cut down to es.
    QTest::newRow("LC_MESSAGES over LANG") << "LANG=de_DE.UTF-8 LC_MESSAGES=es_MX.UTF-8" << "" << "es";
    QTest::newRow("LC_ALL over LC_MESSAGES") << "LC_ALL=de_AT.UTF-8 LC_MESSAGES=es_ES.UTF-8" << "" << "de";
    // LANGUAGE is read because LC_ALL is set and is not C, and its es wins over the locale's de.
    QTest::newRow("LANGUAGE over LC_ALL") << "LANGUAGE=es LC_ALL=de_DE.UTF-8" << "" << "es";
    // fr and pt_BR are neither translated nor English, so they are skipped, and de, listed before
    // es, wins.
    QTest::newRow("LANGUAGE list, first known")
        << "LANGUAGE=fr:pt_BR:de:es LANG=fr_FR.UTF-8" << "" << "de";
    // en_GB counts as English and ends the search, even though de follows and LANG is German.
    QTest::newRow("LANGUAGE list, English first") << "LANGUAGE=en_GB:de LANG=de_DE.UTF-8" << "" << "en";
    QTest::newRow("LANGUAGE of unknowns falls to the locale")
        << "LANGUAGE=fr:it LANG=es_ES.UTF-8" << "" << "es";
    // SkipEmptyParts leaves no entries, so the locale decides.
    QTest::newRow("LANGUAGE empty") << "LANGUAGE= LANG=es_ES.UTF-8" << "" << "es";
    // C.UTF-8 simplifies to "c", so LANGUAGE is ignored and the locale itself normalizes to en.
    QTest::newRow("C locale passes LANGUAGE over") << "LANGUAGE=de LC_ALL=C.UTF-8" << "" << "en";
    QTest::newRow("POSIX") << "LANGUAGE=de LANG=POSIX" << "" << "en";
    QTest::newRow("no translation") << "LANG=fr_FR.UTF-8" << "" << "en";
    // The program's stored choice over the desktop; RIZUZU_LANGUAGE over both.
    QTest::newRow("stored over desktop") << "LANGUAGE=es LANG=es_ES.UTF-8" << "de" << "de";
    QTest::newRow("stored English over desktop") << "LANG=de_DE.UTF-8" << "en" << "en";
    // A stored code without a translation normalizes to en rather than to empty, so it does not
    // fall through to the German desktop.
    QTest::newRow("stored unknown is English") << "LANG=de_DE.UTF-8" << "fr" << "en";
    QTest::newRow("variable over stored") << "RIZUZU_LANGUAGE=es LANG=de_DE.UTF-8" << "de" << "es";
    QTest::newRow("variable pseudo") << "RIZUZU_LANGUAGE=x-pseudo LANG=de_DE.UTF-8" << "" << "x-pseudo";
    // Case is folded before the pseudo names are matched, and the answer is the lowercase
    // spelling.
    QTest::newRow("variable pseudo RTL") << "RIZUZU_LANGUAGE=X-Pseudo-RTL" << "" << "x-pseudo-rtl";
    // The empty variable falls through; stored is empty too, so LANG decides and gives es.
    QTest::newRow("variable empty") << "RIZUZU_LANGUAGE= LANG=es_ES.UTF-8" << "" << "es";
  }
  void choosesFromEnvironmentAndStoredChoice() {
    QFETCH(QString, environment);
    QFETCH(QString, stored);
    QFETCH(QString, language);
    QCOMPARE(ChooseLanguage(stored, Environment(environment)), language);
  }

  // Our texts and Qt's own buttons speak the language, and dates follow it.
  void installsTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("yes");
    QTest::addColumn<QString>("cancel");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("month");
    QTest::newRow("German") << "de" << "&Ja" << "Abbrechen" << " Sprache " << "Dezember";
    QTest::newRow("Spanish") << "es" << "&Sí" << "Cancelar" << " Idioma " << "diciembre";
    QTest::newRow("English") << "en" << "&Yes" << "Cancel" << " Language " << "December";
  }
  void installsTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, yes);
    QFETCH(QString, cancel);
    QFETCH(QString, box);
    QFETCH(QString, month);
    // The default locale is taken before installing, for the English check below.
    const QLocale before;
    // The variable decides, because the stored argument defaults to empty.
    qputenv(LanguageVariable, language.toUtf8());
    QCOMPARE(InstallTranslations(), language);

    // Qt's button texts come from its own translations, the box title from ours, and the month
    // name from the new default locale.
    QMessageBox message(QMessageBox::Question, QStringLiteral("t"), QStringLiteral("q"),
                        QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(message.button(QMessageBox::Yes)->text(), yes);
    QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
    TLanguageBox choice(TLanguageOwner::Creator);
    QCOMPARE(choice.title(), box);
    // The desktop is C here, so for de the default locale becomes QLocale("de") and December reads
    // Dezember.
    QCOMPARE(QLocale().monthName(12), month);
    // English loads nothing and keeps the desktop's formats.
    if (language == QLatin1String("en")) {
      // This search is recursive, unlike Uninstall's, and must still find no translator.
      QVERIFY(qApp->findChildren<QTranslator*>().isEmpty());
      // English never calls setDefault, so the name must match the one taken before installing.
      QCOMPARE(QLocale().name(), before.name());
    }
  }

  void pseudoLanguagesBracketAndMirror() {
    qputenv(LanguageVariable, "x-pseudo");
    QCOMPARE(InstallTranslations(), QStringLiteral("x-pseudo"));
    TLanguageBox choice(TLanguageOwner::Creator);
    // The title must start with the bracket and the pseudo form of the word, and end with ']'.
    QVERIFY2(choice.title().startsWith(QStringLiteral("[ Ĺàñĝüàĝé ")), qPrintable(choice.title()));
    QVERIFY(choice.title().endsWith(QLatin1Char(']')));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
    Uninstall();

    qputenv(LanguageVariable, "x-pseudo-rtl");
    QCOMPARE(InstallTranslations(), QStringLiteral("x-pseudo-rtl"));
    // Qt takes the application's direction from the installed translations, so loading this file
    // turns it right to left and Uninstall turns it back.
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TLanguageBox mirrored(TLanguageOwner::Creator);
    QCOMPARE(mirrored.layoutDirection(), Qt::RightToLeft);
    QVERIFY(mirrored.title().contains(QChar(0x05D0)) || mirrored.title().contains(QChar(0x05DC)));
    Uninstall();
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
  }

  // Each program keeps its own choice; OK stores it, Cancel does not, and the desktop
  // default removes it.
  void dialogStoresTheProgramsChoice() {
    // Different values for the two owners show that the two programs' choices stay apart.
    StoreLanguage(TLanguageOwner::Examiner, QStringLiteral("es"));
    StoreLanguage(TLanguageOwner::Creator, QString());
    {
      TFrmLanguage dialog(TLanguageOwner::Creator);
      auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
      QCOMPARE(combo->currentText(), QStringLiteral("Desktop default"));
      // Four items: the desktop default and the three named languages; an empty stored value adds
      // no extra item.
      QCOMPARE(combo->count(), 4);
      combo->setCurrentIndex(combo->findData(QStringLiteral("de")));
      // Cancel rejects without calling Store, so the stored value stays empty.
      dialog.findChild<QPushButton*>(QStringLiteral("btnCancel"))->click();
    }
    QCOMPARE(StoredLanguage(TLanguageOwner::Creator), QString());
    {
      TFrmLanguage dialog(TLanguageOwner::Creator);
      auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("cbLanguage"));
      combo->setCurrentIndex(combo->findData(QStringLiteral("de")));
      dialog.findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
      // OK runs Store before accept.
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QCOMPARE(StoredLanguage(TLanguageOwner::Creator), QStringLiteral("de"));
    QCOMPARE(StoredLanguage(TLanguageOwner::Examiner), QStringLiteral("es"));
    {
      TLanguageBox box(TLanguageOwner::Examiner);
      QCOMPARE(box.Language(), QStringLiteral("es"));
      // An empty value selects Desktop default, and Store then deletes the stored value.
      box.SetLanguage(QString());
      box.Store();
    }
    QCOMPARE(StoredLanguage(TLanguageOwner::Examiner), QString());
    // The stored choice is what the program starts in.
    StoreLanguage(TLanguageOwner::Examiner, QStringLiteral("de"));
    // No variable is set at this point, so the stored de decides.
    QCOMPARE(InstallProgramTranslations(TLanguageOwner::Examiner), QStringLiteral("de"));
  }

  // pxstool starts in the language too, and what it writes for programs stays the same.
  void pxstoolMachineOutputIsTheSameInEveryLanguage() {
    QByteArray english;
    // The first run, English, becomes the reference, and every later language must produce the
    // same bytes.
    for (const char* language : {"en", "de", "es", "x-pseudo", "x-pseudo-rtl"}) {
      QProcess tool;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QString::fromLatin1(LanguageVariable), QString::fromLatin1(language));
      tool.setProcessEnvironment(environment);
      tool.start(QStringLiteral(PXSTOOL_PATH), {QStringLiteral("dump"), QStringLiteral(SAMPLE_SCHEMA)});
      // Each run gets up to 30 seconds.
      QVERIFY(tool.waitForFinished(30000));
      QCOMPARE(tool.exitCode(), 0);
      const QByteArray json = tool.readAllStandardOutput();
      QVERIFY(json.startsWith('{'));
      if (english.isEmpty()) english = json;
      QVERIFY2(json == english, language);
    }
  }
};

int main(int argc, char** argv) {
  QTemporaryDir folder;
  // QSettings' native paths point into a temporary folder that is removed when main returns.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path() + "/user");
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, folder.path() + "/machine");
  // A C desktop with no LANGUAGE and no variable, so each installing case is decided only by the
  // variable it sets itself.
  qputenv("LC_ALL", "C.UTF-8");
  qunsetenv("LANGUAGE");
  qunsetenv(LanguageVariable);
  // Uses Qt's offscreen platform unless a platform is already named.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  TLanguageTest tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "language_test.moc"
