/*
 * Asks for the candidate's name and ID. The OK button stays disabled until both hold more than
 * blanks, and UpdateOK checks this again on every edit of either field. Callers fill the fields
 * with SetValues before exec() and read the trimmed values with Name and CandidateID after it.
 */
#include "formcandidate.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace rizuzu {

TFCandidate::TFCandidate(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FCandidate"));
  setWindowTitle(tr("Candidate"));
  auto* intro = new QLabel(
      tr("Your result goes to the class's results server. Please enter your "
         "name and your candidate ID."),
      this);
  intro->setWordWrap(true);
  ebName = new QLineEdit(this);
  ebName->setObjectName(QStringLiteral("ebName"));
  // setMaxLength also cuts text given through SetValues down to MaxLength characters.
  ebName->setMaxLength(MaxLength);
  ebCandidateID = new QLineEdit(this);
  ebCandidateID->setObjectName(QStringLiteral("ebCandidateID"));
  ebCandidateID->setMaxLength(MaxLength);
  auto* form = new QFormLayout;
  form->addRow(tr("&Name:"), ebName);
  form->addRow(tr("Candidate &ID:"), ebCandidateID);

  FButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  FButtons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  FButtons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  FButtons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(FButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(FButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addLayout(form);
  layout->addWidget(FButtons);
  connect(ebName, &QLineEdit::textChanged, this, &TFCandidate::UpdateOK);
  connect(ebCandidateID, &QLineEdit::textChanged, this, &TFCandidate::UpdateOK);
  setMinimumWidth(360);
  // Run once here so the dialog opens with OK disabled while both fields are empty.
  UpdateOK();
}

void TFCandidate::SetValues(const QString& name, const QString& candidateID) {
  ebName->setText(name);
  ebCandidateID->setText(candidateID);
  // The one still to fill takes the keys.
  (name.trimmed().isEmpty() ? ebName : ebCandidateID)->setFocus();
  UpdateOK();
}

QString TFCandidate::Name() const { return ebName->text().trimmed(); }
QString TFCandidate::CandidateID() const { return ebCandidateID->text().trimmed(); }

void TFCandidate::UpdateOK() {
  // Uses the trimmed values, so a field holding only spaces counts as empty.
  FButtons->button(QDialogButtonBox::Ok)->setEnabled(!Name().isEmpty() && !CandidateID().isEmpty());
}

}  // namespace rizuzu
