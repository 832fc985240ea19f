#pragma once
// Takes finished tests from the score history's outbox to the results server. Each goes
// in one transaction and leaves the outbox only once the server has it; a server that
// cannot be reached is tried again later, sooner at first and then less often, and on
// the next start of the program. A result is never lost: until the server confirms, it
// stays on this computer, and a result that did arrive but was not yet marked is only
// confirmed again (the server knows each attempt by its UUID).

#include <atomic>
#include <functional>
#include <QObject>
#include <QString>
#include <QThread>

#include "resultsserver.h"

namespace rizuzu {

class THistoryStore;
class TResultsStore;

struct TSendReport {
  int Sent = 0;     // recorded now or found already there
  int Waiting = 0;  // still in the outbox
  int Refused = 0;  // of those, refused by the server for their data
  QString Error;    // why the server could not be reached; empty when it could
};

// Sends what the outbox holds, oldest first, stopping at the first failure to reach the
// server (it is then unreachable for the rest as well). An attempt the server refuses
// stays in the outbox with the reason and the rest go on: one bad result never holds
// up the others. For each attempt, sent(uuid) or
// waiting(uuid, error) is called. stop, when set, ends the run between two attempts.
TSendReport SendQueued(THistoryStore& history, TResultsStore& server,
                       const std::function<void(const QString&)>& sent = {},
                       const std::function<void(const QString&, const QString&)>& waiting = {},
                       const std::atomic<bool>* stop = nullptr);

class TSendWorker;

// The outbox sent on a thread of its own, so that a slow or absent server never holds
// up the candidate's window.
class TResultsSender : public QObject {
  Q_OBJECT
public:
  TResultsSender(const QString& historyPath, const TResultsServer& server,
                 QObject* parent = nullptr);
  // Waits for a try under way; the connection's timeouts bound the wait.
  ~TResultsSender() override;

  // Tries at once (and again later if that fails). Safe from any thread.
  void SendNow();
  // The first wait after a failure and the longest; each failure doubles the wait.
  void SetRetryDelays(int firstMilliseconds, int maxMilliseconds);

signals:
  void Sent(const QString& attemptUuid);
  void Waiting(const QString& attemptUuid, const QString& error);

private:
  QThread FThread;
  TSendWorker* FWorker = nullptr;
};

}  // namespace rizuzu
