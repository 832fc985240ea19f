/*
 * Edits notes as one plain-text memo and converts between its text and a list of UTF-8 lines.
 * SetNotes joins the lines with line breaks before exec(), and Notes splits the edited text back
 * into lines after it.
 */
#include "formaddnotes.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>

#include "accessibility.h"
#include "helpcontext.h"

namespace rizuzu {

TFAddNotes::TFAddNotes(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FAddNotes"));
  setWindowTitle(tr("Notes"));
  SetHelpContext(this, hcNotes);

  auto* label = new QLabel(tr("Text:"), this);
  mText = new QPlainTextEdit(this);
  mText->setObjectName(QStringLiteral("mText"));
  label->setBuddy(mText);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("btnOK"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("btnCancel"));
  buttons->button(QDialogButtonBox::Ok)->setDefault(true);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  SetButtonMnemonics(buttons);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(label);
  // Stretch 1 gives the memo all the height that the label and buttons leave.
  layout->addWidget(mText, 1);
  layout->addWidget(buttons);
  resize(400, 300);
  mText->setFocus();
}

TStrings TFAddNotes::Notes() const {
  TStrings lines;
  QString text = mText->toPlainText();
  // A memo's lines: an empty memo has none, and a final line break starts no new line.
  if (text.isEmpty()) return lines;
  // Only one break is chopped: "a\nb\n" gives "a" and "b", while "a\n\n" gives "a" and an empty
  // line.
  if (text.endsWith(QLatin1Char('\n'))) text.chop(1);
  for (const QString& line : text.split(QLatin1Char('\n'))) lines.push_back(line.toStdString());
  return lines;
}

void TFAddNotes::SetNotes(const TStrings& value) {
  QStringList lines;
  for (const std::string& line : value) lines.push_back(QString::fromStdString(line));
  // The lines are joined with single breaks and no final one, which is the form Notes splits.
  mText->setPlainText(lines.join(QLatin1Char('\n')));
}

}  // namespace rizuzu
