#pragma once
// Page 0 of the plug-in: questions and answers from a text file.

#include "pxopage.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;

namespace rizuzu::impex {

class TFileNameEdit;

class TPXOImportText : public TPXOPage {
  Q_OBJECT
public:
  TPXOImportText(QWidget* parent, TExam* exam, TExtCallback callback, void* callbackData);
  void Start() override;

  // The option bits of the ticked boxes.
  int Options() const;
  // The ID of the chosen category, -1 for none.
  int CategoryID() const;

private:
  void FileNameChanged(const QString& fileName);

  QLabel* lbl = nullptr;
  TFileNameEdit* feFileName = nullptr;
  QGroupBox* gbOptions = nullptr;
  QComboBox* cbCategories = nullptr;
  QListWidget* lvOptions = nullptr;
};

}  // namespace rizuzu::impex
