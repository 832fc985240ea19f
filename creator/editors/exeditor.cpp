/*
 * Finds an outside plain-text editor and runs it on a memo. A name in the "editor" setting wins:
 * it is resolved on the search path, and desktop entries are searched for its icon. Without that
 * setting, xdg-mime or the mimeapps.list files give the text/plain default, whose desktop entry
 * supplies the program and icon. ExternalEditor keeps the first result in a function-local static
 * that SetExternalEditor overwrites. EditWithExternalEditor passes the memo text through a
 * temporary file while the program runs.
 */
#include "exeditor.h"

#include <optional>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextStream>
#include <QToolButton>

#include "func.h"
#include "registry.h"
#include "tempfile.h"

namespace rizuzu {

namespace {

// These are the only two keys of the [Desktop Entry] group the lookup uses.
struct TDesktopEntry {
  QString Program;
  QString Icon;
};

// The first word of an Exec line, quotes and backslash escapes taken off; the field
// codes and further arguments do not matter, the file is our one argument.
QString ExecProgram(const QString& exec) {
  QString word;
  bool quoted = false;
  for (int i = 0; i < exec.size(); ++i) {
    const QChar c = exec.at(i);
    // A quote only toggles quoting and is itself dropped, so "\"my editor\" %f" gives my editor.
    if (c == QLatin1Char('"')) {
      quoted = !quoted;
    } else if (c == QLatin1Char('\\') && quoted && i + 1 < exec.size()) {
      // Backslash escapes count only inside quotes. Outside quotes a backslash is kept as an
      // ordinary character by the last branch.
      word += exec.at(++i);
    } else if (c.isSpace() && !quoted) {
      // Leading spaces are skipped. The first unquoted space after a character ends the word, so
      // "gedit %U" gives gedit.
      if (!word.isEmpty()) break;
    } else {
      word += c;
    }
  }
  return word;
}

std::optional<TDesktopEntry> ReadDesktopEntry(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  bool inEntry = false;
  TDesktopEntry entry;
  while (!in.atEnd()) {
    const QString line = in.readLine().trimmed();
    if (line.startsWith(QLatin1Char('['))) {
      // Any other group header switches inEntry off, so an Exec in a group such as [Desktop Action
      // new] is ignored.
      inEntry = line == QLatin1String("[Desktop Entry]");
      continue;
    }
    if (!inEntry) continue;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) continue;
    const QString key = line.left(eq).trimmed();
    const QString value = line.mid(eq + 1).trimmed();
    // A later Exec or Icon line in the group replaces an earlier one.
    if (key == QLatin1String("Exec")) entry.Program = ExecProgram(value);
    if (key == QLatin1String("Icon")) entry.Icon = value;
  }
  // An entry without a usable Exec counts as unreadable, so every entry returned has a program.
  if (entry.Program.isEmpty()) return std::nullopt;
  return entry;
}

// The full path of an executable named without a folder, when the search path has one.
QString ResolveProgram(const QString& program) {
  // A name containing a slash is taken as it stands, relative paths included. A name not found on
  // the search path is kept unchanged.
  if (program.contains(QLatin1Char('/'))) return program;
  const QString found = QStandardPaths::findExecutable(program);
  return found.isEmpty() ? program : found;
}

QIcon LoadIcon(const QString& name) {
  if (name.isEmpty()) return {};
  // An absolute icon path is loaded only if that file exists. Any other name is looked up in the
  // current icon theme.
  if (QFileInfo(name).isAbsolute()) return QFileInfo::exists(name) ? QIcon(name) : QIcon();
  return QIcon::fromTheme(name);
}

QString DefaultFromXdgMime() {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("query"), QStringLiteral("default"),
                       QStringLiteral("text/plain")});
  // The query gets five seconds. A tool that is still running then is killed, and the caller falls
  // back to the mimeapps.list files.
  if (!process.waitForFinished(5000)) {
    process.kill();
    process.waitForFinished();
    return {};
  }
  // The output is a desktop file id, trimmed of its line break. An empty answer also sends the
  // caller to the fallback.
  return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

// The desktop's choice read the way xdg-mime reads it when xdg-mime is not there: the
// "Default Applications" of every mimeapps.list, the user's before the system's.
QString DefaultFromMimeAppsLists() {
  QStringList files;
  // The generic config locations come first, so the user's mimeapps.list is read before the system
  // ones.
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
    files << dir + QStringLiteral("/mimeapps.list");
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
    files << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/defaults.list");
  for (const QString& path : files) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) continue;
    QTextStream in(&file);
    bool inDefaults = false;
    while (!in.atEnd()) {
      const QString line = in.readLine().trimmed();
      if (line.startsWith(QLatin1Char('['))) {
        inDefaults = line == QLatin1String("[Default Applications]");
        continue;
      }
      if (!inDefaults || !line.startsWith(QLatin1String("text/plain="))) continue;
      // 11 is the length of "text/plain=". The value may list several ids separated by semicolons.
      // The first id with an installed desktop file is returned at once, ending the search over
      // all files.
      for (const QString& id : line.mid(11).split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id).isEmpty()) return id;
    }
  }
  return {};
}

