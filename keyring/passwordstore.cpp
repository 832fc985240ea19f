#include "passwordstore.h"

#include <memory>
#include <QEventLoop>
#include <QTimer>
#include <qt6keychain/keychain.h>

namespace rizuzu {

namespace {

// What a finished job reported. Shared with the job's signal, which may come after we
// stopped waiting; the job deletes itself once finished, never while it runs.
struct TJobResult {
  bool Finished = false;
  QKeychain::Error Error = QKeychain::NoError;
  QString Text;
  QEventLoop* Loop = nullptr;
};

std::shared_ptr<TJobResult> Run(QKeychain::Job* job, int timeout) {
  auto result = std::make_shared<TJobResult>();
  job->setAutoDelete(true);
  // Never a plain-text file in place of the keyring.
  job->setInsecureFallback(false);
  QObject::connect(job, &QKeychain::Job::finished, job, [result](QKeychain::Job* done) {
    result->Finished = true;
    result->Error = done->error();
    if (auto* read = qobject_cast<QKeychain::ReadPasswordJob*>(done))
      result->Text = read->textData();
    if (result->Loop) result->Loop->quit();
  });
  job->start();
  if (!result->Finished) {
    QEventLoop loop;
    result->Loop = &loop;
    QTimer::singleShot(timeout, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    result->Loop = nullptr;
  }
  return result;
}

// The key of a schema's password: its Guid, which the settings use for the schema too.
QString KeyOf(const QString& guid) { return QStringLiteral("schema ") + guid; }

}  // namespace

TPasswordStore::TPasswordStore(QString service) : FService(std::move(service)) {}

bool TPasswordStore::Available() {
  if (!FAvailable) {
    // Asking for a key nobody stores tells a service that answers "not found" from one
    // that is not there at all.
    auto* job = new QKeychain::ReadPasswordJob(FService);
    job->setKey(QStringLiteral("availability probe"));
    const auto result = Run(job, FTimeout);
    FAvailable = result->Finished && (result->Error == QKeychain::NoError ||
                                      result->Error == QKeychain::EntryNotFound);
  }
  return *FAvailable;
}

std::optional<QString> TPasswordStore::Read(const QString& guid) {
  if (guid.isEmpty()) return std::nullopt;
  return ReadSecret(KeyOf(guid));
}

bool TPasswordStore::Write(const QString& guid, const QString& password) {
  if (guid.isEmpty()) return false;
  return WriteSecret(KeyOf(guid), password);
}

void TPasswordStore::Remove(const QString& guid) {
  if (!guid.isEmpty()) RemoveSecret(KeyOf(guid));
}

std::optional<QString> TPasswordStore::ReadSecret(const QString& key) {
  if (key.isEmpty() || !Available()) return std::nullopt;
  auto* job = new QKeychain::ReadPasswordJob(FService);
  job->setKey(key);
  const auto result = Run(job, FTimeout);
  if (!result->Finished || result->Error != QKeychain::NoError) return std::nullopt;
  return result->Text;
}

bool TPasswordStore::WriteSecret(const QString& key, const QString& secret) {
  if (key.isEmpty() || !Available()) return false;
  auto* job = new QKeychain::WritePasswordJob(FService);
  job->setKey(key);
  job->setTextData(secret);
  const auto result = Run(job, FTimeout);
  return result->Finished && result->Error == QKeychain::NoError;
}

void TPasswordStore::RemoveSecret(const QString& key) {
  if (key.isEmpty() || !Available()) return;
  auto* job = new QKeychain::DeletePasswordJob(FService);
  job->setKey(key);
  Run(job, FTimeout);
}

}  // namespace rizuzu
