/*
 * Table helpers shared by the control adapters: a case-insensitive lookup, the name, dispatch-id
 * and read-only queries built on it, param loading, and text conversions that report failure
 * through Fail.
 */
#include "pxsproperty.h"

#include <QCoreApplication>

namespace rizuzu {

const TPXSPropertyInfo* FindPXSProperty(std::span<const TPXSPropertyInfo> table,
                                        const QString& name) {
  // This is a linear scan in which the first match wins, so two rows differing only in case would
  // make the second unreachable.
  for (const TPXSPropertyInfo& info : table)
    if (name.compare(QLatin1String(info.Name), Qt::CaseInsensitive) == 0)
      return &info;
  return nullptr;
}

int PXSDispatchID(std::span<const TPXSPropertyInfo> table, const QString& name) {
  const TPXSPropertyInfo* info = FindPXSProperty(table, name);
  return info ? info->DispID : DISPID_UNKNOWN;
}

bool PXSIsReadOnly(std::span<const TPXSPropertyInfo> table, const QString& name) {
  const TPXSPropertyInfo* info = FindPXSProperty(table, name);
  // An unknown name reads as not read-only.
  return info && info->ReadOnly;
}

QStringList PXSPropertyNames(std::span<const TPXSPropertyInfo> table) {
  QStringList names;
  for (const TPXSPropertyInfo& info : table)
    names << QLatin1String(info.Name);
  return names;
}

bool LoadPXSParams(std::span<const TPXSPropertyInfo> table, const QMap<QString, QString>& params,
                   QStringList* errors, const TPXSSetter& set) {
  bool allTaken = true;
  // The outer loop runs over the table, so properties are applied in table order whatever the
  // order of params.
  for (const TPXSPropertyInfo& info : table) {
    if (info.ReadOnly)
      continue;
    const QString name = QLatin1String(info.Name);
    // QMap keys are case-sensitive, so every key is checked. If params holds both "Score" and
    // "score", both are applied in key order, "Score" first, and the later value wins.
    for (auto it = params.cbegin(); it != params.cend(); ++it) {
      if (it.key().compare(name, Qt::CaseInsensitive) != 0)
        continue;
      QString error;
      // The setter receives the table's spelling of the name, not the param's.
      if (!set(name, it.value(), &error)) {
        allTaken = false;
        if (errors)
          *errors << error;
      }
    }
  }
  return allTaken;
}

// error may be null, in which case only the false result reports the failure.
bool Fail(QString* error, const QString& message) {
  if (error)
    *error = message;
  return false;
}

bool UnknownProperty(const QString& name, QString* error) {
  return Fail(error, QCoreApplication::translate("PXSProperty", "Unknown property \"%1\".").arg(name));
}

bool CheckWritable(const TPXSPropertyInfo* info, const QString& name, QString* error) {
  if (!info)
    return UnknownProperty(name, error);
  if (info->ReadOnly)
    return Fail(error, QCoreApplication::translate("PXSProperty", "Property \"%1\" is read only.").arg(QLatin1String(info->Name)));
  return true;
}

bool TextToInteger(const QString& name, const QString& text, qint32& value, QString* error) {
  bool ok = false;
  // The text is trimmed and read in base 10: " 42 " gives 42, while "0x10" and numbers outside the
  // int range fail.
  const int converted = text.trimmed().toInt(&ok, 10);
  if (!ok)
    return Fail(error, QCoreApplication::translate("PXSProperty", "\"%1\" is not a valid integer value for property %2.")
                           .arg(text, name));
  // value is written only on success and is left untouched on failure.
  value = converted;
  return true;
}

bool TextToBoolean(const QString& name, const QString& text, bool& value, QString* error) {
  const QString trimmed = text.trimmed();
  // For example "TRUE" is true, " 0 " is false, "2" is true, and "yes" fails.
  if (trimmed.compare(u"true", Qt::CaseInsensitive) == 0) {
    value = true;
    return true;
  }
  if (trimmed.compare(u"false", Qt::CaseInsensitive) == 0) {
    value = false;
    return true;
  }
  // Truth values also come as numbers: -1 true, 0 false, and any other number true.
  bool ok = false;
  const int number = trimmed.toInt(&ok, 10);
  if (!ok)
    return Fail(error, QCoreApplication::translate("PXSProperty", "\"%1\" is not a valid boolean value for property %2.")
                           .arg(text, name));
  value = number != 0;
  return true;
}

QString BooleanToText(bool value) {
  // TextToBoolean compares without case, so it reads these capitalised texts back.
  return value ? QStringLiteral("True") : QStringLiteral("False");
}

}  // namespace rizuzu
