/*
 * Asks the teacher where to read a class's attempts from, then opens the Class Results window over
 * that source. The constructor restores the last source, address and login from the current user's
 * settings and, for a server, fills the password from the keyring; FillPassword looks it up again
 * whenever the teacher leaves the address or login field. On OK, accept connects first, and only
 * an open connection leads to writing the settings and the keyring. TakeServer then hands the open
 * store to ShowClassResults, which builds the window over it, or over the score history when no
 * store was taken.
 */
#include "formresultssource.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "formclassresults.h"
#include "historystore.h"
#include "passwordstore.h"
#include "registry.h"
#include "resultsstore.h"

namespace rizuzu {

namespace {

// The authoring program's own place in the settings; the examiner's seat login lives
// under "Results" and is another user.
const QString Key = QString::fromLatin1(ProgramKey) + QStringLiteral("ClassResults");
// The keyring's name for the authoring program's secrets.
const QString KeyringService = QStringLiteral("Provex Creator");

}  // namespace

TFResultsSource::TFResultsSource(QWidget* parent, std::shared_ptr<TPasswordStore> keyring)
    : TFormEx(parent),
      FKeyring(keyring ? std::move(keyring) : std::make_shared<TPasswordStore>(KeyringService)) {
  setObjectName(QStringLiteral("TFResultsSource"));
  setWindowTitle(tr("Class Results"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("Read the class's results from:"), this));
  rbHistory = new QRadioButton(tr("the score &history on this computer"), this);
  rbHistory->setObjectName(QStringLiteral("rbHistory"));
  rbServer = new QRadioButton(tr("a results &server"), this);
  rbServer->setObjectName(QStringLiteral("rbServer"));
  layout->addWidget(rbHistory);
  layout->addWidget(rbServer);

  auto* form = new QFormLayout;
  edAddress = new QLineEdit(this);
  edAddress->setObjectName(QStringLiteral("edAddress"));
  edAddress->setPlaceholderText(QStringLiteral("postgresql://host/database"));
  edUser = new QLineEdit(this);
  edUser->setObjectName(QStringLiteral("edUser"));
  edPassword = new QLineEdit(this);
  edPassword->setObjectName(QStringLiteral("edPassword"));
  edPassword->setEchoMode(QLineEdit::Password);
  cbRemember = new QCheckBox(tr("&Remember the password in the keyring"), this);
  cbRemember->setObjectName(QStringLiteral("cbRemember"));
  form->addRow(tr("&Address:"), edAddress);
  form->addRow(tr("&Teacher:"), edUser);
  form->addRow(tr("&Password:"), edPassword);
  form->addRow(QString(), cbRemember);
  layout->addLayout(form);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  btnOK = buttons->button(QDialogButtonBox::Ok);
  btnOK->setObjectName(QStringLiteral("btnOK"));
  btnOK->setText(tr("&OK"));
  buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TFResultsSource::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  const QString url = RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("url"), {});
  edAddress->setText(url);
  edUser->setText(RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("user"), {}));
  // Any stored source other than exactly "server", an absent one included, selects the score
  // history.
  const bool server =
      RegReadString(TRegRoot::CurrentUser, Key, QStringLiteral("source"), {}) == QLatin1String("server");
  (server ? rbServer : rbHistory)->setChecked(true);
  connect(rbServer, &QRadioButton::toggled, this, &TFResultsSource::UpdateControls);
  // The remembered password of the address and login as they stand when the teacher
  // leaves them; never one of another login.
  connect(edAddress, &QLineEdit::editingFinished, this, &TFResultsSource::FillPassword);
  connect(edUser, &QLineEdit::editingFinished, this, &TFResultsSource::FillPassword);
  // Needed by hand: the radio button was checked before the toggled signal was connected, so that
  // first check did not enable or disable the fields.
  UpdateControls();
  // With the history selected, the keyring is not read when the dialog opens.
  if (server) FillPassword();
  resize(460, sizeHint().height());
}

TFResultsSource::~TFResultsSource() = default;

QString TFResultsSource::PasswordKey(const QString& url, const QString& user) {
  return QStringLiteral("results server %1 as %2").arg(url.trimmed(), user.trimmed());
}

