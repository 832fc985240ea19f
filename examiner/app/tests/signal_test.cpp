// The program itself, started as a child process, ended by SIGTERM or SIGINT: it must
// leave as File -> Exit does, its page files in the private temporary folder removed,
// also when a dialog is open at that moment.

#include <csignal>
#include <QDir>
#include <QProcess>
#include <QtTest>

#include "testsupport.h"

using namespace testsupport;

namespace {

QStringList PageFiles(const QString& folder) {
  return QDir(folder).entryList({QStringLiteral("*.html")}, QDir::Files);
}

QString FileText(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}  // namespace

class TSignalTest : public QObject {
  Q_OBJECT

  QString FSchema;

private slots:
  void initTestCase() {
    TSchema s;
    const int c = s.AddCategory("General");
    s.AddSimpleTest("Only", {s.AddChoice(c, rizuzu::TQuestionType::qtSingle, {1, 0})});
    s.Exam().SetEULA({"<p>Licence shown while the signal comes</p>"});
    FSchema = s.Save("signal.sch");
  }

  void signalEndsTheProgramLikeExit_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("dialogOpen");
    QTest::newRow("SIGTERM, window only") << SIGTERM << false;
    QTest::newRow("SIGINT, window only") << SIGINT << false;
    QTest::newRow("SIGTERM, licence dialog open") << SIGTERM << true;
    QTest::newRow("SIGINT, licence dialog open") << SIGINT << true;
  }

  void signalEndsTheProgramLikeExit() {
    QFETCH(int, signal);
    QFETCH(bool, dialogOpen);
    // A runtime folder of this case alone, so its private folder holds only the
    // child's files.
    QTemporaryDir runtime(RunFolder() + "/runtime-XXXXXX");
    QVERIFY(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString folder = runtime.path() + "/rizuzu";

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QTWEBENGINE_DISABLE_SANDBOX", "1");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(PROVEX_PROGRAM), dialogOpen ? QStringList{FSchema} : QStringList{});
    QVERIFY(child.waitForStarted());

    // Up with its page: the start page, or the licence rendered for the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(PageFiles(folder).size() == 1, 30000);
    const QString page = folder + "/" + PageFiles(folder).constFirst();
    if (dialogOpen)
      QTRY_VERIFY_WITH_TIMEOUT(FileText(page).contains("Licence shown while"), 30000);

    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(PageFiles(folder), QStringList());
  }
};

int main(int argc, char** argv) {
  PrepareProcess("signal");
  TSignalTest tests;
  return RunTests(tests, argc, argv, "signal");
}

#include "signal_test.moc"
