#pragma once
// A colour list for the property pages: the sixteen standard colours, any other value the
// control holds, and "Custom..." for a colour of one's own.

#include "pxscontrols_global.h"
#include "scoreresultcmp.h"

#include <QComboBox>

namespace rizuzu {

class PXSCONTROLS_EXPORT TColorBox : public QComboBox {
  Q_OBJECT

public:
  explicit TColorBox(QWidget* parent = nullptr);

  TColor Color() const;
  // Selects the value; one that is not in the list is added, kept exactly as given.
  void SetColor(TColor value);

private:
  int AddColor(TColor value, const QString& name);
  void ChooseCustom(int index);

  int FLastIndex = 0;
};

}  // namespace rizuzu
