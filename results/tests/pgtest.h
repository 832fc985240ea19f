#pragma once
// What the tests of the results store share: the private server that
// scripts/with-postgres started, logins of the two roles, an administrator's
// connection for looking behind the store's back, and attempts to record.

#include <QProcessEnvironment>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <QVariant>

#include "attempt.h"
#include "resultsserver.h"

namespace rizuzu::pgtest {

inline QString Env(const char* name) { return qEnvironmentVariable(name); }

inline bool HaveServer() { return !Env("RIZUZU_PG_PORT").isEmpty(); }

// The superuser; its password comes from PGPASSFILE, as libpq reads it.
inline TResultsServer Admin(const QString& database = QStringLiteral("postgres")) {
  TResultsServer s;
  s.Host = Env("RIZUZU_PG_HOST");
  s.Port = Env("RIZUZU_PG_PORT").toInt();
  s.User = Env("RIZUZU_PG_ADMIN");
  s.Database = database;
  return s;
}

inline QString AdminUrl(const QString& database) {
  return QStringLiteral("postgresql://%1@%2:%3/%4")
      .arg(Env("RIZUZU_PG_ADMIN"), Env("RIZUZU_PG_HOST"), Env("RIZUZU_PG_PORT"), database);
}

// A plain connection of the administrator, by name.
inline QSqlDatabase AdminDb(const QString& name, const QString& database) {
  if (QSqlDatabase::contains(name)) return QSqlDatabase::database(name);
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
  const TResultsServer s = Admin(database);
  db.setHostName(s.Host);
  db.setPort(s.Port);
  db.setUserName(s.User);
  db.setDatabaseName(database);
  db.open();
  return db;
}

inline QVariant Scalar(QSqlDatabase db, const QString& sql) {
  QSqlQuery q(db);
  if (!q.exec(sql) || !q.next()) {
    qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
    return {};
  }
  return q.value(0);
}

inline bool Exec(QSqlDatabase db, const QString& sql) {
  QSqlQuery q(db);
  if (q.exec(sql)) return true;
  qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
  return false;
}

inline QString NewPassword() {
  return QString::number(QRandomGenerator::global()->generate64(), 36) +
         QString::number(QRandomGenerator::global()->generate64(), 36);
}

// A login role that belongs to one of the store's roles; returns its server address
// with the password set, as the keyring would hand it over.
inline TResultsServer MakeLogin(QSqlDatabase admin, const QString& name, const char* role,
                                const QString& database) {
  TResultsServer s = Admin(database);
  s.User = name;
  s.Password = NewPassword();
  Exec(admin, QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2' IN ROLE %3")
                  .arg(name, s.Password, QLatin1String(role)));
  return s;
}

inline TAttempt Attempt(const QString& guid, int questions = 5, const QString& candidate =
                                                                    QStringLiteral("Zoë O'Neil")) {
  TAttempt a;
  a.AttemptUuid = QUuid::createUuid().toString(QUuid::WithoutBraces);
  a.SchemaGuid = guid;
  a.SchemaTitle = QStringLiteral("Schema's \"title\"; DROP TABLE results.attempts; --");
  a.SchemaVersion = 3;
  a.TestTitle = QStringLiteral("Quick check");
  a.Kind = TTestKind::Simple;
  a.Candidate = candidate;
  a.CandidateID = QStringLiteral("C-0042");
  a.Seat = QStringLiteral("room12-pc3");
  a.Ended = QDateTime::currentDateTimeUtc();
  a.Started = a.Ended.addSecs(-300);
  a.SecondsUsed = 290;
  a.Score = 60;
  a.TotalScore = 100;
  a.PassingScore = 50;
  a.Passed = true;
  a.Categories = {{1, QStringLiteral("Geography"), 2, 1, 50}, {2, QStringLiteral("Maths ✓"), 1, 1, 100}};
  for (int i = 0; i < questions; ++i)
    a.Questions.append({10 + i, QString::number(i + 1), 1 + i % 2, i % 3, 2, i % 3 == 2,
                        i % 2 ? QStringLiteral("ac") : QStringLiteral("[none]"), {}});
  return a;
}

}  // namespace rizuzu::pgtest
