#pragma once
// Settings of the programs under registry-style key paths such as
// "Software\Provex Software\Rizuzu\1.0\", kept where the desktop keeps settings
// (QSettings). After an optional "Software\", the key names the organisation, the
// application and then the group path: "1.0", "1.0\Templates", "1.0\{guid}".
// The per-user root is the user's config folder, the per-machine root /etc/xdg.

#include <QString>

namespace rizuzu {

enum class TRegRoot { CurrentUser, LocalMachine };

// The programs' own key.
inline constexpr char ProgramKey[] = "Software\\Provex Software\\Rizuzu\\1.0\\";

// Every routine opens the key and creates it when missing, also when it only reads;
// none of them raises.

// The text value; the default when it is missing or empty; the empty text (not the
// default) when the key cannot be opened or created or the value is not a text.
QString RegReadString(TRegRoot root, const QString& key, const QString& name,
                      const QString& defaultValue);
void RegWriteString(TRegRoot root, const QString& key, const QString& name, const QString& value);
// The integer value; 0 when it is missing, not a number, or anything fails.
int RegReadInteger(TRegRoot root, const QString& key, const QString& name);
void RegWriteInteger(TRegRoot root, const QString& key, const QString& name, int value);
void RegDeleteValue(TRegRoot root, const QString& key, const QString& name);

}  // namespace rizuzu
