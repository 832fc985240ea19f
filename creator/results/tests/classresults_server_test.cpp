// The Class Results window over a results server: the source dialog connects as a
// teacher, remembers the password in a real keyring (a private session bus) and never
// in the settings, refuses a wrong password without remembering it; the window shows
// the server's attempts with option tables built from the answers' IDs of attempts
// taken with shuffled answers, and offers Delete only to the teacher role.
#include <map>

#include <QCheckBox>
#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>

#include "a11yaudit.h"
#include "attemptbuilder.h"
#include "exam.h"
#include "formclassresults.h"
#include "formresultssource.h"
#include "passwordstore.h"
#include "pgtest.h"
#include "resultspayload.h"
#include "resultsstore.h"
#include "test.h"

using namespace rizuzu;
using namespace rizuzu::pgtest;

namespace {

const QString Database = QStringLiteral("classwindow");

void Shoot(QWidget* window, const QString& name) {
  const QString folder = qEnvironmentVariable("RIZUZU_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QTest::qWait(100);
  window->grab().save(folder + QLatin1Char('/') + name);
}

void AnswerNextMessageBox(QMessageBox::StandardButton button, QString* text = nullptr) {
  QTimer::singleShot(0, [button, text] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
        if (text) *text = box->text();
        box->button(button)->click();
        return;
      }
    AnswerNextMessageBox(button, text);
  });
}

// The address of the private server as a teacher types it.
QString Url() {
  TResultsServer s = Admin(Database);
  s.User.clear();
  return s.Display();
}

}  // namespace

class TClassResultsServerTest : public QObject {
  Q_OBJECT
  TExam FExam;
  TResultsServer FTeacher, FReader;
  std::shared_ptr<TPasswordStore> FKeyring =
      std::make_shared<TPasswordStore>(QStringLiteral("Rizuzu class results test"));
  // How many candidates chose each answer (by its place in the schema), per question.
  std::map<int, std::map<int, int>> FChosen;
  int FAttempts = 12;

private slots:
  void initTestCase() {
    if (!HaveServer()) QFAIL("Run through scripts/with-postgres: no server was started.");
    QVERIFY2(FKeyring->Available(), "no Secret Service: run through with_keyring.sh");
    QVERIFY(FExam.LoadFromFile(PXCREATOR_SAMPLE_SCHEMA, "", false));
    QSqlDatabase admin = AdminDb(QStringLiteral("setup"), QStringLiteral("postgres"));
    QVERIFY(Exec(admin, QStringLiteral("CREATE DATABASE ") + Database));
    TResultsStore store(Admin(Database));
    QVERIFY2(store.Initialize(), qPrintable(store.Error()));
    QSqlDatabase db = AdminDb(QStringLiteral("look"), Database);
    const TResultsServer seat = MakeLogin(db, QStringLiteral("room_seat"), TResultsStore::SeatRole, Database);
    FTeacher = MakeLogin(db, QStringLiteral("ms_teacher"), TResultsStore::TeacherRole, Database);
    // Given the right to read by hand, but no teacher.
    FReader = MakeLogin(db, QStringLiteral("inspector"), "pg_monitor", Database);
    QVERIFY(Exec(db, QStringLiteral("GRANT USAGE ON SCHEMA results TO inspector")));
    QVERIFY(Exec(db, QStringLiteral("GRANT SELECT ON ALL TABLES IN SCHEMA results TO inspector")));

    // Candidates take the sample's first simple test with the answers shuffled; each
    // picks a seeded random answer of every choice question.
    TResultsStore sender(seat);
    TSimpleTest* simple = FExam.SimpleTests()->Items(0);
    for (int c = 0; c < FAttempts; ++c) {
      TTest test;
      test.SeedRandom(static_cast<std::uint32_t>(100 + c));
      test.StartSimpleTest(FExam, *simple);
      for (TTestQuestion* tq : *test.Questions()) {
        const TQuestion* q = tq->Question();
        test.PrepareAnswerOrder(*tq, true);
        if (q->QuestionType() != TQuestionType::qtSingle) continue;
        const auto& answers = FExam.Answers()->OfQuestion(q->ID());
        const int pick = (c * 7 + q->ID()) % static_cast<int>(answers.size());
        ++FChosen[q->ID()][pick];
        test.RecordFormAnswers(*tq, {{"id", std::to_string(q->ID())},
                                     {"answer", std::to_string(answers[pick]->ID())}});
      }
      TAttemptContext context;
      context.TestTitle = QString::fromStdString(simple->Text());
      context.Candidate = QStringLiteral("Candidate %1").arg(c + 1);
      context.AttemptUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
      context.Ended = QDateTime::currentDateTimeUtc().addSecs(-60 * c);
      context.Started = context.Ended.addSecs(-300);
      QCOMPARE(sender.Record(AttemptPayload(MakeAttempt(FExam, test, context))),
               TResultsStore::TRecorded::New);
    }
    QVERIFY(!FChosen.empty());
  }

