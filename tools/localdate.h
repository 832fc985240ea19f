#pragma once
// The date and time of a table row as the user's locale writes them. Where no language
// is set (the C locale of scripts and services) the rows keep the sortable form
// 2026-03-01 09:02 they always had.

#include <QDateTime>
#include <QLocale>
#include <string>

namespace pxstool {

inline std::string LocalDateTime(const QDateTime& when) {
  const QDateTime local = when.toLocalTime();
  const QLocale locale;
  const QString text = locale.language() == QLocale::C
                           ? local.toString(QStringLiteral("yyyy-MM-dd HH:mm"))
                           : locale.toString(local, QLocale::ShortFormat);
  return text.toUtf8().toStdString();
}

}  // namespace pxstool
