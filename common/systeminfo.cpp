/*
 * Reads facts about the running system: the OS product name and kernel version, the Qt WebEngine
 * and Chromium versions, and the total physical memory. The three functions share no state and can
 * be called in any order. Each gives an empty text or 0 instead of failing when the system cannot
 * tell.
 */
#include "systeminfo.h"

#include <QCoreApplication>
#include <QSysInfo>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>

#include <unistd.h>

namespace rizuzu {

QString OSVersionText() {
  // "unknown" is what QSysInfo answers when it could not tell; we leave those parts out.
  QString product = QSysInfo::prettyProductName();
  if (product.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) product.clear();
  QString kernel = QSysInfo::kernelVersion();
  if (kernel.compare(QLatin1String("unknown"), Qt::CaseInsensitive) == 0) kernel.clear();
  if (kernel.isEmpty()) return product;
  // For example, an unknown product with kernel 6.1.0 gives just "kernel 6.1.0", translated under
  // the context "SystemInfo".
  const QString kernelText = QCoreApplication::translate("SystemInfo", "kernel %1").arg(kernel);
  return product.isEmpty() ? kernelText : product + QStringLiteral(", ") + kernelText;
}

QString WebEngineVersionText() {
  const QString engine = QString::fromLatin1(qWebEngineVersion());
  const QString chromium = QString::fromLatin1(qWebEngineChromiumVersion());
  if (chromium.isEmpty()) return engine;
  return QStringLiteral("%1 (Chromium %2)").arg(engine, chromium);
}

std::uint64_t PhysicalMemory() {
  const long pages = ::sysconf(_SC_PHYS_PAGES);
  const long pageSize = ::sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || pageSize <= 0) return 0;
  // The product is taken in unsigned 64 bits, so 4,194,304 pages of 4096 bytes give
  // 17,179,869,184.
  return static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(pageSize);
}

}  // namespace rizuzu
