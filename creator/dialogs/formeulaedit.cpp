#include "formeulaedit.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "editorparts.h"
#include "exam.h"
#include "tempfile.h"
#include "webbrowser.h"

namespace rizuzu::authoring {

TFEula::TFEula(QWidget* parent, TExam& exam)
    : TFormEx(parent), FExam(exam), FPageFileName(QString::fromStdString(TempHtmlFileName())) {
  setObjectName(QStringLiteral("FEula"));
  SetHelpContext(this, hcLicenceEditor);
  setWindowTitle(tr("License Agreement"));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  resize(560, 440);
  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  mEula = new QPlainTextEdit(pcMain);
  mEula->setObjectName(QStringLiteral("mEula"));
  pcMain->addTab(mEula, tr("Text"));
  // The page is the author's HTML; the browser keeps it from the network and from files.
  wbPreview = new TWebBrowser(pcMain);
  wbPreview->setObjectName(QStringLiteral("wbPreview"));
  pcMain->addTab(wbPreview, tr("Preview"));
  layout->addWidget(pcMain, 1);
  AddDialogButtons(this, layout);

  SetMemoLines(mEula, exam.EULA());
  FStartText = mEula->toPlainText();
  connect(mEula, &QPlainTextEdit::textChanged, this, [this] { FPreviewStale = true; });
  connect(pcMain, &QTabWidget::currentChanged, this, &TFEula::TabChanged);
  // The editor opens for typing in the text.
  mEula->setAccessibleName(windowTitle());
  mEula->setFocus();
}

TFEula::~TFEula() { QFile::remove(FPageFileName); }

void TFEula::TabChanged() {
  if (pcMain->currentIndex() != tsPreview || !FPreviewStale) return;
  // A page that cannot be written leaves the last preview; the text is not touched.
  try {
    FExam.RenderCustom(MemoLines(mEula), FPageFileName.toStdString());
  } catch (const std::exception& error) {
    ShowError(this, QString::fromStdString(error.what()));
    return;
  }
  FPreviewStale = false;
  wbPreview->Navigate(FPageFileName);
}

bool TFEula::Execute() {
  if (exec() != QDialog::Accepted) return false;
  // An untouched text writes nothing, so opening and confirming changes no schema.
  if (mEula->toPlainText() != FStartText) FExam.SetEULA(MemoLines(mEula));
  return true;
}

}  // namespace rizuzu::authoring
