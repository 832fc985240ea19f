/*
 * Checks the registry-style settings routines against QSettings stores moved into a temporary
 * folder. There, the user store of organisation O and application A is user/O/A.conf, and the
 * machine store is machine/O/A.conf. All tests share one user store file, and QtTest runs the
 * slots in their declared order. readOfMissingValueGivesDefaultAndCreatesKey must therefore stay
 * first, because it expects the file not to exist yet. Some tests reopen the file as an INI
 * QSettings to see what the routines really wrote, under group 1.0 of the program key.
 */
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "registry.h"

using namespace rizuzu;

class TRegistryTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  void readOfMissingValueGivesDefaultAndCreatesKey();
  void stringsRoundTrip_data();
  void stringsRoundTrip();
  void emptyStringGivesDefault();
  void integers();
  void deleteValue();
  void subkeysAndRootsStayApart();
  void unusableStoreGivesEmptyAndZero();

private:
  QString UserFile(const QString& org, const QString& app) const;
  QTemporaryDir FDir;
  // Ends with a backslash, so appending a subkey name needs no separator.
  const QString FKey = QString::fromLatin1(ProgramKey);
};

// Both formats and both scopes are redirected, so no test touches the real config folder or
// /etc/xdg; the system scope goes to the machine folder.
void TRegistryTest::initTestCase() {
  QVERIFY(FDir.isValid());
  for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, FDir.filePath(QStringLiteral("user")));
    QSettings::setPath(format, QSettings::SystemScope, FDir.filePath(QStringLiteral("machine")));
  }
}

// For example, Broken Org and App give <temp>/user/Broken Org/App.conf.
QString TRegistryTest::UserFile(const QString& org, const QString& app) const {
  return FDir.filePath(QStringLiteral("user/%1/%2.conf").arg(org, app));
}

// Only reads happen here, yet the store file appears, since every routine creates the key when it
// is missing.
void TRegistryTest::readOfMissingValueGivesDefaultAndCreatesKey() {
  const QString store = UserFile(QStringLiteral("Provex Software"), QStringLiteral("Rizuzu"));
  QVERIFY(!QFile::exists(store));
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("editor"),
                         QStringLiteral("notepad.exe")),
           QStringLiteral("notepad.exe"));
  QVERIFY(QFile::exists(store));
  // A missing integer reads as 0, because the integer routine takes no default.
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, QStringLiteral("timeron")), 0);
}

// These values hold characters an INI store treats specially: commas that could make a list, =, ;
// and #, quotes and backslashes, leading and trailing blanks, line breaks, non-ASCII letters, and
// text that starts like a serialized variant. Each must read back unchanged, both through the
// routine and from the file.
void TRegistryTest::stringsRoundTrip_data() {
  QTest::addColumn<QString>("value");
  QTest::newRow("plain") << QStringLiteral("vim");
  QTest::newRow("comma") << QStringLiteral("a, b");
  QTest::newRow("separators") << QStringLiteral("x=y;z # not a comment");
  QTest::newRow("quotes and backslashes") << QStringLiteral("\"C:\\tools\\ed.exe\" %1");
  QTest::newRow("unicode") << QStringLiteral("Ünïcödé Привет");
  QTest::newRow("blanks") << QStringLiteral("  padded  ");
  QTest::newRow("variant-like") << QStringLiteral("@Variant(\\0\\0)");
  QTest::newRow("lines") << QStringLiteral("one\ntwo");
}

void TRegistryTest::stringsRoundTrip() {
  QFETCH(QString, value);
  RegWriteString(TRegRoot::CurrentUser, FKey, QStringLiteral("fontname"), value);
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("fontname"),
                         QStringLiteral("Tahoma")),
           value);
  // What reaches the file reads back the same in a store opened afresh.
  QSettings file(UserFile(QStringLiteral("Provex Software"), QStringLiteral("Rizuzu")),
                 QSettings::IniFormat);
  QCOMPARE(file.value(QStringLiteral("1.0/fontname")).toString(), value);
}

void TRegistryTest::emptyStringGivesDefault() {
  // An empty value counts as missing, so the read gives the default.
  RegWriteString(TRegRoot::CurrentUser, FKey, QStringLiteral("student"), QString());
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("student"),
                         QStringLiteral("Student")),
           QStringLiteral("Student"));
}

