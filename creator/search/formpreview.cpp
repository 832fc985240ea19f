#include "formpreview.h"

#include <QFile>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "helpcontext.h"
#include "exam.h"
#include "forminteractive.h"
#include "messages.h"
#include "searchtexts.h"
#include "tempfile.h"
#include "webbrowser.h"

namespace rizuzu {

TFPreview::TFPreview(QWidget* parent, TExam* exam, TQuestion* question)
    : TFormEx(parent), FExam(exam), FQuestion(question) {
  setObjectName(QStringLiteral("FPreview"));
  SetHelpContext(this, hcPreview);
  setWindowTitle(SearchFormat(sPreviewCaption, {exam->Title()}));
  setWindowFlag(Qt::WindowMaximizeButtonHint);
  setSizeGripEnabled(true);
  resize(640, 520);

  pcPreview = new QTabWidget(this);
  pcPreview->setObjectName(QStringLiteral("pcPreview"));
  wbPreview = new TWebBrowser(pcPreview);
  wbPreview->setObjectName(QStringLiteral("wbPreview"));
  wbGrade = new TWebBrowser(pcPreview);
  wbGrade->setObjectName(QStringLiteral("wbGrade"));
  pcPreview->addTab(wbPreview, tr("Question"));
  pcPreview->addTab(wbGrade, tr("Grade"));

  btnClose = new QPushButton(tr("&Close"), this);
  btnClose->setObjectName(QStringLiteral("btnClose"));
  btnClose->setDefault(true);
  connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
  // The layout keeps Close at the right edge whatever the size.
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(btnClose);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pcPreview, 1);
  layout->addLayout(buttons);

  connect(wbPreview, &TWebBrowser::BeforeNavigate, this, &TFPreview::BeforeNavigate);

  // Both names are taken before anything is written, so the destructor finds what to
  // delete even when writing the second page fails.
  FQuestionFile = QString::fromStdString(TempHtmlFileName());
  try {
    FGradeFile = QString::fromStdString(TempHtmlFileName());
    exam->RenderQuestion(question, FQuestionFile.toStdString());
    exam->RenderGrade(question, FGradeFile.toStdString());
  } catch (...) {
    QFile::remove(FQuestionFile);
    if (!FGradeFile.isEmpty()) QFile::remove(FGradeFile);
    throw;
  }
  wbPreview->Navigate(QUrl::fromLocalFile(FQuestionFile).toString());
  wbGrade->Navigate(QUrl::fromLocalFile(FGradeFile).toString());
}

TFPreview::~TFPreview() {
  QFile::remove(FQuestionFile);
  QFile::remove(FGradeFile);
}

void TFPreview::BeforeNavigate(const QString& url, bool* cancel) {
  if (!url.contains(QLatin1String("pointonpicture"))) return;
  *cancel = true;
  // Not from inside the engine's question: the window is modal and runs its own loop.
  QMetaObject::invokeMethod(this, &TFPreview::ShowInteractive, Qt::QueuedConnection);
}

void TFPreview::ShowInteractive() {
  TFInteractive interactive(this);
  interactive.SetQuestion(FQuestion);
  // OK and Cancel only close it: the points are a trial.
  interactive.exec();
}

void ShowPreview(QWidget* parent, TExam* exam, TQuestion* question) {
  if (!question) return;
  TFPreview preview(parent, exam, question);
  preview.exec();
}

}  // namespace rizuzu
