#pragma once
// The language of the interface: chosen once at start-up, before the first window,
// from the environment variable RIZUZU_LANGUAGE (for tests and for trying a language),
// else the program's stored choice, else the desktop's (LANGUAGE, LC_ALL, LC_MESSAGES,
// LANG). English, or a language we have no translation of, loads nothing: the
// program then shows its own texts and the desktop's formats, exactly as without
// translations.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace rizuzu {

// The variable that overrides every other choice.
inline constexpr char LanguageVariable[] = "RIZUZU_LANGUAGE";

// The languages with a translation, by their codes ("de", "es").
QStringList TranslatedLanguages();
// The pseudo-languages for checking windows: every text bracketed and longer
// ("x-pseudo"), the same mirrored right to left ("x-pseudo-rtl").
QStringList PseudoLanguages();

// One of our codes for a language name as the desktop or a user writes it
// ("de_AT.UTF-8@euro", "es-MX", "x-pseudo"): "en" for English, the C locale and any
// language without a translation; empty for an empty name.
QString NormalizeLanguage(const QString& name);

// The language the desktop asks for, as gettext reads it: the first variable of
// LC_ALL, LC_MESSAGES, LANG that is set names the locale; LANGUAGE, a list such as
// "fr:de", comes before it unless that locale is C or POSIX, and its first entry we
// know (a translation or English) wins. "en" when nothing is set.
QString DesktopLanguage(const QProcessEnvironment& environment);

// The language to use: RIZUZU_LANGUAGE when set, else the stored choice when it is
// not empty, else the desktop's. Always one of ours or "en".
QString ChooseLanguage(const QString& stored, const QProcessEnvironment& environment);

// Chooses the language and installs its translations on the application: ours (both
// programs, the plug-ins inside them and pxstool share one file per language) and
// Qt's own for its dialogs and buttons. The default locale follows the language for
// dates and numbers (the desktop's own when it speaks that language). Call right
// after making the application object. Answers the language chosen.
QString InstallTranslations(const QString& stored = {});

}  // namespace rizuzu
