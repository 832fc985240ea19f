#pragma once
// What the two page-side control classes share: their property tables and the
// conversion of the page's texts into property values.

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include <span>

namespace rizuzu {

// The dispatch identifier of a name the control does not have.
inline constexpr int DISPID_UNKNOWN = -1;

enum class TPXSKind { Integer, String, Boolean };

struct TPXSPropertyInfo {
  const char* Name;
  int DispID;
  TPXSKind Kind;
  bool ReadOnly;
};

// Finds a property by name, ignoring case as the page's param names do; nullptr when the
// control has none of that name.
const TPXSPropertyInfo* FindPXSProperty(std::span<const TPXSPropertyInfo> table,
                                        const QString& name);

QStringList PXSPropertyNames(std::span<const TPXSPropertyInfo> table);
// The dispatch identifier of name, or DISPID_UNKNOWN.
int PXSDispatchID(std::span<const TPXSPropertyInfo> table, const QString& name);
bool PXSIsReadOnly(std::span<const TPXSPropertyInfo> table, const QString& name);

using TPXSSetter = std::function<bool(const QString& name, const QString& value, QString* error)>;
// Hands every writable property that params names (ignoring case) to set, in the
// table's order, as a page's param elements are read; other names are ignored. Collects
// the errors; returns whether every value was taken.
bool LoadPXSParams(std::span<const TPXSPropertyInfo> table, const QMap<QString, QString>& params,
                   QStringList* errors, const TPXSSetter& set);

// Each sets *error (when given) and returns false on failure.
bool UnknownProperty(const QString& name, QString* error);
bool CheckWritable(const TPXSPropertyInfo* info, const QString& name, QString* error);
bool TextToInteger(const QString& name, const QString& text, qint32& value, QString* error);
bool TextToBoolean(const QString& name, const QString& text, bool& value, QString* error);
QString BooleanToText(bool value);
bool Fail(QString* error, const QString& message);

}  // namespace rizuzu
