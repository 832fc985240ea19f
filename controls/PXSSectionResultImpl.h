#pragma once
// The section bar as the score page knows it: properties by name, values as text.

#include "pxscontrols_global.h"

#include <QMap>
#include <QString>
#include <QStringList>

namespace rizuzu {

class TSectionResult;

class PXSCONTROLS_EXPORT TPXSSectionResult {
public:
  // Works on a control owned by the caller.
  explicit TPXSSectionResult(TSectionResult& control);

  TSectionResult& Control() const { return FControl; }

  // Every property, in the order of its dispatch identifiers.
  static QStringList PropertyNames();
  // DISPID_UNKNOWN (-1) for a name the control does not have; names ignore case.
  static int DispatchID(const QString& name);
  static bool IsReadOnly(const QString& name);

  // Each returns false and sets *error (when given) for an unknown name, a read-only
  // property or a text that does not convert to the property's type; nothing changes then.
  bool GetPropertyText(const QString& name, QString& value, QString* error = nullptr) const;
  bool SetPropertyText(const QString& name, const QString& value, QString* error = nullptr);

  // Sets every writable property that params names, in the control's own property
  // order, as a page's param elements do, then lets the control paint once. Names the
  // control does not have are ignored; values that do not convert are listed in *errors
  // and leave their property unchanged. Returns whether every value converted.
  bool LoadFromParams(const QMap<QString, QString>& params, QStringList* errors = nullptr);

private:
  TSectionResult& FControl;
};

}  // namespace rizuzu
