/*
 * Lets the author take one file into the schema under a caption. Browse passes the chosen path to
 * ChooseFile, which checks the size against SizeLimit and keeps the encoded bytes in FData.
 * UpdateButtons enables OK only while both the caption and FData are non-empty. accept refuses a
 * caption already used by another binary item, and Execute writes the caption and data into the
 * model only after OK.
 */
#include "formaddbindata.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "editorparts.h"
#include "exam.h"
#include "helpcontext.h"
#include "registry.h"
#include "scope_exit.h"

namespace rizuzu {

namespace {

// Used when the setting reads as 0; 102400 bytes shows as 100 kb in the refusal message.
constexpr unsigned DefaultSizeLimit = 102400;

}  // namespace

TFAddBinData::TFAddBinData(QWidget* parent, const TEditorContext& context, TBinaryData* item)
    : TFormEx(parent), FContext(context), FItem(item) {
  setObjectName(QStringLiteral("FAddBinData"));
  setWindowTitle(item ? tr("Edit binary data") : tr("Add binary data"));
  setWindowFlag(Qt::WindowContextHelpButtonHint);
  SetHelpContext(this, hcBinDataEditor);
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  ebText = new QLineEdit(this);
  ebText->setObjectName(QStringLiteral("ebText"));
  ebText->setMinimumWidth(340);
  auto* fileRow = new QHBoxLayout;
  feFileName = new QLineEdit(this);
  feFileName->setObjectName(QStringLiteral("feFileName"));
  feFileName->setReadOnly(true);
  btnBrowse = new QToolButton(this);
  btnBrowse->setObjectName(QStringLiteral("btnBrowse"));
  btnBrowse->setText(tr("..."));
  fileRow->addWidget(feFileName, 1);
  fileRow->addWidget(btnBrowse);
  form->addRow(tr("Caption:"), ebText);
  form->addRow(tr("Data File:"), fileRow);
  if (auto* fileLabel = qobject_cast<QLabel*>(form->labelForField(fileRow))) fileLabel->setBuddy(feFileName);
  btnBrowse->setAccessibleName(tr("Browse"));
  layout->addStretch(1);
  btnOK = AddDialogButtons(this, layout);

  if (item) {
    ebText->setText(QString::fromStdString(item->Text()));
    // An edited item keeps its encoded data, so OK is enabled at once without choosing the file
    // again, while the file field stays empty.
    FData = item->Data();
  }
  connect(ebText, &QLineEdit::textChanged, this, &TFAddBinData::UpdateButtons);
  connect(btnBrowse, &QToolButton::clicked, this, &TFAddBinData::Browse);
  UpdateButtons();
}

unsigned TFAddBinData::SizeLimit() {
  // A negative setting reads as a very large number, as the size is compared unsigned.
  const int limit = RegReadInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey),
                                   QStringLiteral("maxbinfilesize"));
  return limit == 0 ? DefaultSizeLimit : static_cast<unsigned>(limit);
}

void TFAddBinData::Browse() {
  QFileDialog dialog(this);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
  ChooseFile(dialog.selectedFiles().front());
}

bool TFAddBinData::ChooseFile(const QString& fileName) {
  const QFileInfo info(fileName);
  const unsigned limit = SizeLimit();
  const qint64 size = info.size();
  // With the default limit, a file of 102400 bytes is taken and one of 102401 bytes is refused. A
  // file of size 0 is refused too, and QFileInfo also gives 0 for a path that does not exist.
  if (size <= 0 || static_cast<quint64>(size) > limit) {
    ShowError(this, tr("Size of file more that %1 kb and can't be strored.")
                        .arg(QLocale().toString(static_cast<int>(limit) / 1024)));
    return false;
  }
  std::string data;
  {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor when the block ends, also when EncodeFile throws.
    ScopeExit restore([] { QGuiApplication::restoreOverrideCursor(); });
    try {
      data = TExam::EncodeFile(fileName.toStdString());
    } catch (const std::exception&) {
      data.clear();
    }
  }
  if (data.empty()) {
    ShowError(this, tr("Can't read file: \"%1\".").arg(info.fileName()));
    return false;
  }
  FData = std::move(data);
  feFileName->setText(fileName);
  if (ebText->text().isEmpty()) ebText->setText(info.fileName());
  UpdateButtons();
  return true;
}

void TFAddBinData::UpdateButtons() {
  btnOK->setEnabled(!ebText->text().isEmpty() && !FData.empty());
}

void TFAddBinData::accept() {
  if (ebText->text().isEmpty() || FData.empty()) return;
  const QString name = ebText->text();
  // Captions are compared regardless of case: with another item named "Map", the caption "map" is
  // refused and the dialog stays open. The item being edited is skipped, so it may keep its own
  // name.
  for (TBinaryData* other : *FContext.Exam->BinariesData()) {
    if (other == FItem) continue;
    if (QString::fromStdString(other->Text()).compare(name, Qt::CaseInsensitive) == 0) {
      ShowError(this, tr("File named '%1' already exists in test shema.").arg(name));
      return;
    }
  }
  TFormEx::accept();
}

TBinaryData* TFAddBinData::Execute() {
  if (exec() != QDialog::Accepted) return nullptr;
  // A new model item is created only here, after OK, so Cancel adds nothing to the schema.
  TBinaryData* item = FItem ? FItem : FContext.Exam->BinariesData()->Add();
  item->SetText(ebText->text().toStdString());
  item->SetData(FData);
  return item;
}

}  // namespace rizuzu