  void sourceRemembersThePasswordInTheKeyringOnly() {
    const QString key = TFResultsSource::PasswordKey(Url(), FTeacher.User);
    FKeyring->RemoveSecret(key);
    {
      // A wrong password: the dialog says why and stays; nothing is remembered.
      TFResultsSource dialog(nullptr, FKeyring);
      dialog.rbServer->setChecked(true);
      dialog.edAddress->setText(Url());
      dialog.edUser->setText(FTeacher.User);
      dialog.edPassword->setText(QStringLiteral("not-the-password"));
      dialog.cbRemember->setChecked(true);
      QString message;
      AnswerNextMessageBox(QMessageBox::Ok, &message);
      dialog.accept();
      QVERIFY2(message.startsWith(QStringLiteral("The results server cannot be reached:")), qPrintable(message));
      QVERIFY(dialog.result() != QDialog::Accepted);
      QVERIFY(!dialog.TakeServer());
      QVERIFY(!FKeyring->ReadSecret(key));
    }
    {
      TFResultsSource dialog(nullptr, FKeyring);
      dialog.rbServer->setChecked(true);
      dialog.edAddress->setText(Url());
      dialog.edUser->setText(FTeacher.User);
      dialog.edPassword->setText(FTeacher.Password);
      dialog.cbRemember->setChecked(true);
      dialog.show();
      QVERIFY(QTest::qWaitForWindowExposed(&dialog));
      // Every control named for a screen reader, every Alt letter once.
      const QStringList problems = a11yaudit::AuditWindow(&dialog);
      QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
      Shoot(&dialog, QStringLiteral("class-results-source.png"));
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      const std::unique_ptr<TResultsStore> store = dialog.TakeServer();
      QVERIFY(store && store->IsOpen());
      QCOMPARE(FKeyring->ReadSecret(key).value_or(QString()), FTeacher.Password);
    }
    // No settings file holds the password.
    const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY(!config.isEmpty());
    int files = 0;
    for (QDirIterator it(config, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
      QFile file(it.next());
      QVERIFY(file.open(QIODevice::ReadOnly));
      const QByteArray bytes = file.readAll();
      QVERIFY2(!bytes.contains(FTeacher.Password.toUtf8()), qPrintable(file.fileName()));
      files += bytes.contains(FTeacher.User.toUtf8());
    }
    QVERIFY(files > 0);  // the address and login are remembered there
    {
      // The next time everything is filled in; unticked, the keyring forgets it.
      TFResultsSource dialog(nullptr, FKeyring);
      QVERIFY(dialog.rbServer->isChecked());
      QCOMPARE(dialog.edAddress->text(), Url());
      QCOMPARE(dialog.edPassword->text(), FTeacher.Password);
      QVERIFY(dialog.cbRemember->isChecked());
      dialog.cbRemember->setChecked(false);
      dialog.accept();
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QVERIFY(!FKeyring->ReadSecret(key));
    }
  }

  void teacherSeesTheClassAndMayDelete() {
    TFClassResults window(nullptr, FExam, std::make_unique<TResultsStore>(FTeacher), {});
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.tvAttempts->model()->rowCount(), FAttempts);
    QVERIFY2(window.lbStatus->text().startsWith(QStringLiteral("%1 attempts on the results server ").arg(FAttempts)),
             qPrintable(window.lbStatus->text()));
    QVERIFY(window.btnDelete->isVisibleTo(&window));

    // Each choice question's table counts the answers as the candidates chose them in
    // the schema's order, however they were shuffled on their screens.
    const itemstats::TReport& report = window.Results().Report;
    int checked = 0;
    for (const itemstats::TQuestionStats& q : report.Questions) {
      const auto chosen = FChosen.find(std::stoi(q.Key));
      if (chosen == FChosen.end()) continue;
      const auto& answers = FExam.Answers()->OfQuestion(chosen->first);
      QCOMPARE(q.Options.size(), answers.size());
      for (std::size_t o = 0; o < answers.size(); ++o) {
        const int count = chosen->second.count(int(o)) ? chosen->second.at(int(o)) : 0;
        QCOMPARE(q.Options[o].Count, count);
        QCOMPARE(q.Options[o].Keyed, answers[o]->Cost() > 0);
      }
      ++checked;
    }
    QVERIFY(checked > 0);
    // The detail of a question shows its table.
    window.tcPages->setCurrentIndex(2);
    for (int row = 0; row < window.tvQuestions->model()->rowCount(); ++row) {
      window.tvQuestions->setCurrentIndex(window.tvQuestions->model()->index(row, 0));
      if (window.tvOptions->model()->rowCount() > 0) break;
    }
    QVERIFY(window.tvOptions->model()->rowCount() > 1);
    Shoot(&window, QStringLiteral("class-results-server-questions.png"));
    QCOMPARE(window.tvOptions->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Upper group"));

    window.tcPages->setCurrentIndex(0);
    window.tvAttempts->selectRow(0);
    AnswerNextMessageBox(QMessageBox::Yes);
    window.btnDelete->click();
    QCOMPARE(window.tvAttempts->model()->rowCount(), FAttempts - 1);
    QCOMPARE(TResultsStore(FTeacher).Attempts(QString::fromStdString(FExam.Guid())).size(), FAttempts - 1);
  }

  // A connection the server dropped is reported once; the next Refresh connects afresh.
  void refreshConnectsAfresh() {
    TFClassResults window(nullptr, FExam, std::make_unique<TResultsStore>(FTeacher), {});
    const int rows = window.tvAttempts->model()->rowCount();
    QVERIFY(rows > 0);
    QVERIFY(Exec(AdminDb(QStringLiteral("look"), Database),
                 QStringLiteral("SELECT pg_terminate_backend(pid, 10000) FROM pg_stat_activity"
                                " WHERE usename = 'ms_teacher'")));
    window.Reload();
    QVERIFY2(window.lbStatus->text().startsWith(QStringLiteral("The results server cannot be read: ")),
             qPrintable(window.lbStatus->text()));
    QCOMPARE(window.tvAttempts->model()->rowCount(), 0);
    window.Reload();
    QCOMPARE(window.tvAttempts->model()->rowCount(), rows);
  }

  void othersMayNotDelete() {
    TFClassResults window(nullptr, FExam, std::make_unique<TResultsStore>(FReader), {});
    QCOMPARE(window.tvAttempts->model()->rowCount(), FAttempts - 1);
    QVERIFY(!window.btnDelete->isVisibleTo(&window));
    QVERIFY(!window.btnDelete->isEnabled());
  }

  void aServerThatCannotBeReadSaysSo() {
    // A seat may record but read nothing.
    QSqlDatabase db = AdminDb(QStringLiteral("look"), Database);
    const TResultsServer seat = MakeLogin(db, QStringLiteral("other_seat"), TResultsStore::SeatRole, Database);
    TFClassResults window(nullptr, FExam, std::make_unique<TResultsStore>(seat), {});
    QVERIFY2(window.lbStatus->text().startsWith(QStringLiteral("The results server cannot be read: ")),
             qPrintable(window.lbStatus->text()));
    QCOMPARE(window.tvAttempts->model()->rowCount(), 0);
    QVERIFY(!window.btnDelete->isVisibleTo(&window));
  }
};

QTEST_MAIN(TClassResultsServerTest)
#include "classresults_server_test.moc"
