// Results server addresses and password files: what is taken, what is refused and why.
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <sys/stat.h>
#include <unistd.h>

#include "resultsserver.h"

using namespace rizuzu;

// Checks ParseResultsServer against a table of addresses, each listing whether it is taken and
// which host, port, user, database and options it yields. A refused address must give an error
// that never contains the password text, and a taken address must never fill in the password. For
// ReadPasswordFile, a file others can read, a folder, a missing path, a FIFO, a 5000-byte file and
// a file holding only a newline are all refused. A file of mode 600 yields its first line.
class TResultsServerTest : public QObject {
  Q_OBJECT
private slots:
  void addresses_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("host");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("options");
    QTest::newRow("full") << "postgresql://seat@db.school.example:6543/results" << true
                          << "db.school.example" << 6543 << "seat" << "results" << "";
    // With no port in the address the parser gives -1, and an absent user gives an empty name.
    QTest::newRow("short scheme") << "postgres://db/results" << true << "db" << -1 << ""
                                  << "results" << "";
    // Allowed query options come back as key='value' pairs joined by spaces, in the order given.
    QTest::newRow("tls") << "postgresql://t@db/r?sslmode=verify-full&sslrootcert=/etc/ssl/room.crt"
                         << true << "db" << -1 << "t" << "r"
                         << "sslmode='verify-full' sslrootcert='/etc/ssl/room.crt'";
    // An empty host part with host and port options yields the socket folder as the host and the
    // port taken from the query.
    QTest::newRow("socket") << "postgresql:///r?host=/run/postgresql&port=5433" << true
                            << "/run/postgresql" << 5433 << "" << "r" << "";
    QTest::newRow("ipv6") << "postgresql://u@[::1]:5432/r" << true << "::1" << 5432 << "u" << "r"
                          << "";
    // A quote inside an option value comes back escaped with a backslash inside the single quotes.
    QTest::newRow("quote in option") << "postgresql://db/r?application_name=it's" << true << "db"
                                     << -1 << "" << "r" << "application_name='it\\'s'";
    // A password in the address or given as an option is refused outright, never taken.
    QTest::newRow("password in address") << "postgresql://u:secret@db/r" << false << "" << 0 << ""
                                         << "" << "";
    QTest::newRow("password option") << "postgresql://u@db/r?password=secret" << false << "" << 0
                                     << "" << "" << "";
    // Keys other than those the parser accepts, such as options and passfile, cause refusal.
    QTest::newRow("unknown option") << "postgresql://db/r?options=-c%20x%3Dy" << false << "" << 0
                                    << "" << "" << "";
    QTest::newRow("passfile option") << "postgresql://db/r?passfile=/tmp/x" << false << "" << 0
                                     << "" << "" << "";
    // A percent-encoded semicolon and equals sign inside a value also lead to refusal.
    QTest::newRow("semicolon smuggles an option")
        << "postgresql://db/r?sslmode=disable%3Bhost%3Devil" << false << "" << 0 << "" << "" << "";
    QTest::newRow("other scheme") << "mysql://db/r" << false << "" << 0 << "" << "" << "";
    QTest::newRow("no database") << "postgresql://db" << false << "" << 0 << "" << "" << "";
    // 99999 lies beyond the largest TCP port, 65535.
    QTest::newRow("bad port") << "postgresql:///r?port=99999" << false << "" << 0 << "" << "" << "";
  }

  void addresses() {
    QFETCH(QString, url);
    QFETCH(bool, ok);
    TResultsServer server;
    QString error;
    // The error pointer is expected to be filled whenever the address is refused.
    QCOMPARE(ParseResultsServer(url, server, &error), ok);
    if (!ok) {
      QVERIFY(!error.isEmpty());
      // The password text "secret" must not appear in the message.
      QVERIFY2(!error.contains(QLatin1String("secret")), qPrintable(error));
      return;
    }
    QTEST(server.Host, "host");
    QTEST(server.Port, "port");
    QTEST(server.User, "user");
    QTEST(server.Database, "database");
    QTEST(server.Options.join(QLatin1Char(' ')), "options");
    QVERIFY(server.Password.isEmpty());
  }

  void passwordFiles() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pw"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("s3cret pass\r\nsecond line\n");
    file.close();
    QString password, error;
    ::chmod(QFile::encodeName(path).constData(), 0644);
    // Mode 644 lets others read the file, so it is refused, and the error tells how to set the
    // mode.
    QVERIFY(!ReadPasswordFile(path, password, &error));
    QVERIFY2(error.contains(QLatin1String("chmod 600")), qPrintable(error));
    ::chmod(QFile::encodeName(path).constData(), 0600);
    QVERIFY2(ReadPasswordFile(path, password, &error), qPrintable(error));
    // Only the first line counts, with its CR LF stripped and the inner space kept.
    QCOMPARE(password, QStringLiteral("s3cret pass"));

    QVERIFY(!ReadPasswordFile(dir.path(), password, &error));  // a folder
    QVERIFY(!ReadPasswordFile(dir.filePath(QStringLiteral("none")), password, &error));
    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QVERIFY(!ReadPasswordFile(fifo, password, &error));  // would block a reader for ever
    QVERIFY(error.contains(QLatin1String("regular")));
    QFile big(dir.filePath(QStringLiteral("big")));
    QVERIFY(big.open(QIODevice::WriteOnly));
    big.write(QByteArray(5000, 'x'));
    big.close();
    big.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A file of 5000 bytes is refused even with owner-only rights.
    QVERIFY(!ReadPasswordFile(big.fileName(), password, &error));
    QFile empty(dir.filePath(QStringLiteral("empty")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.write("\n");
    empty.close();
    empty.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // A file holding only a newline gives an empty password, which is refused.
    QVERIFY(!ReadPasswordFile(empty.fileName(), password, &error));
  }
};

QTEST_GUILESS_MAIN(TResultsServerTest)
#include "resultsserver_test.moc"
