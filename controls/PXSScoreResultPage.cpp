/*
 * Builds a properties dialog for the score bar that edits the control only through
 * TPXSScoreResult's text interface. The constructor creates the fields and fills them from the
 * control through UpdatePropertyPage. It wires OK and Apply to Apply, which writes every field
 * back through UpdateObject and shows any rejections in one warning box. OK closes the dialog only
 * when every field was taken; Apply leaves it open either way.
 */
#include "PXSScoreResultPage.h"

#include "PXSScoreResultImpl.h"
#include "colorbox.h"
#include "updownedit.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace rizuzu {

TTPXSScoreResultPage::TTPXSScoreResultPage(TPXSScoreResult& target, QWidget* parent)
    : QDialog(parent),
      ebPassingScoreStr(new QLineEdit(this)),
      ebScoreStr(new QLineEdit(this)),
      udScoreMax(new TUpDownEdit(0, 32767, this)),
      ebPassingScore(new QLineEdit(this)),
      ebScore(new QLineEdit(this)),
      cbPassingScoreColor(new TColorBox(this)),
      cbPassColor(new TColorBox(this)),
      cbFailColor(new TColorBox(this)),
      cbCanvasColor(new TColorBox(this)),
      cbFontName(new QFontComboBox(this)),
      cbFontSize(new QComboBox(this)),
      btnBox(new QDialogButtonBox(
          QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this)),
      FTarget(target) {
  setWindowTitle(tr("Properties"));
  // The box is editable, so sizes other than the six presets can be typed; they are sent on as
  // text unchanged.
  cbFontSize->setEditable(true);
  cbFontSize->addItems({QStringLiteral("8"), QStringLiteral("10"), QStringLiteral("12"),
                        QStringLiteral("14"), QStringLiteral("16"), QStringLiteral("18")});

  auto* form = new QFormLayout;
  form->addRow(tr("Passing Scope display value:"), ebPassingScoreStr);
  form->addRow(tr("Scope display value:"), ebScoreStr);
  form->addRow(tr("Max Panel value:"), udScoreMax);
  form->addRow(tr("Passing Scope value:"), ebPassingScore);
  form->addRow(tr("Scope value:"), ebScore);
  form->addRow(tr("Passing Scope color:"), cbPassingScoreColor);
  form->addRow(tr("Pass color:"), cbPassColor);
  form->addRow(tr("Fail color:"), cbFailColor);
  form->addRow(tr("Background color:"), cbCanvasColor);
  form->addRow(tr("Font name:"), cbFontName);
  form->addRow(tr("Font size:"), cbFontSize);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(btnBox);

  // If a field is rejected, the dialog stays open with the user's entries intact so they can be
  // corrected.
  connect(btnBox, &QDialogButtonBox::accepted, this, [this] {
    if (Apply())
      accept();
  });
  connect(btnBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // Alt letters for keyboard users; the captions stay the standard ones.
  btnBox->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
  btnBox->button(QDialogButtonBox::Cancel)->setText(tr("&Cancel"));
  btnBox->button(QDialogButtonBox::Apply)->setText(tr("&Apply"));
  connect(btnBox->button(QDialogButtonBox::Apply), &QPushButton::clicked, this,
          &TTPXSScoreResultPage::Apply);
  // This runs last, once every field it fills exists.
  UpdatePropertyPage();
}

void TTPXSScoreResultPage::UpdatePropertyPage() {
  const auto text = [this](const char* name) {
    QString value;
    // No error is collected here; an unknown name would leave the field empty.
    FTarget.GetPropertyText(QLatin1String(name), value);
    return value;
  };
  ebPassingScoreStr->setText(text("PassingScoreStr"));
  ebScoreStr->setText(text("ScoreStr"));
  udScoreMax->SetText(text("ScoreMax"));
  ebPassingScore->setText(text("PassingScore"));
  ebScore->setText(text("Score"));
  // Colors come back as decimal text, and text that is not a number gives 0 through toInt.
  cbPassingScoreColor->SetColor(text("PassingScoreColor").toInt());
  cbPassColor->SetColor(text("PassColor").toInt());
  cbFailColor->SetColor(text("FailColor").toInt());
  cbCanvasColor->SetColor(text("CanvasColor").toInt());
  // The name stays as stored even when no such font is installed here.
  cbFontName->setCurrentText(text("FontName"));
  cbFontSize->setCurrentText(text("FontSize"));
}

bool TTPXSScoreResultPage::UpdateObject(QStringList* errors) {
  bool allTaken = true;
  const auto write = [&](const char* name, const QString& value) {
    QString error;
    // A failure is recorded, and the remaining fields are still written.
    if (!FTarget.SetPropertyText(QLatin1String(name), value, &error)) {
      allTaken = false;
      if (errors)
        *errors << error;
    }
  };
  write("ScoreMax", udScoreMax->Text());
  write("PassingScoreStr", ebPassingScoreStr->text());
  write("PassingScore", ebPassingScore->text());
  write("ScoreStr", ebScoreStr->text());
  write("Score", ebScore->text());
  write("PassingScoreColor", QString::number(cbPassingScoreColor->Color()));
  write("PassColor", QString::number(cbPassColor->Color()));
  write("FailColor", QString::number(cbFailColor->Color()));
  write("CanvasColor", QString::number(cbCanvasColor->Color()));
  write("FontName", cbFontName->currentText());
  write("FontSize", cbFontSize->currentText());
  return allTaken;
}

bool TTPXSScoreResultPage::Apply() {
  QStringList errors;
  if (UpdateObject(&errors))
    return true;
  // All rejection messages are shown together, one per line.
  QMessageBox::warning(this, windowTitle(), errors.join(u'\n'));
  return false;
}

}  // namespace rizuzu
