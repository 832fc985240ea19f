#pragma once
// Who takes the test, asked before each test when results go to the class's server:
// the candidate's name (remembered as the student name) and candidate ID.

#include <QDialog>

class QDialogButtonBox;
class QLineEdit;

namespace rizuzu {

class TFCandidate : public QDialog {
  Q_OBJECT
public:
  explicit TFCandidate(QWidget* parent = nullptr);

  void SetValues(const QString& name, const QString& candidateID);
  // Without blanks at either end.
  QString Name() const;
  QString CandidateID() const;

  // The longest name or ID taken; the results server keeps no more.
  static constexpr int MaxLength = 200;

private:
  void UpdateOK();

  QLineEdit* ebName = nullptr;
  QLineEdit* ebCandidateID = nullptr;
  QDialogButtonBox* FButtons = nullptr;
};

}  // namespace rizuzu