// A desktop entry that starts program, for its icon.
std::optional<TDesktopEntry> EntryForProgram(const QString& program) {
  // Matching also on the file name lets a setting of /usr/bin/gedit find an entry whose Exec says
  // just gedit.
  const QString name = QFileInfo(program).fileName();
  for (const QString& dir : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
    QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
      auto entry = ReadDesktopEntry(it.next());
      if (!entry) continue;
      // The first match found in any applications folder, searched with subfolders, is taken.
      if (entry->Program == program || QFileInfo(entry->Program).fileName() == name) return entry;
    }
  }
  return std::nullopt;
}

// It stays empty until ExternalEditor or SetExternalEditor fills it.
std::optional<TExternalEditor>& Kept() {
  static std::optional<TExternalEditor> kept;
  return kept;
}

}  // namespace

TExternalEditor FindExternalEditor() {
  TExternalEditor editor;
  const QString named = RegReadString(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey),
                                      QStringLiteral("editor"), QString())
                            .trimmed();
  // A configured name is used even when neither a desktop entry nor an icon turns up. In that case
  // Available stays false and no button is offered.
  if (!named.isEmpty()) {
    editor.Program = ResolveProgram(named);
    if (auto entry = EntryForProgram(editor.Program)) editor.Icon = LoadIcon(entry->Icon);
    // When there is no entry icon, the theme is asked for an icon named after the program file,
    // e.g. gedit for /usr/bin/gedit.
    if (editor.Icon.isNull()) editor.Icon = QIcon::fromTheme(QFileInfo(editor.Program).fileName());
    return editor;
  }
  QString id = DefaultFromXdgMime();
  if (id.isEmpty()) id = DefaultFromMimeAppsLists();
  // With no default application, Program stays empty and no button is offered.
  if (id.isEmpty()) return editor;
  const QString path = QStandardPaths::locate(QStandardPaths::ApplicationsLocation, id);
  if (path.isEmpty()) return editor;
  // A desktop file that cannot be read, or that has no Exec program, also leaves the editor empty.
  if (auto entry = ReadDesktopEntry(path)) {
    editor.Program = ResolveProgram(entry->Program);
    editor.Icon = LoadIcon(entry->Icon);
  }
  return editor;
}

const TExternalEditor& ExternalEditor() {
  // Only the first call looks the editor up. Later changes to the setting or the desktop defaults
  // are seen only after SetExternalEditor.
  if (!Kept()) Kept() = FindExternalEditor();
  return *Kept();
}

void SetExternalEditor(const TExternalEditor& editor) { Kept() = editor; }

QToolButton* CreateExEditorButton(QWidget* parent) {
  auto* button = new QToolButton(parent);
  button->setObjectName(QStringLiteral("sbExEditor"));
  button->setToolTip(QCoreApplication::translate("ExternalEditor", "Edit in an outside editor"));
  button->setIconSize(QSize(16, 16));
  const TExternalEditor& editor = ExternalEditor();
  button->setIcon(editor.Icon);
  // The kept editor is read here, so SetExternalEditor affects only buttons created after it.
  button->setEnabled(editor.Available());
  button->setVisible(editor.Available());
  return button;
}

bool EditWithExternalEditor(const QString& program, QPlainTextEdit* memo) {
  if (program.isEmpty()) return false;
  QString fileName;
  try {
    // A temporary name that cannot be made is treated like a program that cannot run, and the memo
    // keeps its text.
    fileName = QString::fromStdString(TempFileName("txt"));
  } catch (const std::exception&) {
    return false;
  }
  bool ran = false;
  {
    // The writing QFile lives only in this scope, so the file is closed before the program runs
    // and before it is reopened for reading.
    QFile file(fileName);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      // The memo text goes out as UTF-8, exactly as shown. The program starts only when write
      // reported no error.
      const bool written = file.write(memo->toPlainText().toUtf8()) >= 0;
      file.close();
      // Only when RunAndWait reports success is the file read back.
      if (written) ran = RunAndWait({program.toStdString(), fileName.toStdString()});
    }
  }
  if (ran) {
    QFile file(fileName);
    if (file.open(QIODevice::ReadOnly)) {
      QString text = QString::fromUtf8(file.readAll());
      // Windows line ends written by the editor become plain breaks, so the memo gains no carriage
      // returns.
      text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
      memo->setPlainText(text);
    }
  }
  // The file is removed whether or not the program ran or the file could be read back.
  QFile::remove(fileName);
  return ran;
}

}  // namespace rizuzu
