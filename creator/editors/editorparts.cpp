/*
 * Helpers the item editors build their dialogs from. Memo text is split into, and joined from, the
 * model's vectors of lines. The OK/Cancel row and the glyph buttons are created as children of the
 * dialog. Errors go through the shared message box, and each question row keeps its question's id
 * under Qt::UserRole so that RowQuestionID can read it back.
 */
#include "editorparts.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QDialog>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

#include "editoricons.h"
#include "exam.h"
#include "itemcaption.h"
#include "messagebox.h"

namespace rizuzu {

TStrings MemoLines(const QPlainTextEdit* memo) {
  TStrings lines;
  const QString text = memo->toPlainText();
  if (text.isEmpty()) return lines;
  // Splitting "a\nb\n" gives "a", "b" and "". Only that one trailing empty part is dropped. A memo
  // holding just "\n" splits into two empty parts and so yields one empty line.
  QStringList parts = text.split(QLatin1Char('\n'));
  if (parts.size() > 1 && parts.back().isEmpty()) parts.removeLast();
  for (const QString& part : parts) lines.push_back(part.toStdString());
  return lines;
}

void SetMemoLines(QPlainTextEdit* memo, const TStrings& lines) {
  QStringList parts;
  for (const std::string& line : lines) parts << QString::fromStdString(line);
  // Lines {"a","b"} become "a\nb" and read back through MemoLines as the same two lines. A single
  // empty line, though, becomes an empty memo and reads back as no lines.
  memo->setPlainText(parts.join(QLatin1Char('\n')));
}

QPushButton* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QWidget* extra) {
  auto* row = new QHBoxLayout;
  if (extra) row->addWidget(extra);
  row->addStretch(1);
  auto* ok = new QPushButton(QCoreApplication::translate("EditorParts", "&OK"), dialog);
  ok->setObjectName(QStringLiteral("btnOK"));
  // Being the default button, OK is the one Enter presses.
  ok->setDefault(true);
  auto* cancel = new QPushButton(QCoreApplication::translate("EditorParts", "&Cancel"), dialog);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  row->addWidget(ok);
  row->addWidget(cancel);
  layout->addLayout(row);
  // OK and Cancel close the dialog only through accept and reject, so exec() answers Accepted or
  // Rejected accordingly.
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return ok;
}

QToolButton* CreateGlyphButton(QWidget* parent, const char* name, const QString& text, int glyph) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setText(text);
  button->setIcon(EditorIcon(glyph));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  return button;
}

void ShowError(QWidget* parent, const QString& text) {
  ShowMessageBox(text, QCoreApplication::translate("EditorParts", "Error"), mbOK | mbIconError,
                 parent);
}

QListWidgetItem* AddQuestionRow(QListWidget* list, TExam* exam, int questionID) {
  TQuestion* question = exam->Questions()->FindByID(questionID);
  auto* row = new QListWidgetItem(ItemCaption(question, ListCaptionLimit), list);
  // An id with no question still gets a row, captioned from the null question, but it gets no
  // icon.
  if (question) row->setIcon(EditorIcon(QuestionIconNumber(question)));
  // The row stores the id, not the question pointer. A row with no data reads back as 0 through
  // toInt.
  row->setData(Qt::UserRole, questionID);
  return row;
}

int RowQuestionID(const QListWidgetItem* row) { return row->data(Qt::UserRole).toInt(); }

}  // namespace rizuzu
