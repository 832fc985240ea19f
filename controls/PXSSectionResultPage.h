#pragma once
// The section bar's property page: shows the control's properties when it opens and
// writes all of them back when applied.

#include "pxscontrols_global.h"

#include <QDialog>
#include <QStringList>

class QDialogButtonBox;

namespace rizuzu {

class TColorBox;
class TPXSSectionResult;
class TUpDownEdit;

class PXSCONTROLS_EXPORT TTPXSSectionResultPage : public QDialog {
  Q_OBJECT

public:
  explicit TTPXSSectionResultPage(TPXSSectionResult& target, QWidget* parent = nullptr);

  void UpdatePropertyPage();
  bool UpdateObject(QStringList* errors = nullptr);

  TUpDownEdit* udScoreMax;
  TUpDownEdit* udPassingScore;
  TUpDownEdit* udScore;
  TColorBox* cbPassColor;
  TColorBox* cbFailColor;
  TColorBox* cbCanvasColor;
  QDialogButtonBox* btnBox;

private:
  bool Apply();

  TPXSSectionResult& FTarget;
};

}  // namespace rizuzu
