/*
 * Builds the licence dialog: a browser view that takes the window's space above an Accept/Cancel
 * button row, where Accept accepts the dialog and Cancel rejects it. SetPage only passes a file
 * name on to the browser, so the caller writes the page first.
 */
#include "formeula.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

#include "accessibility.h"
#include "webbrowser.h"

namespace rizuzu {

TFEula::TFEula(QWidget* parent) : TFormEx(parent) {
  setObjectName(QStringLiteral("FEula"));
  setWindowTitle(tr("License Agreement"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);

  wbEULA = new TWebBrowser(this);
  wbEULA->setObjectName(QStringLiteral("wbEULA"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* accept = buttons->addButton(tr("&Accept"), QDialogButtonBox::AcceptRole);
  accept->setObjectName(QStringLiteral("btnAccept"));
  QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  SetButtonMnemonics(buttons);

  auto* layout = new QVBoxLayout(this);
  // Stretch 1 gives the browser all extra height when the window is resized; the buttons keep
  // their own height.
  layout->addWidget(wbEULA, 1);
  layout->addWidget(buttons);
  resize(560, 420);
}

void TFEula::SetPage(const QString& fileName) {
  wbEULA->Navigate(fileName);
}

}  // namespace rizuzu
