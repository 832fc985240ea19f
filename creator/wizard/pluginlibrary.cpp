#include "pluginlibrary.h"

#include <cstdio>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>

namespace rizuzu {

namespace {

// More actions than this from one library is a broken count, not a menu.
constexpr int kMaxActions = 256;
// A caption is read into a buffer of this many characters.
constexpr int kMaxCaption = 255;

void Skip(const QString& path, const QString& reason) {
  std::fprintf(stderr, "pxcreator: plug-in %s skipped: %s\n", qUtf8Printable(path),
               qUtf8Printable(reason));
}

}  // namespace

TPluginLibrary::TPluginLibrary(const QString& path, bool keepLoaded)
    : FPath(path), FLibrary(path) {
  // Items a page adds to the schema have their code in the library: once a page has
  // been made, the library must stay in memory for the rest of the run.
  if (keepLoaded) FLibrary.setLoadHints(QLibrary::PreventUnloadHint);
}

TPluginLibrary::~TPluginLibrary() { Unload(); }

bool TPluginLibrary::Load(QString& reason) {
  if (!FLibrary.load()) {
    reason = FLibrary.errorString();
    return false;
  }
  FLoaded = true;
  auto resolve = [this, &reason](const char* name, auto& function) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(FLibrary.resolve(name));
    if (!function && reason.isEmpty())
      reason = QCoreApplication::translate("TPluginLibrary", "no export %1")
                   .arg(QString::fromLatin1(name));
  };
  reason.clear();
  resolve(RIZUZU_PLUGIN_GETEXTCOUNT, GetExtCount);
  resolve(RIZUZU_PLUGIN_GETEXTINFO, GetExtInfo);
  resolve(RIZUZU_PLUGIN_CREATEPAGEEXT, CreatePageExt);
  resolve(RIZUZU_PLUGIN_GETPAGEEXT, GetPageExt);
  resolve(RIZUZU_PLUGIN_EXTSTART, ExtStart);
  resolve(RIZUZU_PLUGIN_DESTROYPAGEEXT, DestroyPageExt);
  if (!reason.isEmpty()) {
    Unload();
    return false;
  }
  return true;
}

void TPluginLibrary::Unload() {
  if (!FLoaded) return;
  FLoaded = false;
  GetExtCount = nullptr;
  GetExtInfo = nullptr;
  CreatePageExt = nullptr;
  GetPageExt = nullptr;
  ExtStart = nullptr;
  DestroyPageExt = nullptr;
  FLibrary.unload();
}

QString TPluginLibrary::ResourceFolder() const {
  QString name = QFileInfo(FPath).fileName();
  if (name.startsWith(QLatin1String("lib"))) name.remove(0, 3);
  if (name.endsWith(QLatin1String(".so"))) name.chop(3);
  return QStringLiteral(":/plugins/") + name + QLatin1Char('/');
}

QString TPluginLibrary::String(int id) {
  if (!FStringsRead) {
    FStringsRead = true;
    QFile file(ResourceFolder() + QStringLiteral("strings.txt"));
    if (file.open(QIODevice::ReadOnly)) {
      const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
      for (QString line : lines) {
        if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
        const int tab = line.indexOf(QLatin1Char('\t'));
        bool ok = false;
        const int number = line.left(tab).toInt(&ok);
        if (tab > 0 && ok) FStrings.insert(number, line.mid(tab + 1));
      }
    }
  }
  // The plug-in's translations are in the program's translator, under the plug-in's
  // name (its resource folder) as context, the English entry as source.
  const QString text = FStrings.value(id);
  if (text.isEmpty()) return text;
  const QString context = ResourceFolder().section(QLatin1Char('/'), -2, -2);
  return QCoreApplication::translate(context.toUtf8().constData(), text.toUtf8().constData());
}

QIcon TPluginLibrary::Icon(int id) const {
  // A pixmap now, not a lazily loaded icon: the resource goes with the library.
  const QPixmap pixmap(ResourceFolder() + QString::number(id) + QStringLiteral(".png"));
  return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

QList<TPluginAction> DiscoverActions(const QString& folder) {
  QList<TPluginAction> actions;
  const QDir dir(folder);
  for (const QFileInfo& file :
       dir.entryInfoList({QStringLiteral("*.so")}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
    const QString path = file.absoluteFilePath();
    TPluginLibrary library(path, false);
    QString reason;
    if (!library.Load(reason)) {
      Skip(path, reason);
      continue;
    }
    int count = library.GetExtCount();
    if (count > kMaxActions) {
      Skip(path, QStringLiteral("it offers %1 actions").arg(count));
      continue;
    }
    for (int index = 0; index < count; ++index) {
      TExtInfo info{0, 0, 0};
      library.GetExtInfo(&info, index);
      TPluginAction action;
      action.Icon = library.Icon(info.IconID);
      action.Caption = library.String(info.NameID).left(kMaxCaption);
      if (action.Caption.isEmpty()) continue;
      action.Index = index;
      action.Description = library.String(info.DescriptionID);
      action.LibraryPath = path;
      actions.append(action);
    }
  }
  std::stable_sort(actions.begin(), actions.end(), [](const TPluginAction& a, const TPluginAction& b) {
    return QString::localeAwareCompare(a.Caption, b.Caption) < 0;
  });
  return actions;
}

}  // namespace rizuzu
