#pragma once
// The candidate's notes on one question of the running test.

#include <QDialog>

#include "exam.h"

class QPlainTextEdit;

namespace rizuzu {

class TFAddNotes : public QDialog {
  Q_OBJECT
public:
  explicit TFAddNotes(QWidget* parent = nullptr);

  // exec() answers Accepted for OK, Rejected for Cancel.

  // The lines of the memo mText (UTF-8 texts, one per line).
  TStrings Notes() const;
  void SetNotes(const TStrings& value);

private:
  QPlainTextEdit* mText = nullptr;
};

}  // namespace rizuzu
