// The error report against a small HTTP server of the test's own, and an error thrown
// in an action of a real window.

#include <QAction>
#include <QMainWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QTimer>
#include <QUrl>
#include <stdexcept>

#include "errorgen.h"
#include "modalanswerer.h"
#include "registry.h"

using namespace rizuzu;

namespace {

// Answers every GET with one fixed reply and keeps the request targets.
class THttpServer : public QObject {
public:
  // Listens on localhost on a port the system picks; Address reads that port back.
  THttpServer() {
    FServer.listen(QHostAddress::LocalHost);
    connect(&FServer, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = FServer.nextPendingConnection()) {
        // Parenting each socket to the server deletes it together with the server, so the server
        // that init drops takes its connections along.
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
      }
    });
  }
  QString Address(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(FServer.serverPort()).arg(path);
  }
  // Affects only requests read after the call; init sets the default page that says "error
  // sended".
  void SetAnswer(int status, const QByteArray& type, const QByteArray& body) {
    FStatus = status;
    FType = type;
    FBody = body;
  }
  // Each request's target in arrival order, still percent-encoded, e.g. "/report.php?err=...".
  QList<QByteArray> Targets;

private:
  // Collects a connection's bytes until the blank line that ends the headers, then answers once
  // and closes; a GET has no body, so nothing after the headers is awaited.
  void Read(QTcpSocket* socket) {
    QByteArray& buffer = FBuffers[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    // "GET /report.php?err=x HTTP/1.1" splits into three words, and the second is the target; a
    // line without a space records an empty target.
    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    Targets << (line.size() > 1 ? line[1] : QByteArray());
    // Content-Length and "Connection: close" tell the client where the body ends; the reason
    // phrase is not read.
    socket->write("HTTP/1.1 " + QByteArray::number(FStatus) + " X\r\nContent-Type: " + FType +
                  "\r\nContent-Length: " + QByteArray::number(FBody.size()) +
                  "\r\nConnection: close\r\n\r\n" + FBody);
    socket->disconnectFromHost();
  }
  QTcpServer FServer;
  QHash<QTcpSocket*, QByteArray> FBuffers;
  int FStatus = 200;
  QByteArray FType = "text/html";
  QByteArray FBody;
};

// The parameters of a request target, decoded, in their order.
QList<QPair<QString, QString>> Parameters(const QByteArray& target) {
  QList<QPair<QString, QString>> result;
  // A target without '?' has indexOf -1, so mid(0) takes the whole target. "/r?a=1&b=%20" gives
  // ("a","1") and ("b"," "); only %XX sequences are decoded, so a '+' stays a '+'.
  const QByteArray query = target.mid(target.indexOf('?') + 1);
  for (const QByteArray& pair : query.split('&')) {
    const int eq = pair.indexOf('=');
    result.append({QUrl::fromPercentEncoding(pair.left(eq)), QUrl::fromPercentEncoding(pair.mid(eq + 1))});
  }
  return result;
}

// Writes the machine-wide "ErrorPath" setting that ReportUrl reads; main points machine-wide
// settings at a temporary folder.
void SetErrorPath(const QString& address) {
  RegWriteString(TRegRoot::LocalMachine, QString::fromLatin1(ProgramKey), QStringLiteral("ErrorPath"),
                 address);
}

// The answerer uses this to tell the report window from other modal windows.
bool IsReport(QWidget* w) { return qobject_cast<TFError*>(w) != nullptr; }

// Finds the buttons by object name, so the tests depend on the report's buttons being named
// "btnOK" and "btnCancel".
void ClickSend(QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnOK"))->click(); }
void ClickCancel(QWidget* w) { w->findChild<QPushButton*>(QStringLiteral("btnCancel"))->click(); }

}  // namespace

class TErrorReportTest : public QObject {
  Q_OBJECT
private slots:
  void init();
  void ValuesArriveUnchanged();
  void AnswerDecidesDelivery_data();
  void AnswerDecidesDelivery();
  void RetrySendsTheSameReportAgain();
  void OnlyWebAddressesAreUsed_data();
  void OnlyWebAddressesAreUsed();
  void CommentIsLimited();
  void TwoErrorsInARowGiveOneWindow();
  void ErrorInAnActionOfARealWindow();

private:
  THttpServer* FServer = nullptr;
};

