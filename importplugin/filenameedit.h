#pragma once
// A file name box with a browse button: the user types a path or picks an existing file.

#include <QString>
#include <QWidget>

class QLineEdit;
class QToolButton;

namespace rizuzu::impex {

// The filter of the file dialogs: message 1004 filled with the description of the
// file type the system knows for extension (empty when it knows none) and the
// extension, in the dialog's own form "Description (*.ext);;All files (*.*)".
QString DialogFilter(const QString& extension);

class TFileNameEdit : public QWidget {
  Q_OBJECT
public:
  TFileNameEdit(const QString& extension, QWidget* parent = nullptr);
  QString FileName() const;
  void SetFileName(const QString& value);
  QLineEdit* Edit() const { return FEdit; }

signals:
  void FileNameChanged(const QString& fileName);

private:
  void Browse();
  QString FExtension;
  QLineEdit* FEdit;
  QToolButton* FButton;
};

}  // namespace rizuzu::impex
