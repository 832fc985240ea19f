// Finished tests sent to the class's results server, through the real window, a real
// PostgreSQL server (scripts/with-postgres) and a keyring of the test's own: the name
// dialog before the test, "Result sent" on the score page, the server away (the result
// waits on this computer, no message box, the program closed, and it arrives once when
// the program starts again), and the settings: the Results page with the password in
// the keyring, and the administrator's system-wide file winning over the user's.
// With PROVEX_SCREENSHOTS naming a folder, pictures of the name dialog and of both
// score-page messages are written there.

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSysInfo>
#include <QTabWidget>
#include <QtTest>

#include "formcandidate.h"
#include "formmain.h"
#include "formoptions.h"
#include "historystore.h"
#include "passwordstore.h"
#include "pgtest.h"
#include "resultssender.h"
#include "resultssettings.h"
#include "resultsstore.h"
#include "testsupport.h"

using namespace rizuzu;
using namespace testsupport;

namespace {

// Name of the database that initTestCase creates; it goes into FUrl and into both logins, so every
// test reads and writes the same results.
const QString Database = QStringLiteral("classroom");
// The window's ResultState() must equal this text exactly once a result reaches the server.
const QString SentText = QStringLiteral("Result sent");
// The exact ResultState() text while the result can only be queued in the local history.
const QString QueuedText = QStringLiteral(
    "Result saved on this computer; it will be sent when the results server can be reached");

// Accepts whatever dialog opening the sample raises, then clears that expectation so later dialogs
// are not answered by it; the sample counts as open only when the title matches.
bool OpenSample(TFMain& window, TModalAnswerer& modal) {
  modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->accept(); });
  window.OpenSchema(SampleSchema());
  modal.Clear();
  return window.windowTitle() == QStringLiteral("Geography basics");
}

// Unlike starting a test directly, this only answers an already started quick check, because here
// the start goes through the name dialog the caller answers. Choices 1 and 10 give score 100;
// choices 0 and 11 give 50, as the score checks below expect.
bool FinishQuickCheck(TFMain& window, bool right) {
  if (!Choose(window, {right ? 1 : 0}) || !Click(window, "btnNextItem")) return false;
  if (!Type(window, "Paris") || !Click(window, "btnNextItem")) return false;
  if (!Choose(window, {right ? 10 : 11})) return false;
  return Click(window, "btnEndTest") && WaitForPage(window);
}

// Returns at once unless PROVEX_SCREENSHOTS is set, so every test may call it freely.
void Shot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("PROVEX_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QTest::qWait(500);  // the engine paints a page a little after it has loaded
  window->grab().save(folder + "/" + name + ".png");
}

// Answers the name dialog with these values; records what it showed first.
TModalAnswerer::TAnswer Candidate(const QString& name, const QString& id, QString* shown = nullptr,
                                  const QString& shot = {}) {
  // Captures by value so the answer still holds its strings when the dialog opens later; only the
  // shown pointer must outlive the call. A failed QVERIFY here returns from the lambda alone, with
  // the failure recorded.
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<TFCandidate*>(w);
    QVERIFY(dialog);
    // Read before the name is overwritten, so the caller sees what the dialog offered.
    if (shown) *shown = dialog->findChild<QLineEdit*>("ebName")->text();
    dialog->findChild<QLineEdit*>("ebName")->setText(name);
    dialog->findChild<QLineEdit*>("ebCandidateID")->setText(id);
    if (!shot.isEmpty()) Shot(dialog, shot);
    dialog->accept();
  };
}

// Runs the server control program named by RIZUZU_PG_CTL with a single command such as stop or
// start, waiting up to 120 seconds; true only if it ends with exit code 0.
bool Control(const QString& command) {
  QProcess ctl;
  ctl.start(pgtest::Env("RIZUZU_PG_CTL"), {command});
  return ctl.waitForFinished(120000) && ctl.exitCode() == 0;
}

}  // namespace

