#pragma once
// The class's results on a PostgreSQL server. Whoever administers the server makes the
// tables once (Initialize); seats then record finished tests through one function and
// cannot read anything back, and teachers read and delete. Every value goes in as a
// bound parameter. One store is one connection, used from one thread.

#include <QByteArray>
#include <QList>
#include <QCoreApplication>
#include <QString>

#include "attempt.h"
#include "resultsserver.h"

class QSqlError;
class QSqlQuery;

namespace rizuzu {

class TResultsStore {
  Q_DECLARE_TR_FUNCTIONS(TResultsStore)
public:
  // The version of the tables this program makes and reads.
  static constexpr int CurrentVersion = 2;
  // The two group roles Initialize makes. Login roles are made members of them.
  static constexpr char SeatRole[] = "rizuzu_seat";
  static constexpr char TeacherRole[] = "rizuzu_teacher";

  enum class TRecorded {
    New,           // the server took the attempt
    AlreadyThere,  // the server had it: an earlier try got through
    Refused,       // the server will not take this attempt as it is (bad data)
    Failed,        // not recorded, the server could not be asked; Error() tells why
  };

  explicit TResultsStore(TResultsServer server);
  ~TResultsStore();
  TResultsStore(const TResultsStore&) = delete;
  TResultsStore& operator=(const TResultsStore&) = delete;

  bool Open();
  void Close();
  bool IsOpen() const { return FOpen; }
  const QString& Error() const { return FError; }
  const TResultsServer& Server() const { return FServer; }

  // Makes or brings up to date the tables, the recording function, the two roles and
  // their rights, in one transaction. Run again, it changes nothing but repairs rights.
  bool Initialize();
  // The version of the tables; -1 when it cannot be read (a seat may not read it).
  int SchemaVersion();

  // Records one attempt (a document of AttemptPayload) in one transaction. A connection
  // that failed is closed, so the next call connects afresh.
  TRecorded Record(const QByteArray& payload);

  // Attempts of one schema (all when guid is empty), newest first, without their
  // categories and questions.
  QList<TAttempt> Attempts(const QString& schemaGuid = {}, bool* ok = nullptr);
  // The same with every attempt's categories and questions, read in three queries.
  QList<TAttempt> AttemptsWithDetails(const QString& schemaGuid = {}, bool* ok = nullptr);
  QList<TAttemptCategory> Categories(qint64 attemptID, bool* ok = nullptr);
  QList<TAttemptQuestion> Questions(qint64 attemptID, bool* ok = nullptr);
  // Deletes these attempts with their categories and questions, in one transaction.
  bool Delete(const QList<qint64>& attemptIDs);
  // Whether the connected user may read and delete results: a member of TeacherRole
  // (or the server's superuser). False also when the server cannot be asked.
  bool IsTeacher();

private:
  bool Exec(QSqlQuery& query);
  bool Exec(const QString& statement);
  void Fail(const QSqlError& error);
  void Fail(const QString& text);
  bool Migrate();

  TResultsServer FServer;
  QString FConnection;
  bool FOpen = false;
  QString FError;
};

}  // namespace rizuzu
