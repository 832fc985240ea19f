/*
 * A path box with a browse button that opens a file dialog filtered to one extension; edits,
 * whether typed or picked, are forwarded through the FileNameChanged signal.
 */
#include "filenameedit.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QToolButton>

#include "impexstrings.h"

namespace rizuzu::impex {

// The system's description of the extension is looked up by file name alone, with no real file. If
// ".txt" is described as "Text", it fills message 1004 to "Text|*.txt|All files|*.*", which
// becomes "Text (*.txt);;All files (*.*)".
QString DialogFilter(const QString& extension) {
  const QMimeType type =
      QMimeDatabase().mimeTypeForFile(QStringLiteral("name") + extension, QMimeDatabase::MatchExtension);
  // The generic default type gives no description, so the first filter then starts with its bare
  // pattern.
  const QString description = type.isValid() && !type.isDefault() ? type.comment() : QString();
  const QString pairs = QString::fromStdString(
      FormatStr(sFileFilter, {description.toStdString(), extension.toStdString()}));
  // "Text|*.txt|All files|*.*": names and patterns taking turns.
  const QStringList parts = pairs.split(QLatin1Char('|'));
  QStringList filters;
  // Parts are read two at a time, and a trailing part without a partner is dropped.
  for (int i = 0; i + 1 < parts.size(); i += 2)
    filters << (parts[i].isEmpty() ? QString() : parts[i] + QLatin1Char(' ')) +
                   QLatin1Char('(') + parts[i + 1] + QLatin1Char(')');
  return filters.join(QStringLiteral(";;"));
}

TFileNameEdit::TFileNameEdit(const QString& extension, QWidget* parent)
    : QWidget(parent), FExtension(extension) {
  FEdit = new QLineEdit(this);
  FEdit->setObjectName(QStringLiteral("feFileNameEdit"));
  FButton = new QToolButton(this);
  FButton->setObjectName(QStringLiteral("feFileNameButton"));
  FButton->setText(QStringLiteral("..."));
  FButton->setToolTip(tr("Browse"));
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);
  layout->addWidget(FEdit);
  layout->addWidget(FButton);
  setFocusProxy(FEdit);
  connect(FEdit, &QLineEdit::textChanged, this, &TFileNameEdit::FileNameChanged);
  connect(FButton, &QToolButton::clicked, this, &TFileNameEdit::Browse);
}

QString TFileNameEdit::FileName() const { return FEdit->text(); }
void TFileNameEdit::SetFileName(const QString& value) { FEdit->setText(value); }

void TFileNameEdit::Browse() {
  QFileDialog dialog(window(), QString(), QFileInfo(FileName()).path(), DialogFilter(FExtension));
  dialog.setObjectName(QStringLiteral("dlgBrowse"));
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The picked name goes through SetFileName, so it too emits FileNameChanged.
  if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
    SetFileName(dialog.selectedFiles().first());
}

}  // namespace rizuzu::impex