class TResultsTest : public QObject {
  Q_OBJECT
private slots:
  // Fails instead of skipping without a server. Creates the database, lets the admin connection
  // initialize it, makes a seat login and a teacher login, then stores the seat's address, user
  // and password where the window reads them; nameAskedAndResultSent and serverAway... depend on
  // this state, and the later settings tests overwrite it.
  void initTestCase() {
    if (!pgtest::HaveServer()) QFAIL("Run through scripts/with-postgres.");
    QSqlDatabase admin = pgtest::AdminDb("setup", "postgres");
    QVERIFY(pgtest::Exec(admin, "CREATE DATABASE " + Database));
    TResultsStore init(pgtest::Admin(Database));
    QVERIFY2(init.Initialize(), qPrintable(init.Error()));
    QSqlDatabase look = pgtest::AdminDb("look", Database);
    FSeat = pgtest::MakeLogin(look, "room_seat", TResultsStore::SeatRole, Database);
    FTeacher = pgtest::MakeLogin(look, "room_teacher", TResultsStore::TeacherRole, Database);
    FUrl = QStringLiteral("postgresql://%1:%2/%3")
               .arg(pgtest::Env("RIZUZU_PG_HOST"), pgtest::Env("RIZUZU_PG_PORT"), Database);
    // The seat's login as an examiner keeps it: the address and user in the settings,
    // the password in the keyring.
    WriteResultsSettings(FUrl, FSeat.User);
    TPasswordStore keyring;
    // The password is needed in the keyring, so a missing Secret Service stops the whole run here.
    QVERIFY2(keyring.Available(), "no Secret Service: run through with_keyring.sh");
    QVERIFY(keyring.WriteSecret(ReadResultsSettings().PasswordKey(), FSeat.Password));
  }

