#pragma once
// The score bar's property page: shows the control's properties when it opens and
// writes all of them back when applied.

#include "pxscontrols_global.h"

#include <QDialog>
#include <QStringList>

class QComboBox;
class QDialogButtonBox;
class QFontComboBox;
class QLineEdit;

namespace rizuzu {

class TColorBox;
class TPXSScoreResult;
class TUpDownEdit;

class PXSCONTROLS_EXPORT TTPXSScoreResultPage : public QDialog {
  Q_OBJECT

public:
  explicit TTPXSScoreResultPage(TPXSScoreResult& target, QWidget* parent = nullptr);

  // Fills the fields from the control.
  void UpdatePropertyPage();
  // Writes every field to the control as text. A field the control rejects keeps its
  // property unchanged and is listed in *errors; the others are written all the same.
  bool UpdateObject(QStringList* errors = nullptr);

  QLineEdit* ebPassingScoreStr;
  QLineEdit* ebScoreStr;
  TUpDownEdit* udScoreMax;
  QLineEdit* ebPassingScore;
  QLineEdit* ebScore;
  TColorBox* cbPassingScoreColor;
  TColorBox* cbPassColor;
  TColorBox* cbFailColor;
  TColorBox* cbCanvasColor;
  QFontComboBox* cbFontName;
  QComboBox* cbFontSize;
  QDialogButtonBox* btnBox;

private:
  bool Apply();

  TPXSScoreResult& FTarget;
};

}  // namespace rizuzu
