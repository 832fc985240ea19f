#pragma once
// The score history: every finished test, kept in an SQLite database in the user's
// data folder. Several examiners may write at the same time (WAL, a busy wait); a
// file that turns out damaged is moved aside and a new history started, so a candidate's
// result always has somewhere to go. Qt Core and Qt SQL only: pxstool reads it too.

#include <chrono>
#include <utility>
#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QCoreApplication>
#include <QString>

#include "attempt.h"

class QSqlError;
class QSqlQuery;

namespace rizuzu {

class THistoryStore {
  Q_DECLARE_TR_FUNCTIONS(THistoryStore)
public:
  enum class TMode { ReadWrite, ReadOnly };
  enum class TFailure {
    None,
    Unavailable,  // the folder or the file cannot be made or opened
    ReadOnly,     // the file or its folder may not be written
    Busy,         // another program kept the database locked
    Damaged,      // not a database, or a damaged one
    Full,         // the disk is full
    TooNew,       // written by a later version of the suite
    TimedOut,     // a statement ran longer than QueryTimeout
    Other,
  };

  // The schema the current version of the program writes.
  static constexpr int CurrentVersion = 3;

  // "history.sqlite" in the suite's data folder: the application data location of the
  // organisation and program the settings are kept under, the same for every program
  // of the suite (the examiner writes it, pxstool reads it).
  static QString DefaultPath();
  // How long a write waits for another examiner to finish its own.
  static int BusyTimeout();
  static void SetBusyTimeout(int milliseconds);
  // How long one statement may run, reading its rows included, before it is stopped:
  // a hostile or damaged file cannot keep a program waiting without end.
  static int QueryTimeout();
  static void SetQueryTimeout(int milliseconds);

  explicit THistoryStore(const QString& path = DefaultPath());
  ~THistoryStore();
  THistoryStore(const THistoryStore&) = delete;
  THistoryStore& operator=(const THistoryStore&) = delete;

  // Opens the database, in ReadWrite mode making the folder and the file and bringing
  // an older schema up to date. A file holding anything but the tables and indexes the
  // store made counts as damaged. A damaged file is moved aside (ReadWrite mode only)
  // and a new one made, into which every attempt still readable from the old one is
  // carried: the open succeeds, MovedAside() names the old file and Carried() counts
  // the attempts kept.
  bool Open(TMode mode = TMode::ReadWrite);
  void Close();
  bool IsOpen() const { return FOpen; }

  const QString& Path() const { return FPath; }
  // What went wrong last, as a kind and as one line for the user.
  TFailure Failure() const { return FFailure; }
  const QString& Error() const { return FError; }
  // Where a damaged database went; empty unless Open or Record moved one.
  const QString& MovedAside() const { return FMovedAside; }
  // MovedAside, once: a store kept open tells of each move one time.
  QString TakeMovedAside() { return std::exchange(FMovedAside, QString()); }
  // The attempts carried from the file moved aside into the new one.
  int Carried() const { return FCarried; }
  int SchemaVersion();

  // Writes the attempt with its categories and questions in one transaction and sets
  // its ID. When the database proves damaged on the way, it is moved aside and the
  // attempt written to a new one, after the readable attempts of the old one. A non-empty
  // outgoing is queued for the results server in the same transaction, under the
  // attempt's UUID (which must then be set).
  bool Record(TAttempt& attempt, const QByteArray& outgoing = {});

  // Results waiting for the results server, oldest first.
  struct TQueued {
    QString AttemptUuid;
    QByteArray Payload;
    int Tries = 0;
  };
  QList<TQueued> Queued(bool* ok = nullptr);
  int CountQueued(bool* ok = nullptr);
  // The server has it: it leaves the queue.
  bool MarkSent(const QString& attemptUuid);
  // A try that failed, kept with the reason for whoever looks into the queue.
  bool NoteFailedTry(const QString& attemptUuid, const QString& error);

  // Attempts of one schema (all schemas when guid is empty), newest first, without
  // their categories and questions. ok tells whether the database answered.
  QList<TAttempt> Attempts(const QString& schemaGuid = {}, bool* ok = nullptr);
  int CountAttempts(const QString& schemaGuid, bool* ok = nullptr);
  QList<TAttemptCategory> Categories(qint64 attemptID, bool* ok = nullptr);
  QList<TAttemptQuestion> Questions(qint64 attemptID, bool* ok = nullptr);
  // The questions of every attempt at one schema, by attempt ID, in one query: what a
  // class's item statistics read.
  QHash<qint64, QList<TAttemptQuestion>> QuestionsOfSchema(const QString& schemaGuid,
                                                          bool* ok = nullptr);
  // Deletes the attempts with these IDs, with their categories and questions, in one
  // transaction.
  bool Delete(const QList<qint64>& attemptIDs);

private:
  // Every statement of the connection is stopped once *deadline has passed.
  static bool WatchStatementTime(QSqlDatabase& db, std::chrono::steady_clock::time_point* deadline);
  bool Connect(TMode mode);
  void Disconnect();
  bool Prepare();
  bool Migrate();
  bool MoveAside();
  bool CheckObjects(int version);
  bool Replace();
  int Salvage(const QString& damaged);
  bool WriteAttempt(TAttempt& attempt, const QByteArray& outgoing, bool keepID = false);
  // Starts the clock of the next statement.
  void Arm();
  void Rollback();
  bool Exec(QSqlQuery& query);
  bool Exec(const QString& statement);
  void Fail(const QSqlError& error);
  void Fail(TFailure failure, const QString& text);
  void ClearFailure();

  QString FPath;
  QString FConnection;
  TMode FMode = TMode::ReadWrite;
  bool FOpen = false;
  // Opened read-only on a database without tables (an empty file, say): no attempts yet.
  bool FNoTables = false;
  // The version of the open file's tables: a reader does not bring an older file up to
  // date, so it reads the columns that version has.
  int FVersion = 0;
  TFailure FFailure = TFailure::None;
  QString FError;
  QString FMovedAside;
  int FCarried = 0;
  // When the running statement is stopped; the connection's progress handler reads it.
  std::chrono::steady_clock::time_point FDeadline{};
};

}  // namespace rizuzu
