#pragma once
// Remembered passwords (a schema's, a results server's), kept by the desktop's Secret
// Service and never written anywhere in the clear. Where no Secret Service answers,
// nothing is remembered. Both programs use it, each under a service name of its own.

#include <optional>
#include <QString>

namespace rizuzu {

class TPasswordStore {
public:
  // service: the name the secrets are filed under in the keyring.
  explicit TPasswordStore(QString service = QStringLiteral("Provex Examiner"));
  // Virtual, so that a caller can watch how often the service is asked.
  virtual ~TPasswordStore() = default;

  // Whether a Secret Service answers. Asked on first use, then remembered.
  virtual bool Available();
  // The password remembered for the schema of that Guid; none when there is none or it
  // cannot be read.
  virtual std::optional<QString> Read(const QString& guid);
  // False when it could not be stored.
  virtual bool Write(const QString& guid, const QString& password);
  virtual void Remove(const QString& guid);

  // Any other secret of the program, under a key of its own (the results server's
  // password, for one).
  virtual std::optional<QString> ReadSecret(const QString& key);
  virtual bool WriteSecret(const QString& key, const QString& secret);
  virtual void RemoveSecret(const QString& key);

  // How long one request to the service may take (milliseconds).
  int Timeout() const { return FTimeout; }
  void SetTimeout(int value) { FTimeout = value; }

private:
  QString FService;
  int FTimeout = 10000;
  std::optional<bool> FAvailable;
};

}  // namespace rizuzu
