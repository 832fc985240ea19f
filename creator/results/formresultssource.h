#pragma once
// Where the Class Results window reads a class's attempts: the score history on this
// computer, or the class's results server as a teacher. The server's address and login
// are remembered in the settings; the password only in the keyring, and only when the
// teacher asks for it.

#include <functional>
#include <memory>

#include "formex.h"
#include "resultsserver.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace rizuzu {

class TExam;
class TPasswordStore;
class TResultsStore;

class TFResultsSource final : public TFormEx {
  Q_OBJECT
  Q_DISABLE_COPY_MOVE(TFResultsSource)
public:
  // keyring: where the password is looked up and remembered (the program's own when null).
  explicit TFResultsSource(QWidget* parent, std::shared_ptr<TPasswordStore> keyring = nullptr);
  ~TFResultsSource() override;

  // After the dialog was accepted: the connected results server, or none for the
  // score history.
  std::unique_ptr<TResultsStore> TakeServer();
  // The key of the password of this address and login in the keyring.
  static QString PasswordKey(const QString& url, const QString& user);

  QRadioButton* rbHistory = nullptr;
  QRadioButton* rbServer = nullptr;
  QLineEdit* edAddress = nullptr;
  QLineEdit* edUser = nullptr;
  QLineEdit* edPassword = nullptr;
  QCheckBox* cbRemember = nullptr;
  QPushButton* btnOK = nullptr;

public slots:
  void accept() override;

private:
  void UpdateControls();
  void FillPassword();
  bool Connect();

  std::shared_ptr<TPasswordStore> FKeyring;
  std::unique_ptr<TResultsStore> FServer;
  QString FFilledFor;  // the key whose password the field was filled from
};

// Tools > Class Results: asks for the source, then shows the window over it.
void ShowClassResults(QWidget* parent, const TExam& exam,
                      std::function<void(int)> openQuestion);

}  // namespace rizuzu
