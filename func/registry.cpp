#include "registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace rizuzu {

namespace {

// A registry key exists without values; a settings file is the nearest thing, so
// opening a key makes sure its store exists. False when it cannot be created.
bool EnsureStore(const QString& fileName) {
  QFileInfo info(fileName);
  if (info.exists()) return true;
  if (!QDir().mkpath(info.absolutePath())) return false;
  QFile file(fileName);
  return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

std::unique_ptr<QSettings> OpenKey(TRegRoot root, const QString& key, const QString& name) {
  // An empty name would address the whole group in QSettings (remove("") wipes it).
  if (name.isEmpty()) return nullptr;
  QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.front().compare(QLatin1String("Software"), Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  if (parts.size() < 2) return nullptr;
  const auto scope = root == TRegRoot::LocalMachine ? QSettings::SystemScope : QSettings::UserScope;
  auto settings = std::make_unique<QSettings>(scope, parts.at(0), parts.at(1));
  // Per-user values never come from the machine's file: the two roots stay apart.
  settings->setFallbacksEnabled(false);
  if (!EnsureStore(settings->fileName()) || settings->status() != QSettings::NoError)
    return nullptr;
  parts.remove(0, 2);
  if (!parts.isEmpty()) settings->beginGroup(parts.join(QLatin1Char('/')));
  return settings;
}

// The settings file keeps no types, so numbers read back as text; lists and other
// structured values (hand-edited files) are the "other type".
bool IsText(const QVariant& value) {
  switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
      return true;
    default:
      return false;
  }
}

}  // namespace

QString RegReadString(TRegRoot root, const QString& key, const QString& name,
                      const QString& defaultValue) {
  auto settings = OpenKey(root, key, name);
  if (!settings) return {};
  const QVariant value = settings->value(name);
  if (!value.isValid()) return defaultValue;
  if (!IsText(value)) return {};
  const QString text = value.toString();
  return text.isEmpty() ? defaultValue : text;
}

void RegWriteString(TRegRoot root, const QString& key, const QString& name, const QString& value) {
  if (auto settings = OpenKey(root, key, name)) {
    settings->setValue(name, value);
    settings->sync();
  }
}

int RegReadInteger(TRegRoot root, const QString& key, const QString& name) {
  auto settings = OpenKey(root, key, name);
  if (!settings) return 0;
  bool ok = false;
  const int value = settings->value(name).toInt(&ok);
  return ok ? value : 0;
}

void RegWriteInteger(TRegRoot root, const QString& key, const QString& name, int value) {
  if (auto settings = OpenKey(root, key, name)) {
    settings->setValue(name, value);
    settings->sync();
  }
}

void RegDeleteValue(TRegRoot root, const QString& key, const QString& name) {
  if (auto settings = OpenKey(root, key, name)) {
    // remove() on a name that is also a subkey would delete the subkey: only values go.
    if (settings->childKeys().contains(name)) settings->remove(name);
    settings->sync();
  }
}

}  // namespace rizuzu
