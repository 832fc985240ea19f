/*
 * A modal property dialog for the section bar, with three up-down edits and three colour boxes
 * bound to a TPXSSectionResult. The constructor fills the fields from the target through
 * UpdatePropertyPage. OK and Apply both run Apply, which writes every field back through
 * UpdateObject and shows a warning that lists any refused values. OK closes the dialog only when
 * every value was taken. Cancel writes nothing, but values already applied stay on the control.
 */
#include "PXSSectionResultPage.h"

#include "PXSSectionResultImpl.h"
#include "colorbox.h"
#include "updownedit.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace rizuzu {

TTPXSSectionResultPage::TTPXSSectionResultPage(TPXSSectionResult& target, QWidget* parent)
    : QDialog(parent),
      udScoreMax(new TUpDownEdit(0, 32767, this)),
      udPassingScore(new TUpDownEdit(0, 32767, this)),
      udScore(new TUpDownEdit(0, 32767, this)),
      cbPassColor(new TColorBox(this)),
      cbFailColor(new TColorBox(this)),
      cbCanvasColor(new TColorBox(this)),
      btnBox(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this)),
      FTarget(target) {
  setWindowTitle(tr("Properties"));
  auto* form = new QFormLayout;
  form->addRow(tr("Max Panel value:"), udScoreMax);
  form->addRow(tr("Passing Scope value:"), udPassingScore);
  form->addRow(tr("Scope value:"), udScore);
  form->addRow(tr("Pass color:"), cbPassColor);
  form->addRow(tr("Fail color:"), cbFailColor);
  form->addRow(tr("Background color:"), cbCanvasColor);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnBox);

  // A refused value keeps the dialog open so the user can correct it.
  connect(btnBox, &QDialogButtonBox::accepted, this, [this] {
    if (Apply())
      accept();
  });
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Alt letters for keyboard users; the captions stay the standard ones.
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  btnBox->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
  // The bool Apply returns is dropped here, so the dialog stays open whether or not the values
  // were taken.
  connect(btnBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          &TTPXSSectionResultPage::Apply);
  // The fields are filled only after they are laid out and connected.
  UpdatePropertyPage();
}

void TTPXSSectionResultPage::UpdatePropertyPage() {
  // Lookup errors are ignored here. A failed read leaves the text empty, and toInt turns that into
  // 0.
  const auto text = [this](const char* name) {
    QString value;
    FTarget.GetPropertyText(QLatin1String(name), value);
    return value;
  };
  udScoreMax->SetText(text("ScoreMax"));
  udPassingScore->SetText(text("PassingScore"));
  udScore->SetText(text("Score"));
  // Colours travel as decimal text, so toInt gives back the numeric TColor.
  cbPassColor->SetColor(text("PassColor").toInt());
  cbFailColor->SetColor(text("FailColor").toInt());
  cbCanvasColor->SetColor(text("CanvasColor").toInt());
}

bool TTPXSSectionResultPage::UpdateObject(QStringList* errors) {
  bool allTaken = true;
  // A refusal is recorded but the remaining fields are still written, so one bad field does not
  // stop the others.
  const auto write = [&](const char* name, const QString& value) {
    QString error;
    if (!FTarget.SetPropertyText(QLatin1String(name), value, &error)) {
      allTaken = false;
      if (errors)
        *errors << error;
    }
  };
  // All six fields are written on every apply, changed or not, in the same order as the control's
  // table.
  write("ScoreMax", udScoreMax->Text());
  write("PassingScore", udPassingScore->Text());
  write("Score", udScore->Text());
  write("PassColor", QString::number(cbPassColor->Color()));
  write("FailColor", QString::number(cbFailColor->Color()));
  write("CanvasColor", QString::number(cbCanvasColor->Color()));
  return allTaken;
}

bool TTPXSSectionResultPage::Apply() {
  QStringList errors;
  if (UpdateObject(&errors))
    return true;
  QMessageBox::warning(this, windowTitle(), errors.join(u'\n'));
  return false;
}

}  // namespace rizuzu
