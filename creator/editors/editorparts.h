#pragma once
// Pieces every item editor is built from: memo lines in the model's form, the OK and
// Cancel row, glyph buttons, the error box and question rows.

#include <string>
#include <vector>

#include <QString>

class QBoxLayout;
class QDialog;
class QListWidget;
class QListWidgetItem;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace rizuzu {

class TExam;
using TStrings = std::vector<std::string>;

// The memo's lines: none for an empty memo, and a final line break ends the last line
// instead of starting an empty one (what a memo shows, not a line more).
TStrings MemoLines(const QPlainTextEdit* memo);
void SetMemoLines(QPlainTextEdit* memo, const TStrings& lines);

// Adds a row to layout with extra (may be null) on the left and "OK" (btnOK, the
// default button, accepts) and "Cancel" (btnCancel, rejects) on the right.
QPushButton* AddDialogButtons(QDialog* dialog, QBoxLayout* layout, QWidget* extra = nullptr);

// A text button with one of the editors' glyphs.
QToolButton* CreateGlyphButton(QWidget* parent, const char* name, const QString& text, int glyph);

// The editors' error box: caption "Error", error icon, OK.
void ShowError(QWidget* parent, const QString& text);

// Appends a row for question id: its caption cut to the list's room and its icon; a
// question that does not exist shows "-1. ". The row keeps the id under Qt::UserRole.
QListWidgetItem* AddQuestionRow(QListWidget* list, TExam* exam, int questionID);
int RowQuestionID(const QListWidgetItem* row);

}  // namespace rizuzu
