/*
 * Sends the score history's outbox to the results server on a thread of its own. SendQueued walks
 * the queued attempts once and counts the outcome in a TSendReport. TSendWorker opens the history
 * and the connection on its thread when first needed, runs SendQueued, and schedules itself again
 * when the server could not be reached. TResultsSender owns that thread and forwards the worker's
 * signals.
 */
#include "resultssender.h"

#include <memory>
#include <QTimer>

#include "historystore.h"
#include "resultsstore.h"

namespace rizuzu {

TSendReport SendQueued(THistoryStore& history, TResultsStore& server,
                       const std::function<void(const QString&)>& sent,
                       const std::function<void(const QString&, const QString&)>& waiting,
                       const std::atomic<bool>* stop) {
  TSendReport report;
  bool ok = false;
  // When the outbox cannot be read, the report carries only the history's error and no callback
  // runs.
  const QList<THistoryStore::TQueued> queued = history.Queued(&ok);
  if (!ok) {
    report.Error = history.Error();
    return report;
  }
  for (const THistoryStore::TQueued& item : queued) {
    if (stop && *stop) {
      report.Waiting += 1;
      continue;
    }
    // After one try failed to reach the server, the rest are not sent but counted as waiting with
    // that same error.
    if (!report.Error.isEmpty()) {
      report.Waiting += 1;
      if (waiting) waiting(item.AttemptUuid, report.Error);
      continue;
    }
    const TResultsStore::TRecorded recorded = server.Record(item.Payload);
    // Refused leaves Error empty, so the loop goes on with the next attempt; Failed sets it and
    // ends sending for this run.
    if (recorded == TResultsStore::TRecorded::Failed ||
        recorded == TResultsStore::TRecorded::Refused) {
      report.Waiting += 1;
      if (recorded == TResultsStore::TRecorded::Failed)
        report.Error = server.Error();
      else
        report.Refused += 1;
      history.NoteFailedTry(item.AttemptUuid, server.Error());
      if (waiting) waiting(item.AttemptUuid, server.Error());
      continue;
    }
    // Should marking fail, the next run sends it again and the server answers that it
    // has it already.
    history.MarkSent(item.AttemptUuid);
    report.Sent += 1;
    if (sent) sent(item.AttemptUuid);
  }
  return report;
}

class TSendWorker : public QObject {
  Q_OBJECT
public:
  TSendWorker(QString historyPath, TResultsServer server)
      : FHistoryPath(std::move(historyPath)), FServer(std::move(server)) {}

  // Atomic because the destructor and SetRetryDelays write these from another thread while Run
  // reads them on the worker's.
  std::atomic<bool> Stopping{false};
  std::atomic<int> FirstDelay{5000};
  std::atomic<int> MaxDelay{300000};

public slots:
  void Run() {
    // Made on the first Run, which executes on the worker's thread, so the timer lives on the
    // thread that starts and stops it.
    if (!FTimer) {
      FTimer = new QTimer(this);
      FTimer->setSingleShot(true);
      connect(FTimer, &QTimer::timeout, this, &TSendWorker::Run);
    }
    FTimer->stop();
    if (Stopping) return;
    if (!FHistory) FHistory = std::make_unique<THistoryStore>(FHistoryPath);
    if (!FHistory->IsOpen() && !FHistory->Open()) {
      Retry();
      return;
    }
    if (!FStore) FStore = std::make_unique<TResultsStore>(FServer);
    const TSendReport report = SendQueued(
        *FHistory, *FStore, [this](const QString& uuid) { emit Sent(uuid); },
        [this](const QString& uuid, const QString& error) { emit Waiting(uuid, error); },
        &Stopping);
    // A run that reached the server resets the back-off; refused attempts alone schedule no retry.
    if (report.Error.isEmpty()) {
      FDelay = 0;
      return;
    }
    Retry();
  }

  void Finish() {
    if (FTimer) FTimer->stop();
    FStore.reset();
    FHistory.reset();
  }

signals:
  void Sent(const QString& attemptUuid);
  void Waiting(const QString& attemptUuid, const QString& error);

private:
  void Retry() {
    if (Stopping) return;
    // With the defaults the waits run 5000, 10000, 20000, 40000, 80000 and 160000 ms, then stay at
    // 300000.
    FDelay = FDelay == 0 ? FirstDelay.load() : std::min(FDelay * 2, MaxDelay.load());
    FTimer->start(FDelay);
  }

  QString FHistoryPath;
  TResultsServer FServer;
  std::unique_ptr<THistoryStore> FHistory;
  std::unique_ptr<TResultsStore> FStore;
  QTimer* FTimer = nullptr;
  int FDelay = 0;
};

TResultsSender::TResultsSender(const QString& historyPath, const TResultsServer& server,
                               QObject* parent)
    : QObject(parent), FWorker(new TSendWorker(historyPath, server)) {
  FWorker->moveToThread(&FThread);
  // The worker has no parent so that it can move threads; it is deleted on its own thread once
  // that thread's loop ends.
  connect(&FThread, &QThread::finished, FWorker, &QObject::deleteLater);
  connect(FWorker, &TSendWorker::Sent, this, &TResultsSender::Sent);
  connect(FWorker, &TSendWorker::Waiting, this, &TResultsSender::Waiting);
  FThread.setObjectName(QStringLiteral("results sender"));
  FThread.start();
}

TResultsSender::~TResultsSender() {
  FWorker->Stopping = true;
  // The connections belong to the worker's thread and are closed there.
  QMetaObject::invokeMethod(FWorker, &TSendWorker::Finish, Qt::BlockingQueuedConnection);
  FThread.quit();
  FThread.wait();
}

void TResultsSender::SendNow() { QMetaObject::invokeMethod(FWorker, &TSendWorker::Run); }

void TResultsSender::SetRetryDelays(int firstMilliseconds, int maxMilliseconds) {
  FWorker->FirstDelay = firstMilliseconds;
  FWorker->MaxDelay = maxMilliseconds;
}

}  // namespace rizuzu

#include "resultssender.moc"