void TRegistryTest::integers() {
  const QString name = QStringLiteral("thumbhailssize");
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, name), 0);
  // Covers a negative value, zero and the int maximum, each write overwriting the last.
  for (int value : {120, -7, 0, 2147483647}) {
    RegWriteInteger(TRegRoot::CurrentUser, FKey, name, value);
    QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, name), value);
  }
  // A text written under an integer's name makes the integer read 0.
  RegWriteString(TRegRoot::CurrentUser, FKey, name, QStringLiteral("big"));
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, name), 0);
}

void TRegistryTest::deleteValue() {
  RegWriteString(TRegRoot::CurrentUser, FKey, QStringLiteral("search.text"), QStringLiteral("x"));
  RegWriteInteger(TRegRoot::CurrentUser, FKey, QStringLiteral("search.find"), 3);
  RegDeleteValue(TRegRoot::CurrentUser, FKey, QStringLiteral("search.text"));
  // Deleting a value never written, or one with an empty name, must do nothing. The later read of
  // search.find shows that the key's other values survived.
  RegDeleteValue(TRegRoot::CurrentUser, FKey, QStringLiteral("never.written"));
  RegDeleteValue(TRegRoot::CurrentUser, FKey, QString());  // must not wipe the key
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("search.text"),
                         QStringLiteral("gone")),
           QStringLiteral("gone"));
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, QStringLiteral("search.find")), 3);
}

void TRegistryTest::subkeysAndRootsStayApart() {
  // A subkey under the program key holds its own values: accepted is 1 there and missing, so 0, in
  // the parent key.
  const QString schemaKey = FKey + QStringLiteral("{6F1D-22}");
  RegWriteInteger(TRegRoot::CurrentUser, schemaKey, QStringLiteral("accepted"), 1);
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, schemaKey, QStringLiteral("accepted")), 1);
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, QStringLiteral("accepted")), 0);
  // A key written without its trailing backslash is the same key.
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey + QStringLiteral("{6F1D-22}\\"),
                          QStringLiteral("accepted")),
           1);

  // The machine root is a separate store. A value written there is not seen under the user root,
  // and its file lies under the machine folder.
  RegWriteString(TRegRoot::LocalMachine, FKey, QStringLiteral("ErrorPath"),
                 QStringLiteral("https://reports.example/submit"));
  QCOMPARE(RegReadString(TRegRoot::LocalMachine, FKey, QStringLiteral("ErrorPath"), QString()),
           QStringLiteral("https://reports.example/submit"));
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("ErrorPath"),
                         QStringLiteral("none")),
           QStringLiteral("none"));
  QVERIFY(QFile::exists(FDir.filePath(QStringLiteral("machine/Provex Software/Rizuzu.conf"))));
}

// Every failure gives the empty text rather than the default, and 0 for integers; writes and
// deletes on a broken store just return.
void TRegistryTest::unusableStoreGivesEmptyAndZero() {
  // A folder where the settings file should be: the key cannot be opened.
  const QString key = QStringLiteral("Software\\Broken Org\\App\\1.0");
  // A folder takes the store file's path, so QSettings cannot open it as a file.
  QVERIFY(QDir().mkpath(UserFile(QStringLiteral("Broken Org"), QStringLiteral("App"))));
  RegWriteString(TRegRoot::CurrentUser, key, QStringLiteral("editor"), QStringLiteral("vi"));
  RegWriteInteger(TRegRoot::CurrentUser, key, QStringLiteral("n"), 5);
  RegDeleteValue(TRegRoot::CurrentUser, key, QStringLiteral("n"));
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, key, QStringLiteral("editor"),
                         QStringLiteral("notepad.exe")),
           QString());
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, key, QStringLiteral("n")), 0);

  // A key that names no application.
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, QStringLiteral("Software\\Alone"),
                         QStringLiteral("x"), QStringLiteral("d")),
           QString());
  // A value of another type (a list, as a hand-edited file gives it).
  {
    // Scoped so that the QSettings object is destroyed, and its value written to the file, before
    // the routines read it.
    QSettings file(UserFile(QStringLiteral("Provex Software"), QStringLiteral("Rizuzu")),
                   QSettings::IniFormat);
    // Written straight through QSettings as a list, a type the routines read as neither text nor
    // integer.
    file.setValue(QStringLiteral("1.0/listed"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
  }
  QCOMPARE(RegReadString(TRegRoot::CurrentUser, FKey, QStringLiteral("listed"),
                         QStringLiteral("d")),
           QString());
  QCOMPARE(RegReadInteger(TRegRoot::CurrentUser, FKey, QStringLiteral("listed")), 0);
}

QTEST_GUILESS_MAIN(TRegistryTest)
#include "registry_test.moc"