  void nameAskedAndResultSent() {
    TOptions options;
    options.StudentName = QStringLiteral("Mira Kowal");
    TFMain window(options);
    window.resize(1000, 720);
    window.show();
    QVERIFY(window.ResultsSender());
    TModalAnswerer modal;
    QVERIFY(OpenSample(window, modal));

    // Cancelled: no test starts.
    modal.Expect([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
    // With the name dialog rejected StartTest still succeeds, but no item becomes current.
    QVERIFY(StartTest(window, "Quick check"));
    QCOMPARE(window.CurrentIndex(), -1);

    QString shownName;
    modal.Expect(Candidate(QStringLiteral("Ada Byron"), QStringLiteral("S-1001"), &shownName,
                           QStringLiteral("results-1-name-dialog")));
    QVERIFY(StartTest(window, "Quick check"));
    // The dialog offers options.StudentName before the test types a new one.
    QCOMPARE(shownName, QStringLiteral("Mira Kowal"));  // the remembered name, offered
    QVERIFY(WaitForPage(window));
    QVERIFY(FinishQuickCheck(window, true));
    // Sending is asynchronous, so the state is polled for up to 20 seconds.
    QTRY_COMPARE_WITH_TIMEOUT(window.ResultState(), SentText, 20000);
    Shot(&window, QStringLiteral("results-2-score-page-sent"));
    // The name typed in the dialog replaces the remembered one.
    QCOMPARE(window.Options().StudentName, QStringLiteral("Ada Byron"));
    QVERIFY2(modal.Unexpected().isEmpty(), qPrintable(modal.Unexpected().join('|')));

    TResultsStore teacher(FTeacher);
    // Read through the teacher login by the exam's Guid; the database is new for this run, so
    // exactly one row is expected.
    const QList<TAttempt> rows =
        teacher.AttemptsWithDetails(QString::fromStdString(window.Exam().Guid()));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows[0].Candidate, QStringLiteral("Ada Byron"));
    QCOMPARE(rows[0].CandidateID, QStringLiteral("S-1001"));
    // The seat is recorded as this machine's host name.
    QCOMPARE(rows[0].Seat, QSysInfo::machineHostName());
    QCOMPARE(rows[0].Score, 100);
    QCOMPARE(rows[0].Questions.size(), 3);
    QCOMPARE(rows[0].Categories.size(), 3);
    THistoryStore local(window.HistoryPath());
    QVERIFY(local.Open());
    // The local history and the server share the attempt's UUID, and nothing is left queued once
    // it is sent.
    QCOMPARE(local.Attempts()[0].AttemptUuid, rows[0].AttemptUuid);
    QCOMPARE(local.Attempts()[0].CandidateID, QStringLiteral("S-1001"));
    QCOMPARE(local.CountQueued(), 0);
    QVERIFY(Click(window, "btnCloseTest"));
    // Closing the test clears the score page's result message.
    QCOMPARE(window.ResultState(), QString());
  }

  void serverAwayThenProgramClosedAndStartedAgain() {
    // Counted before the server stops; the restart loop expects exactly one more row than this.
    const int before = ServerCount();
    QVERIFY(Control("stop"));
    QString uuid;
    QString historyPath;
    {
      TOptions options;
      TFMain window(options);
      window.resize(1000, 720);
      window.show();
      TModalAnswerer modal;
      QVERIFY(OpenSample(window, modal));
      modal.Expect(Candidate(QStringLiteral("Ben Okri"), QStringLiteral("S-1002")));
      QVERIFY(StartTest(window, "Quick check"));
      QVERIFY(WaitForPage(window));
      QVERIFY(FinishQuickCheck(window, false));
      // The failed send is noticed within 30 seconds; the candidate sees only this text, no
      // message box.
      QTRY_COMPARE_WITH_TIMEOUT(window.ResultState(), QueuedText, 30000);
      Shot(&window, QStringLiteral("results-3-score-page-queued"));
      // No message box for the candidate.
      QVERIFY2(modal.Unexpected().isEmpty(), qPrintable(modal.Unexpected().join('|')));
      QVERIFY(modal.Messages().isEmpty());
      historyPath = window.HistoryPath();
      THistoryStore local(historyPath);
      QVERIFY(local.Open());
      uuid = local.Attempts()[0].AttemptUuid;
      QCOMPARE(local.CountQueued(), 1);
    }  // the program closes with the result still queued
    {
      // Reopened after the window is gone, the history still holds the one queued result.
      THistoryStore local(historyPath);
      QVERIFY(local.Open());
      QCOMPARE(local.CountQueued(), 1);
    }
    QVERIFY(Control("start"));
    // Each run builds a new window, as a program start; the first sends the queued result, and the
    // second must leave the count at before + 1.
    for (int run = 0; run < 2; ++run) {
      // The program starts again and sends what waited; a second start sends nothing.
      TOptions options;
      TFMain window(options);
      QTRY_COMPARE_WITH_TIMEOUT(ServerCount(), before + 1, 30000);
    }
    TResultsStore teacher(FTeacher);
    const QList<TAttempt> rows = teacher.Attempts();
    // The test expects the queued attempt first in the teacher's list, with the failed run's score
    // of 50.
    QCOMPARE(rows[0].AttemptUuid, uuid);
    QCOMPARE(rows[0].Candidate, QStringLiteral("Ben Okri"));
    QCOMPARE(rows[0].Score, 50);
    THistoryStore local(historyPath);
    QVERIFY(local.Open());
    QCOMPARE(local.CountQueued(), 0);
  }

  void resultsPageKeepsThePasswordInTheKeyring() {
    // Shared with the window so the test reads back the very store the dialog writes to.
    auto passwords = std::make_shared<TPasswordStore>();
    // Empty address and user leave the window without a results sender, as checked below.
    WriteResultsSettings(QString(), QString());
    TOptions options;
    TFMain window(options, passwords);
    window.show();
    QVERIFY(!window.ResultsSender());
    TModalAnswerer modal;
    QVERIFY(OpenSample(window, modal));
    modal.Expect([this](QWidget* w) {
      auto* dialog = qobject_cast<TFrmOptions*>(w);
      QVERIFY(dialog);
      auto* url = dialog->findChild<QLineEdit*>("ebResultsUrl");
      QVERIFY(!url->isReadOnly());
      // An address carrying a password disables OK; the password belongs in its own field.
      url->setText(QStringLiteral("postgresql://u:pw@host/db"));  // refused: a password
      QVERIFY(!dialog->findChild<QPushButton*>("btnOK")->isEnabled());
      url->setText(FUrl);
      dialog->findChild<QLineEdit*>("ebResultsUser")->setText(FSeat.User);
      dialog->findChild<QLineEdit*>("ebResultsPassword")->setText(FSeat.Password);
      QVERIFY(dialog->findChild<QPushButton*>("btnOK")->isEnabled());
      // Turns to the second tab only for the picture.
      dialog->findChild<QTabWidget*>()->setCurrentIndex(1);
      Shot(dialog, QStringLiteral("results-0-options-page"));
      dialog->accept();
    });
    QVERIFY(Trigger(window, "acOptions"));
    // Accepting a usable address and user makes the window build a sender right away.
    QVERIFY(window.ResultsSender());
    const TResultsSettings settings = ReadResultsSettings();
    QCOMPARE(settings.Url, FUrl);
    QCOMPARE(settings.User, FSeat.User);
    QCOMPARE(passwords->ReadSecret(settings.PasswordKey()).value_or(QString()), FSeat.Password);
    // The settings file holds no password.
    QFile file(QSettings(QSettings::UserScope, "Provex Software", "Rizuzu").fileName());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(!file.readAll().contains(FSeat.Password.toUtf8()));
  }

  void systemFileWinsOverTheUsers() {
    // User settings that point elsewhere, so the result shows which file wins.
    WriteResultsSettings(QStringLiteral("postgresql://mine/db"), QStringLiteral("me"));
    {
      // Written by hand, as the administrator's guide shows it.
      const QString path = QSettings(QSettings::SystemScope, "Provex Software", "Rizuzu").fileName();
      QDir().mkpath(QFileInfo(path).absolutePath());
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      // Written as an INI group; the address is quoted so its query string, with & and =, stays
      // one value.
      file.write(QStringLiteral("[1.0]\nResults\\url=\"%1\"\nResults\\user=%2\n")
                     .arg(FUrl + QStringLiteral("?sslmode=prefer&connect_timeout=5"), FSeat.User)
                     .toUtf8());
    }
    const TResultsSettings settings = ReadResultsSettings();
    QVERIFY(settings.FromSystem);
    QCOMPARE(settings.Url, FUrl + QStringLiteral("?sslmode=prefer&connect_timeout=5"));
    QCOMPARE(settings.User, FSeat.User);
    TOptions options;
    TFMain window(options);
    window.show();
    QVERIFY(window.ResultsSender());
    TModalAnswerer modal;
    QVERIFY(OpenSample(window, modal));
    modal.Expect([this](QWidget* w) {
      auto* dialog = qobject_cast<TFrmOptions*>(w);
      auto* url = dialog->findChild<QLineEdit*>("ebResultsUrl");
      // startsWith, since the field may show the address with its query string.
      QVERIFY(url->text().startsWith(FUrl));
      // Values from the system file cannot be edited on the Results page.
      QVERIFY(url->isReadOnly());
      QVERIFY(dialog->findChild<QLineEdit*>("ebResultsUser")->isReadOnly());
      dialog->reject();
    });
    QVERIFY(Trigger(window, "acOptions"));
    QVERIFY(modal.Unexpected().isEmpty());
    // Once the system file is gone, the user's own address is read again.
    QFile::remove(QSettings(QSettings::SystemScope, "Provex Software", "Rizuzu").fileName());
    QCOMPARE(ReadResultsSettings().Url, QStringLiteral("postgresql://mine/db"));
  }

private:
  // Counts every attempt the teacher login can see, across all tests of the run.
  int ServerCount() {
    TResultsStore teacher(FTeacher);
    return teacher.Attempts().size();
  }

  // The seat and teacher logins made in initTestCase; FUrl holds no credentials.
  TResultsServer FSeat, FTeacher;
  QString FUrl;
};

int main(int argc, char** argv) {
  // Prepares the process under the "results" name before the tests run.
  PrepareProcess("results");
  TResultsTest test;
  return RunTests(test, argc, argv, "results");
}

#include "results_test.moc"
