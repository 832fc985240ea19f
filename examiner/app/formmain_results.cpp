// Finished tests on their way to the class's results server: the candidate's name and
// ID asked before the test, the sender started with the program, and the line of the
// score page that tells whether the result went or waits on this computer. The server
// being away is never an error for the candidate: the result waits in the outbox.
#include <QLabel>

#include "formcandidate.h"
#include "formmain.h"
#include "passwordstore.h"
#include "resultssender.h"
#include "resultsserver.h"

namespace rizuzu {

void TFMain::StartResults() {
  FSender.reset();
  FResults = ReadResultsSettings();
  if (!FResults.Active()) return;
  TResultsServer server;
  QString error;
  if (!ParseResultsServer(FResults.Url, server, &error)) {
    // Nobody to tell but the administrator: the results stay in the local history.
    qWarning("provex: results server: %s", qPrintable(error));
    return;
  }
  if (!FResults.User.isEmpty()) server.User = FResults.User;
  // Without a remembered password libpq looks in ~/.pgpass or PGPASSFILE.
  if (const auto password = FPasswords->ReadSecret(FResults.PasswordKey()))
    server.Password = *password;
  FSender = std::make_unique<TResultsSender>(FHistoryPath, server);
  connect(FSender.get(), &TResultsSender::Sent, this, &TFMain::ResultSent);
  connect(FSender.get(), &TResultsSender::Waiting, this,
          [this](const QString& uuid, const QString&) { ResultWaiting(uuid); });
  FSender->SendNow();
}

bool TFMain::AskCandidate() {
  FCandidateID.clear();
  if (!FSender) return true;
  TFCandidate dialog(this);
  dialog.SetValues(FOptions.StudentName, QString());
  if (dialog.exec() != QDialog::Accepted) return false;
  FOptions.StudentName = dialog.Name();
  FCandidateID = dialog.CandidateID();
  return true;
}

void TFMain::ResultSent(const QString& attemptUuid) {
  if (attemptUuid == FAttemptUuid && FAttemptRecorded) SetResultState(tr("Result sent"));
}

void TFMain::ResultWaiting(const QString& attemptUuid) {
  if (attemptUuid == FAttemptUuid && FAttemptRecorded) SetResultState(tr(
        "Result saved on this computer; it will be sent when the results server can be reached"));
}

void TFMain::SetResultState(const QString& text) {
  if (!lblResultState) return;
  lblResultState->setText(text);
  lblResultState->setVisible(!text.isEmpty());
}

QString TFMain::ResultState() const {
  return lblResultState && !lblResultState->isHidden() ? lblResultState->text() : QString();
}

}  // namespace rizuzu
