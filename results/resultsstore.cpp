// Connecting to the results server and telling what went wrong.
#include "resultsstore.h"

#include <atomic>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>

namespace rizuzu {

namespace {

std::atomic<int> ConnectionNumber{0};

// Options every connection gets unless the address says otherwise: a server that does
// not answer is given up on within seconds, and a connection that silently died (a
// cable pulled, a server gone) is noticed instead of waited on for ever.
const char* const DefaultOptions[][2] = {
    {"connect_timeout", "5"},
    {"keepalives", "1"},
    {"keepalives_idle", "10"},
    {"keepalives_interval", "5"},
    {"keepalives_count", "3"},
    {"tcp_user_timeout", "30000"},
    {"application_name", "'Rizuzu'"},
};

}  // namespace

TResultsStore::TResultsStore(TResultsServer server)
    : FServer(std::move(server)),
      FConnection(QStringLiteral("rizuzu-results-%1").arg(++ConnectionNumber)) {}

TResultsStore::~TResultsStore() { Close(); }

void TResultsStore::Fail(const QString& text) { FError = text; }

void TResultsStore::Fail(const QSqlError& error) {
  QString text = error.databaseText().trimmed();
  if (text.isEmpty()) text = error.driverText().trimmed();
  if (text.isEmpty()) text = error.text().trimmed();
  FError = QStringLiteral("%1: %2").arg(FServer.Display(), text);
}

bool TResultsStore::Exec(QSqlQuery& query) {
  if (query.exec()) return true;
  Fail(query.lastError());
  return false;
}

bool TResultsStore::Exec(const QString& statement) {
  QSqlQuery query(QSqlDatabase::database(FConnection, false));
  if (query.exec(statement)) return true;
  Fail(query.lastError());
  return false;
}

bool TResultsStore::Open() {
  Close();
  FError.clear();
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL"))) {
    Fail(tr("The PostgreSQL driver of Qt SQL is not installed."));
    return false;
  }
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), FConnection);
  db.setHostName(FServer.Host);
  if (FServer.Port > 0) db.setPort(FServer.Port);
  db.setDatabaseName(FServer.Database);
  db.setUserName(FServer.User);
  if (!FServer.Password.isEmpty()) db.setPassword(FServer.Password);
  QStringList options = FServer.Options;
  for (const auto& [key, value] : DefaultOptions) {
    const QString prefix = QLatin1String(key) + QLatin1Char('=');
    if (std::none_of(options.begin(), options.end(),
                     [&prefix](const QString& o) { return o.startsWith(prefix); }))
      options.append(prefix + QLatin1String(value));
  }
  db.setConnectOptions(options.join(QLatin1Char(';')));
  if (!db.open()) {
    Fail(db.lastError());
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(FConnection);
    return false;
  }
  FOpen = true;
  return true;
}

void TResultsStore::Close() {
  FOpen = false;
  if (!QSqlDatabase::contains(FConnection)) return;
  {
    QSqlDatabase db = QSqlDatabase::database(FConnection, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(FConnection);
}

}  // namespace rizuzu
