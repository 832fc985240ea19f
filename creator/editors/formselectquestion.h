#pragma once
// The question picker of the test and help item editors: a category box and the
// questions it lets through, one or several of which the author picks.

#include <vector>

#include "formex.h"

class QComboBox;
class QListWidget;
class QPushButton;

namespace rizuzu {

class TExam;
class TQuestion;

class TFSelectQuestion : public TFormEx {
  Q_OBJECT
public:
  TFSelectQuestion(QWidget* parent, TExam* exam, bool multiSelect);

  // The selected questions in the list's row order.
  std::vector<TQuestion*> SelectedQuestions() const;

private:
  void ApplyFilter();
  void UpdateButtons();

  TExam* FExam;
  QComboBox* cbCategory = nullptr;
  QListWidget* lvQuestions = nullptr;
  QPushButton* btnOK = nullptr;
};

}  // namespace rizuzu
