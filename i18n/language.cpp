/*
 * Turns language names from the environment or a stored choice into one of the program's codes,
 * picks the language at start-up, and installs the matching translators and default locale. Every
 * name passes through Simplified, which lowercases it and cuts off the encoding and modifier.
 * NormalizeLanguage maps the result to a pseudo-language, a translated language or "en".
 * DesktopLanguage and ChooseLanguage layer the environment's order of precedence on top of that.
 * InstallTranslations acts on the chosen code and needs the application object to exist already.
 */
#include "language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace rizuzu {

namespace {

// "de_AT.UTF-8@euro" -> "de_at"; "es-MX" -> "es_mx".
QString Simplified(QString name) {
  name = name.trimmed().toLower();
  // Cuts at whichever of '.' or '@' comes first, so a modifier without an encoding ("es_es@euro")
  // is removed too.
  const qsizetype cut = name.indexOf(QRegularExpression(QStringLiteral("[.@]")));
  if (cut >= 0) name.truncate(cut);
  return name.replace(QLatin1Char('-'), QLatin1Char('_'));
}

bool IsCLocale(const QString& name) {
  const QString simple = Simplified(name);
  // "C.UTF-8" counts as C because the encoding is cut off first.
  return simple == QLatin1String("c") || simple == QLatin1String("posix");
}

}  // namespace

QStringList TranslatedLanguages() { return {QStringLiteral("de"), QStringLiteral("es")}; }

QStringList PseudoLanguages() {
  return {QStringLiteral("x-pseudo"), QStringLiteral("x-pseudo-rtl")};
}

QString NormalizeLanguage(const QString& name) {
  // A blank name stays empty so callers can tell "not set" from English; ChooseLanguage relies on
  // this to fall through to the next source.
  if (name.trimmed().isEmpty()) return {};
  const QString simple = Simplified(name);
  // Both sides are simplified, so "X-Pseudo-RTL" matches and the canonical hyphenated spelling is
  // returned.
  for (const QString& pseudo : PseudoLanguages())
    if (simple == Simplified(pseudo)) return pseudo;
  // Only the part before the first underscore counts: "de_at" gives "de". "c", "posix" and "fr"
  // have no translation and end as "en".
  const QString language = simple.section(QLatin1Char('_'), 0, 0);
  return TranslatedLanguages().contains(language) ? language : QStringLiteral("en");
}

QString DesktopLanguage(const QProcessEnvironment& environment) {
  QString locale;
  // The first non-empty variable wins, in gettext's order: LC_ALL=de_AT with LC_MESSAGES=es_ES
  // gives de_AT.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = environment.value(QString::fromLatin1(name));
    if (!locale.isEmpty()) break;
  }
  // gettext passes LANGUAGE over in the C locale, so a program run with LC_ALL=C
  // speaks English whatever LANGUAGE says.
  if (!locale.isEmpty() && !IsCLocale(locale)) {
    const QStringList wanted =
        environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& entry : wanted) {
      const QString simple = Simplified(entry);
      // English is tracked separately because NormalizeLanguage also answers "en" for unknown
      // names: "fr" is skipped, while "en_GB" stops the search.
      const bool english = simple == QLatin1String("en") || simple.startsWith(QLatin1String("en_"));
      const QString language = NormalizeLanguage(entry);
      // With LANGUAGE=fr:pt_BR:de:es, fr and pt_BR normalize to en without being English, so de is
      // returned.
      if (english || language != QLatin1String("en")) return language;
    }
  }
  // When no LANGUAGE entry is known, the locale itself decides; LC_ALL=C normalizes to en.
  return locale.isEmpty() ? QStringLiteral("en") : NormalizeLanguage(locale);
}

QString ChooseLanguage(const QString& stored, const QProcessEnvironment& environment) {
  const QString forced = NormalizeLanguage(environment.value(QString::fromLatin1(LanguageVariable)));
  // An empty variable normalizes to empty and falls through instead of forcing English.
  if (!forced.isEmpty()) return forced;
  const QString chosen = NormalizeLanguage(stored);
  if (!chosen.isEmpty()) return chosen;
  return DesktopLanguage(environment);
}

QString InstallTranslations(const QString& stored) {
  const QString language = ChooseLanguage(stored, QProcessEnvironment::systemEnvironment());
  QCoreApplication* app = QCoreApplication::instance();
  // English installs nothing and leaves the default locale alone.
  if (language == QLatin1String("en") || !app) return QStringLiteral("en");

  // Owned by the application: they translate until it ends.
  auto* own = new QTranslator(app);
  // If the file does not load, the translator is deleted and the texts stay in their source
  // language.
  if (own->load(QStringLiteral(":/i18n/rizuzu_%1.qm").arg(language)))
    QCoreApplication::installTranslator(own);
  else
    delete own;
  // Pseudo-languages stop after our own file: Qt's files and the default locale are left
  // untouched.
  if (PseudoLanguages().contains(language)) return language;

  auto* qt = new QTranslator(app);
  if (qt->load(QStringLiteral("qtbase_") + language,
               QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(qt);
  else
    delete qt;
  // Dates and numbers as the desktop writes them where it speaks the language (de_AT
  // keeps Austria's), else as the language's main country does.
  const QLocale desktop = QLocale::system();
  // A de_AT desktop with language de keeps de_AT; an en_US desktop with de gets QLocale("de").
  QLocale::setDefault(desktop.name().section(QLatin1Char('_'), 0, 0) == language ? desktop
                                                                                  : QLocale(language));
  return language;
}

}  // namespace rizuzu
