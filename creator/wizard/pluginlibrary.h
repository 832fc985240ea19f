#pragma once
// The plug-in libraries of the Import and Export Wizard: finding them, reading the
// actions they offer, and loading one for its page.

#include <QHash>
#include <QIcon>
#include <QLibrary>
#include <QList>
#include <QString>

#include "pluginfolder.h"
#include "rizuzu_plugin.h"

namespace rizuzu {

// One row of the action list.
struct TPluginAction {
  QString Caption;
  QIcon Icon;
  int Index = 0;
  QString Description;
  QString LibraryPath;
};

// A plug-in library with its six functions. Load fails, with the reason, for a file
// that does not load or lacks an export.
class TPluginLibrary {
public:
  explicit TPluginLibrary(const QString& path, bool keepLoaded);
  ~TPluginLibrary();
  TPluginLibrary(const TPluginLibrary&) = delete;
  TPluginLibrary& operator=(const TPluginLibrary&) = delete;

  bool Load(QString& reason);
  void Unload();
  bool IsLoaded() const { return FLoaded; }
  const QString& Path() const { return FPath; }

  // The plug-in's string (empty when missing) and icon, read from its own resources
  // while it is loaded.
  QString String(int id);
  QIcon Icon(int id) const;

  TGetExtCount GetExtCount = nullptr;
  TGetExtInfo GetExtInfo = nullptr;
  TCreatePageExt CreatePageExt = nullptr;
  TGetPageExt GetPageExt = nullptr;
  TExtStart ExtStart = nullptr;
  TDestroyPageExt DestroyPageExt = nullptr;

private:
  QString ResourceFolder() const;
  QString FPath;
  QLibrary FLibrary;
  bool FLoaded = false;
  bool FStringsRead = false;
  QHash<int, QString> FStrings;
};

// The actions of every plug-in in folder, sorted by caption. A file that is no plug-in
// is skipped with one line on stderr. Every library is unloaded again.
QList<TPluginAction> DiscoverActions(const QString& folder);

}  // namespace rizuzu
