// A seat as a process of its own: records COUNT attempts of schema GUID in the score
// history at PATH (with their copies in the outbox) and sends the outbox to the test
// server, trying again until it is empty. Tests kill it in the middle and start it anew.
#include <QCoreApplication>
#include <QThread>

#include "historystore.h"
#include "pgtest.h"
#include "resultspayload.h"
#include "resultssender.h"
#include "resultsstore.h"

using namespace rizuzu;

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() != 4) return 2;
  THistoryStore history(args[1]);
  if (!history.Open()) return 3;
  for (int i = 0, n = args[3].toInt(); i < n; ++i) {
    TAttempt a = pgtest::Attempt(args[2]);
    if (!history.Record(a, AttemptPayload(a))) return 4;
  }
  TResultsServer server = pgtest::Admin(qEnvironmentVariable("RESULTS_SEAT_DATABASE"));
  server.User = qEnvironmentVariable("RESULTS_SEAT_USER");
  server.Password = qEnvironmentVariable("RESULTS_SEAT_PASSWORD");
  TResultsStore store(server);
  for (int round = 0; round < 100; ++round) {
    const TSendReport report = SendQueued(history, store);
    if (report.Error.isEmpty()) return history.CountQueued() == 0 ? 0 : 5;
    QThread::msleep(100);  // the server's back-off, not a wait for the test
  }
  return 6;
}