// QtTest calls init before each test function. A new server there starts with empty Targets and
// the success page, and "ErrorPath" is pointed at it.
void TErrorReportTest::init() {
  delete FServer;
  FServer = new THttpServer;
  FServer->SetAnswer(200, "text/html", "<html><body><p>error sended</p></body></html>");
  SetErrorPath(FServer->Address(QStringLiteral("/report.php")));
  // 10000 ms instead of DefaultTimeout, so a request that gets no answer fails the test sooner.
  ErrorReport()->SetTimeout(10000);
}

// The message and comment hold '&', '=', '#', '%', '+', newlines and non-ASCII letters. Each has
// to come back unchanged after decoding, which shows every value is percent-encoded on its own.
void TErrorReportTest::ValuesArriveUnchanged() {
  const QString message = QStringLiteral("Access & denied = #3 at 100% (\u00fcber \u20ac)");
  const QString comment = QStringLiteral("first line & more\nsecond = line #2\n\nfourth + last");
  // ReportError does not return while the report is open, so the window's handlers are registered
  // on the answerer beforehand, in the order the windows should appear.
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("report"), IsReport, [&](QWidget* w) {
    static_cast<TFError*>(w)->SetComment(comment);
    ClickSend(w);
  });
  answerer.ExpectMessage(QStringLiteral("10003"),
                         [](QWidget* w) { TModalAnswerer::Press(w, QMessageBox::Ok); });
  answerer.Start();
  ReportError(message);
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(answerer.Messages(), QStringList{QStringLiteral("Report has been send, thanks.")});
  QVERIFY(!ErrorReport()->isVisible());

  QCOMPARE(FServer->Targets.size(), 1);
  const QByteArray target = FServer->Targets[0];
  QVERIFY(target.startsWith("/report.php?err="));
  const auto parameters = Parameters(target);
  // The parameter order follows TRow, with the comment last: rwError is "err" and
  // rwWebEngineVersion is "ie". So parameter i belongs to row i, and index 9 (RowCount) is the
  // comment.
  const QStringList names{"err", "fn", "fv", "pn", "pv", "d", "t", "win", "ie", "comment"};
  QCOMPARE(parameters.size(), names.size());
  for (int i = 0; i < names.size(); ++i) QCOMPARE(parameters[i].first, names[i]);
  QCOMPARE(parameters[0].second, message);
  QCOMPARE(parameters[1].second, QStringLiteral("Rizuzu error report tests"));
  // Rows 1 to 8 must arrive as the window shows them; row 0 was checked against the message above.
  for (int row = 1; row < TFError::RowCount; ++row)
    QCOMPARE(parameters[row].second, ErrorReport()->ItemValue(row));
  QCOMPARE(parameters[5].second, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
  // Only the shape hh:mm:ss is checked, because the clock may move on between filling and
  // checking.
  QVERIFY(QRegularExpression(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$")).match(parameters[6].second).hasMatch());
  QVERIFY(!parameters[8].second.isEmpty());
  // Newlines of the comment arrive as CR LF: "a\nb" is sent as "a\r\nb".
  QCOMPARE(parameters[9].second, QString(comment).replace(QLatin1Char('\n'), QLatin1String("\r\n")));
}

void TErrorReportTest::AnswerDecidesDelivery_data() {
  QTest::addColumn<int>("status");
  QTest::addColumn<QByteArray>("type");
  QTest::addColumn<QByteArray>("body");
  QTest::addColumn<QString>("message");
  const QString sent = QStringLiteral("Report has been send, thanks.");
  const QString failed = QStringLiteral("Can't send error report. Try again?");
  QTest::newRow("html page") << 200 << QByteArray("text/html")
                             << QByteArray("<html><body>Thanks, error sended.</body></html>") << sent;
  QTest::newRow("plain text") << 200 << QByteArray("text/plain") << QByteArray("error sended") << sent;
  QTest::newRow("other page") << 200 << QByteArray("text/html")
                              << QByteArray("<html><body>Welcome</body></html>") << failed;
  // The phrase only inside an HTML comment does not count, so the check is not a plain search of
  // the raw body.
  QTest::newRow("only in markup") << 200 << QByteArray("text/html")
                                  << QByteArray("<html><body><!-- error sended --></body></html>") << failed;
  // Status 500 fails even when the body has the phrase.
  QTest::newRow("server error") << 500 << QByteArray("text/html")
                                << QByteArray("<html><body>error sended</body></html>") << failed;
}

void TErrorReportTest::AnswerDecidesDelivery() {
  QFETCH(int, status);
  QFETCH(QByteArray, type);
  QFETCH(QByteArray, body);
  QFETCH(QString, message);
  FServer->SetAnswer(status, type, body);
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("report"), IsReport, ClickSend);
  // One handler covers both outcomes: Ok for the 10003 box and Cancel for the 10001 box.
  answerer.ExpectMessage(QStringLiteral("answer"), [](QWidget* w) {
    TModalAnswerer::Press(w, QMessageBox::Ok);
    TModalAnswerer::Press(w, QMessageBox::Cancel);
  });
  answerer.Start();
  ReportError(QStringLiteral("Something failed"));
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(answerer.Messages(), QStringList{message});
  // Exactly one request, also after a failure: answering 10001 with Cancel does not send again.
  QCOMPARE(FServer->Targets.size(), 1);
  QVERIFY(!ErrorReport()->isVisible());
}

void TErrorReportTest::RetrySendsTheSameReportAgain() {
  FServer->SetAnswer(200, "text/html", "<html><body>Sorry</body></html>");
  bool inputOffWhileAsking = false;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("report"), IsReport, [](QWidget* w) {
    static_cast<TFError*>(w)->SetComment(QStringLiteral("tried twice"));
    ClickSend(w);
  });
  answerer.ExpectMessage(QStringLiteral("first 10001"), [&](QWidget* w) {
    // While 10001 asks, the comment field of the report has to be disabled.
    inputOffWhileAsking = !ErrorReport()->findChild<QPlainTextEdit*>()->isEnabled();
    TModalAnswerer::Press(w, QMessageBox::Retry);
  });
  answerer.ExpectMessage(QStringLiteral("second 10001"),
                         [](QWidget* w) { TModalAnswerer::Press(w, QMessageBox::Cancel); });
  answerer.Start();
  ReportError(QStringLiteral("Retry me"));
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  const QString failed = QStringLiteral("Can't send error report. Try again?");
  QCOMPARE(answerer.Messages(), (QStringList{failed, failed}));
  QCOMPARE(FServer->Targets.size(), 2);
  // The retry matches the first request byte for byte: date, time and comment are not filled in
  // again between tries.
  QCOMPARE(FServer->Targets[0], FServer->Targets[1]);
  // The comment is the last parameter, and its space is sent as %20, not '+'.
  QVERIFY(FServer->Targets[0].endsWith("&comment=tried%20twice"));
  QVERIFY(inputOffWhileAsking);
  QVERIFY(!ErrorReport()->isVisible());
}

