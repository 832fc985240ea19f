// Ended from outside (SIGTERM at the end of a session, SIGINT from a terminal), the
// program closes as File > Exit does; unsaved work, with nobody to answer the save
// question, goes to a recovery copy beside its file, which the next start announces.
// The program runs as a child process: this test program itself, started in the
// window's own start-up order with one change typed in.

#include <csignal>
#include <cstdio>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QtTest>

#include "endsignals.h"
#include "modalanswerer.h"
#include "recovery.h"
#include "testsupport.h"
#include "webbrowser.h"

using namespace rizuzu;
using namespace creatortest;

namespace {

QByteArray Bytes(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The child: the program's start-up (signals, window, the schema of the command line),
// then the title typed, then "ready" on stdout.
int RunChild(int argc, char** argv) {
  TWebBrowser::RegisterSchemes();
  QApplication app(argc, argv);
  EndOnSignals();
  TFMain window;
  const QString file = QString::fromLocal8Bit(argv[2]);
  const bool edit = QByteArray(argv[3]) == "edit";
  if (file != QLatin1String("-")) window.SetCommandLine({file});
  window.show();
  // The author types once the file has opened: the window's event loop runs while the
  // file is read.
  QTimer wait;
  QObject::connect(&wait, &QTimer::timeout, &window, [&window, &wait, edit, file] {
    if (file != QLatin1String("-") && window.Exam().FileName().empty()) return;
    wait.stop();
    if (edit) window.findChild<QLineEdit*>(QStringLiteral("ebTitle"))->setText("Unsaved title");
    std::printf("ready\n");
    std::fflush(stdout);
  });
  wait.start(0);
  return app.exec();
}

}  // namespace

class TSignalTest : public QObject {
  Q_OBJECT

private slots:
  void signalKeepsUnsavedWork_data() {
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("hasFile");
    QTest::addColumn<bool>("edit");
    QTest::newRow("SIGTERM, changed schema") << SIGTERM << true << true;
    QTest::newRow("SIGINT, changed schema") << SIGINT << true << true;
    QTest::newRow("SIGTERM, no change") << SIGTERM << true << false;
    QTest::newRow("SIGTERM, changed new schema") << SIGTERM << false << true;
  }

  void signalKeepsUnsavedWork() {
    QFETCH(int, signal);
    QFETCH(bool, hasFile);
    QFETCH(bool, edit);
    const QString dir = RunFolder() + "/" + QTest::currentDataTag();
    QVERIFY(QDir().mkpath(dir));
    TExam source;
    FillSample(source);
    const QString file = Save(source, QString(QTest::currentDataTag()) + "/schema.sch");
    const QByteArray before = Bytes(file);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {"--child", hasFile ? file : "-", edit ? "edit" : "keep"});
    QVERIFY(child.waitForStarted());
    QByteArray out;
    while (!out.contains("ready") && child.waitForReadyRead(60000)) out += child.readAll();
    QVERIFY2(out.contains("ready"), out.constData());
    QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
    QVERIFY(child.waitForFinished(30000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);

    QCOMPARE(Bytes(file), before);  // the file itself is never written without the author
    const QString copy =
        hasFile ? dir + "/schema.recovered.sch"
                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                      "/Untitled.recovered.sch";
    if (!edit) {
      QCOMPARE(QDir(dir).entryList(QDir::Files), QStringList{"schema.sch"});
      QCOMPARE(TakeRecoveryNotes(), QStringList());
      return;
    }
    TExam kept;
    QVERIFY(kept.LoadFromFile(QFile::encodeName(copy).toStdString(), "", false));
    QCOMPARE(kept.Title(), std::string("Unsaved title"));
    if (hasFile) QCOMPARE(kept.Questions()->Count(), source.Questions()->Count());

    // The next start says where the work went, once.
    TModalAnswerer modal;
    QString text;
    modal.ExpectMessage("note", [&text](QWidget* w) {
      text = static_cast<QMessageBox*>(w)->text();
      static_cast<QMessageBox*>(w)->accept();
    });
    modal.Start();
    auto window = NewWindow();
    QTRY_VERIFY2(modal.Done(), qPrintable(modal.Failed()));
    QVERIFY2(text.contains(copy), qPrintable(text));
    QVERIFY2(text.contains(hasFile ? file : QStringLiteral("a new schema")), qPrintable(text));
    QCOMPARE(TakeRecoveryNotes(), QStringList());
    QFile::remove(copy);
  }

  // A second copy of the same file does not replace the first, which the author may
  // not have looked at yet.
  void copiesNeverReplaceEachOther() {
    const QString file = RunFolder() + "/twice.sch";
    QCOMPARE(RecoveryFileName(file), RunFolder() + "/twice.recovered.sch");
    QFile(RunFolder() + "/twice.recovered.sch").open(QIODevice::WriteOnly);
    QCOMPARE(RecoveryFileName(file), RunFolder() + "/twice.recovered-2.sch");
  }
};

int main(int argc, char** argv) {
  if (argc == 4 && QByteArray(argv[1]) == "--child") return RunChild(argc, argv);
  TSignalTest tests;
  return RunTests(tests, argc, argv);
}

#include "signal_test.moc"
