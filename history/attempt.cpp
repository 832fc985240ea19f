#include "attempt.h"

namespace rizuzu {

QString TestKindName(TTestKind kind) {
  switch (kind) {
    case TTestKind::Adaptive: return QStringLiteral("adaptive");
    case TTestKind::Custom: return QStringLiteral("custom");
    case TTestKind::Simple: break;
  }
  return QStringLiteral("simple");
}

TTestKind TestKindFromName(const QString& name) {
  if (name == QLatin1String("adaptive")) return TTestKind::Adaptive;
  if (name == QLatin1String("custom")) return TTestKind::Custom;
  return TTestKind::Simple;
}

}  // namespace rizuzu