void TErrorReportTest::OnlyWebAddressesAreUsed_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("used");
  QTest::newRow("none") << QString() << false;
  QTest::newRow("file") << QStringLiteral("file:///etc/passwd") << false;
  QTest::newRow("ftp") << QStringLiteral("ftp://127.0.0.1/report") << false;
  QTest::newRow("no host") << QStringLiteral("http:///report") << false;
  QTest::newRow("words") << QStringLiteral("send it somewhere") << false;
  QTest::newRow("https") << QStringLiteral("https://reports.example.com/r.php") << true;
  // The address's own query must stay in front of the report's parameters, and its fragment must
  // go.
  QTest::newRow("own query kept")
      << QStringLiteral("http://reports.example.com/r.php?lang=en#top") << true;
}

void TErrorReportTest::OnlyWebAddressesAreUsed() {
  QFETCH(QString, address);
  QFETCH(bool, used);
  SetErrorPath(address);
  const QUrl url = ErrorReport()->ReportUrl();
  QCOMPARE(url.isValid(), used);
  if (!used) {
    // Sending then ends in 10001 without a request anywhere.
    TModalAnswerer answerer;
    answerer.Expect(QStringLiteral("report"), IsReport, ClickSend);
    answerer.ExpectMessage(QStringLiteral("10001"),
                           [](QWidget* w) { TModalAnswerer::Press(w, QMessageBox::Cancel); });
    answerer.Start();
    ReportError(QStringLiteral("Nowhere to send"));
    QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
    QCOMPARE(answerer.Messages(), QStringList{QStringLiteral("Can't send error report. Try again?")});
    // An unusable address never reaches the network, not even this local server.
    QCOMPARE(FServer->Targets.size(), 0);
    return;
  }
  QVERIFY(!url.hasFragment());
  if (address.contains(QLatin1Char('?')))
    QVERIFY(url.query(QUrl::FullyEncoded).startsWith(QLatin1String("lang=en&err=")));
  else
    QVERIFY(url.query(QUrl::FullyEncoded).startsWith(QLatin1String("err=")));
}

void TErrorReportTest::CommentIsLimited() {
  TFError report;
  // A standalone window, not ErrorReport(): 600 characters are cut to 512.
  report.SetComment(QString(600, QLatin1Char('x')));
  QCOMPARE(report.Comment().size(), 512);
}