void TFResultsSource::UpdateControls() {
  const bool server = rbServer->isChecked();
  for (QWidget* w : {static_cast<QWidget*>(edAddress), static_cast<QWidget*>(edUser),
                     static_cast<QWidget*>(edPassword), static_cast<QWidget*>(cbRemember)})
    w->setEnabled(server);
}

void TFResultsSource::FillPassword() {
  const QString key = PasswordKey(edAddress->text(), edUser->text());
  // Leaving a field without changing address or login keeps what was typed, and an empty address
  // looks nothing up.
  if (key == FFilledFor || edAddress->text().trimmed().isEmpty()) return;
  // A password typed for the same login stays; one filled for another login goes.
  if (!FFilledFor.isEmpty()) edPassword->clear();
  FFilledFor = key;
  // With no secret under this key the field stays as it is (emptied above if it was filled for
  // another login) and the box is unticked.
  if (const auto password = FKeyring->ReadSecret(key)) {
    edPassword->setText(*password);
    cbRemember->setChecked(true);
  } else {
    cbRemember->setChecked(false);
  }
}

bool TFResultsSource::Connect() {
  TResultsServer server;
  QString error;
  if (!ParseResultsServer(edAddress->text().trimmed(), server, &error)) {
    QMessageBox::warning(this, windowTitle(), error);
    edAddress->setFocus();
    return false;
  }
  // An empty login leaves whatever user the parsed address carries.
  if (!edUser->text().trimmed().isEmpty()) server.User = edUser->text().trimmed();
  server.Password = edPassword->text();
  // The store is kept in FServer only once Open succeeds, so after a failed attempt TakeServer
  // still returns none.
  auto store = std::make_unique<TResultsStore>(std::move(server));
  if (!store->Open()) {
    QMessageBox::warning(this, windowTitle(),
                         tr("The results server cannot be reached: %1").arg(store->Error()));
    edPassword->setFocus();
    return false;
  }
  FServer = std::move(store);
  return true;
}

void TFResultsSource::accept() {
  const bool server = rbServer->isChecked();
  // A failed connection keeps the dialog open and writes nothing to the settings or the keyring.
  if (server && !Connect()) return;
  RegWriteString(TRegRoot::CurrentUser, Key, QStringLiteral("source"),
                 server ? QStringLiteral("server") : QStringLiteral("history"));
  if (server) {
    RegWriteString(TRegRoot::CurrentUser, Key, QStringLiteral("url"), edAddress->text().trimmed());
    RegWriteString(TRegRoot::CurrentUser, Key, QStringLiteral("user"), edUser->text().trimmed());
    // Only after the server took it: a mistyped password is not remembered.
    const QString key = PasswordKey(edAddress->text(), edUser->text());
    // An unticked box or an empty password removes any remembered secret for this key, which is
    // how unticking forgets it.
    if (cbRemember->isChecked() && !edPassword->text().isEmpty()) {
      // A keyring that cannot store the secret only informs the teacher; the dialog is still
      // accepted.
      if (!FKeyring->WriteSecret(key, edPassword->text()))
        QMessageBox::information(this, windowTitle(),
                                 tr("The password cannot be remembered: no keyring answers."));
    } else {
      FKeyring->RemoveSecret(key);
    }
  }
  QDialog::accept();
}

std::unique_ptr<TResultsStore> TFResultsSource::TakeServer() { return std::move(FServer); }

void ShowClassResults(QWidget* parent, const TExam& exam, std::function<void(int)> openQuestion) {
  std::unique_ptr<TResultsStore> server;
  {
    TFResultsSource source(parent);
    if (source.exec() != QDialog::Accepted) return;
    server = source.TakeServer();
  }
  // A taken store means the server was chosen; none means the score history at its default path.
  std::unique_ptr<TFClassResults> window =
      server ? std::make_unique<TFClassResults>(parent, exam, std::move(server), std::move(openQuestion))
             : std::make_unique<TFClassResults>(parent, exam, THistoryStore::DefaultPath(),
                                                std::move(openQuestion));
  // Runs modally; the window is destroyed when this function returns.
  window->exec();
}

}  // namespace rizuzu
