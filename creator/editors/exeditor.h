#pragma once
// The outside text editor that the question, answer and help item editors hand a memo
// to: the program named by the "editor" setting, or the desktop's default application
// for plain text, and its icon for the button that starts it.

#include <QIcon>
#include <QString>

class QPlainTextEdit;
class QToolButton;
class QWidget;

namespace rizuzu {

struct TExternalEditor {
  // Full path when the program was found, else the name as given; empty for none.
  QString Program;
  // The program's icon from its desktop entry or the icon theme; null when it has none.
  QIcon Icon;
  // The button is offered only for a program with an icon.
  bool Available() const { return !Program.isEmpty() && !Icon.isNull(); }
};

// Looks the editor up now: the "editor" setting of the program's key, else the default
// application for text/plain (xdg-mime, or the mimeapps.list files when xdg-mime is
// not installed), with the Exec program and Icon of its desktop entry.
TExternalEditor FindExternalEditor();
// The editor looked up on first use, kept for the rest of the run.
const TExternalEditor& ExternalEditor();
// Replaces the kept editor (a host that looks it up at start-up; tests).
void SetExternalEditor(const TExternalEditor& editor);

// The button sbExEditor, showing the kept editor's icon; hidden and disabled when
// there is no usable editor.
QToolButton* CreateExEditorButton(QWidget* parent);

// Writes the memo's lines to a new temporary ".txt" file, runs program with that file
// as its one argument (no shell) and waits for it, then reads the lines back into the
// memo; the file is deleted in every case. False, with the memo as it was, when the
// program could not be run; a file that cannot be read back is ignored.
bool EditWithExternalEditor(const QString& program, QPlainTextEdit* memo);

}  // namespace rizuzu
