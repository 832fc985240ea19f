#pragma once
// Where the authoring program finds its import and export plug-ins: the folder
// "plugins" beside the program in a build tree, lib/<triplet>/rizuzu/plugins beside its
// bin folder once installed under any prefix.

#include <QString>

namespace rizuzu {

// The plug-in folder of the running program.
QString PluginFolder();

// The plug-in folder of a program in programFolder: "plugins" inside it when that
// folder exists, else ../lib/<triplet>/rizuzu/plugins (which need not exist).
QString PluginFolderOf(const QString& programFolder);

}  // namespace rizuzu