void TErrorReportTest::TwoErrorsInARowGiveOneWindow() {
  QString shownError;
  int reports = 0;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("report"), IsReport, [&](QWidget* w) {
    shownError = static_cast<TFError*>(w)->ItemValue(TFError::rwError);
    // A third error comes while the window shows.
    QTimer::singleShot(0, [] { throw std::runtime_error("third error"); });
    // Queued after the third error, so by the time it runs that error has had its turn; it counts
    // visible report windows and message boxes, and exactly one is expected.
    QTimer::singleShot(0, [&, w] {
      for (QWidget* top : QApplication::topLevelWidgets())
        reports += top->isVisible() && (IsReport(top) || qobject_cast<QMessageBox*>(top));
      ClickCancel(w);
    });
  });
  answerer.Start();
  // The spy is made before any error is thrown, so the single finished signal is caught.
  QSignalSpy closed(ErrorReport(), &QDialog::finished);
  // Two errors before the window has even shown.
  QTimer::singleShot(0, [] { throw std::runtime_error("first error"); });
  // Both are queued in the same pass of the event loop, before the report shows; the first error's
  // message must be the one shown.
  QTimer::singleShot(0, [] { throw std::runtime_error("second error"); });
  QVERIFY(closed.wait(10000));
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(shownError, QStringLiteral("first error"));
  QCOMPARE(reports, 1);

  // Whatever was dropped stays dropped: a report still to come would show before this
  // marker runs, and be counted.
  int later = 0;
  TModalAnswerer watcher;
  watcher.Expect(QStringLiteral("no report"), IsReport, [&](QWidget* w) {
    ++later;
    ClickCancel(w);
  });
  watcher.Start();
  bool marker = false;
  // A queued call runs only after events queued before it, so any report still waiting would have
  // shown first and been counted.
  QMetaObject::invokeMethod(this, [&] { marker = true; }, Qt::QueuedConnection);
  QTRY_VERIFY_WITH_TIMEOUT(marker, 10000);
  QCOMPARE(later, 0);
  QCOMPARE(closed.count(), 1);
  // Cancel sends nothing, so no request reached the server.
  QCOMPARE(FServer->Targets.size(), 0);
}

void TErrorReportTest::ErrorInAnActionOfARealWindow() {
  QMainWindow window;
  int done = 0;
  QToolBar* bar = window.addToolBar(QStringLiteral("Tools"));
  QAction* failing = bar->addAction(QStringLiteral("Fail"));
  QAction* working = bar->addAction(QStringLiteral("Work"));
  // The exception leaves a slot run by a toolbar click, as an action's error would in the program.
  connect(failing, &QAction::triggered, &window, [] { throw std::runtime_error("Cannot open the file"); });
  connect(working, &QAction::triggered, &window, [&] { ++done; });
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QString shownError, shownDate;
  TModalAnswerer answerer;
  answerer.Expect(QStringLiteral("report"), IsReport, [&](QWidget* w) {
    shownError = static_cast<TFError*>(w)->ItemValue(TFError::rwError);
    shownDate = static_cast<TFError*>(w)->ItemValue(TFError::rwDate);
    ClickCancel(w);
  });
  answerer.Start();
  QSignalSpy closed(ErrorReport(), &QDialog::finished);
  QTest::mouseClick(bar->widgetForAction(failing), Qt::LeftButton);
  // The report shows from the event loop, once the click has been dealt with.
  QVERIFY(closed.wait(10000));
  QVERIFY2(answerer.Done(), qPrintable(answerer.Failed()));
  QCOMPARE(shownError, QStringLiteral("Cannot open the file"));
  // The date row has the form dd.MM.yyyy and is today's date.
  QCOMPARE(shownDate, QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));

  // The program goes on: the window still answers.
  QTest::mouseClick(bar->widgetForAction(working), Qt::LeftButton);
  // After the report closes, the same window still handles a click.
  QCOMPARE(done, 1);
  QVERIFY(window.isVisible());
}

int main(int argc, char** argv) {
  // The machine-wide settings ("ErrorPath") of this run live in a folder of its own.
  QTemporaryDir settings;
  // Both formats are redirected, and before anything reads or writes settings.
  QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, settings.path());
  TErrorApplication app(argc, argv);
  // Installed before qExec, so errors thrown during the tests reach the report window.
  InstallErrorReport();
  TErrorReportTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "errorgen_test.moc"
