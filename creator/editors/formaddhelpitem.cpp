/*
 * Edits a help item's title, linked questions and text, with a preview that renders the text as a
 * page into a temporary file. While the editor lives, pictures are served from FPictures; the
 * destructor puts back the previous source and deletes the page file. TabChanged renders only when
 * the Preview tab is shown and the text changed since the last render. Execute stores the
 * pictures, then writes the title, text and question list, but only after OK.
 */
#include "formaddhelpitem.h"

#include <QFile>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "exeditor.h"
#include "helpcontext.h"
#include "questionlist.h"
#include "templates.h"
#include "tempfile.h"
#include "texteditpanel.h"
#include "webbrowser.h"

namespace rizuzu {

TFAddHelpItem::TFAddHelpItem(QWidget* parent, const TEditorContext& context, THelpItem* item,
                             Qt::KeyboardModifiers modifiers)
    : TFormEx(parent),
      FContext(context),
      FItem(item),
      FPictures(context.Exam),
      FPageFileName(QString::fromStdString(TempFileName("html"))) {
  // Keeps the source served until now, so the destructor can put it back.
  FServedBefore = ServePicturesFromMemory(&FPictures);
  setObjectName(QStringLiteral("FAddHelpItem"));
  setWindowTitle(item ? tr("Edit help item") : tr("Add help item"));
  SetHelpContext(this, hcHelpItemEditor);
  resize(680, 460);
  auto* layout = new QVBoxLayout(this);
  pcMain = new QTabWidget(this);
  pcMain->setObjectName(QStringLiteral("pcMain"));
  layout->addWidget(pcMain, 1);

  auto* common = new QWidget(pcMain);
  auto* commonLayout = new QVBoxLayout(common);
  auto* form = new QFormLayout;
  commonLayout->addLayout(form);
  ebTitle = new QLineEdit(common);
  ebTitle->setObjectName(QStringLiteral("ebTitle"));
  form->addRow(tr("Title:"), ebTitle);
  FQuestions = new TQuestionList(common, context.Exam, false);
  commonLayout->addWidget(FQuestions, 1);
  pcMain->addTab(common, tr("Common"));

  mText = new QPlainTextEdit(pcMain);
  mText->setObjectName(QStringLiteral("mText"));
  // Inside the panel with its formatting bar the field has no label of its own.
  mText->setAccessibleName(tr("Text"));
  auto* textPanel = new TTextEditPanel(pcMain, mText, &FPictures);
  textPanel->setObjectName(QStringLiteral("pnlText"));
  pcMain->addTab(textPanel, tr("Text"));
  wbPreview = new TWebBrowser(pcMain);
  wbPreview->setObjectName(QStringLiteral("wbPreview"));
  pcMain->addTab(wbPreview, tr("Preview"));

  sbExEditor = CreateExEditorButton(this);
  connect(sbExEditor, &QToolButton::clicked, this,
          [this] { EditWithExternalEditor(ExternalEditor().Program, mText); });
  btnOK = AddDialogButtons(this, layout, sbExEditor);

  if (item) {
    ebTitle->setText(QString::fromStdString(item->Title()));
    SetMemoLines(mText, item->Text());
    std::vector<int> ids;
    for (THelpItemQuestion* entry : *item->Questions()) ids.push_back(entry->QuestionID());
    FQuestions->SetQuestionIDs(ids);
  } else if (context.Template) {
    SetMemoLines(mText, context.Template->Text());
  }

  connect(ebTitle, &QLineEdit::textChanged, this, &TFAddHelpItem::UpdateButtons);
  // Only text changes make the preview stale, since the rendered page is built from the text
  // alone.
  connect(mText, &QPlainTextEdit::textChanged, this, [this] { FPreviewStale = true; });
  connect(pcMain, &QTabWidget::currentChanged, this, &TFAddHelpItem::TabChanged);
  // currentChanged is already connected here, so a start on Preview renders the page at once.
  if (modifiers & Qt::ControlModifier)
    pcMain->setCurrentIndex(tsPreview);
  else if (modifiers & Qt::ShiftModifier)
    pcMain->setCurrentIndex(tsText);
  UpdateButtons();
  // Covers a start on Common, where no tab change fires, so the external editor button gets its
  // visibility. After a Preview start the page is already fresh, and this call returns early.
  TabChanged();
}

TFAddHelpItem::~TFAddHelpItem() {
  QFile::remove(FPageFileName);
  ServePicturesFromMemory(FServedBefore);
}

void TFAddHelpItem::UpdateButtons() { btnOK->setEnabled(!ebTitle->text().isEmpty()); }

void TFAddHelpItem::TabChanged() {
  const int tab = pcMain->currentIndex();
  sbExEditor->setVisible(ExternalEditor().Available() && tab == tsText);
  if (tab != tsPreview || !FPreviewStale) return;
  // A page that cannot be written leaves the last preview; nothing of the item is lost.
  try {
    FContext.Exam->RenderCustom(MemoLines(mText), FPageFileName.toStdString());
  } catch (const std::exception& error) {
    ShowError(this, QString::fromStdString(error.what()));
    return;
  }
  // The page is marked fresh only after a render succeeds, so a failed render is tried again on
  // the next visit to Preview.
  FPreviewStale = false;
  wbPreview->Navigate(FPageFileName);
}

THelpItem* TFAddHelpItem::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  FPictures.Commit({mText->toPlainText()});
  THelpItem* item = FItem ? FItem : FContext.Exam->HelpItems()->Add();
  item->SetTitle(ebTitle->text().toStdString());
  item->SetText(MemoLines(mText));
  THelpItemQuestions* entries = item->Questions();
  while (entries->Count() > 0) entries->Delete(entries->Count() - 1);
  // The old entries were deleted from the last one down. Re-adding the IDs in list order makes the
  // item's order match the list shown.
  for (int id : FQuestions->QuestionIDs()) entries->Add()->SetQuestionID(id);
  return item;
}

}  // namespace rizuzu
