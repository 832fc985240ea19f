/*
 * Reads and writes the find window's options as registry values under the program's key for the
 * current user. The case and whole-word boxes share one integer, the four scope boxes take one
 * byte each of another, and the phrase history is one string in which every entry ends with
 * character 1. ReadFindOptions reads back exactly the box and view bits that WriteFindOptions
 * writes. FindHistoryLimit bounds how many history entries WriteFindOptions stores.
 */
#include "findsettings.h"

#include <algorithm>

#include "registry.h"

namespace rizuzu {

namespace {

// Ends every stored history entry, the last included; the find window removes it from phrases so
// that one entry cannot split into two.
const QChar HistoryEnd(1);

}  // namespace

TFindOptions ReadFindOptions() {
  const QString key = QString::fromLatin1(ProgramKey);
  TFindOptions options;
  const auto find = static_cast<quint32>(RegReadInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.find")));
  // The low 16 bits hold the case box and the high 16 bits the whole-word box, so the value 65537
  // that WriteFindOptions stores for both checked reads back as both true.
  options.CaseSensitive = (find & 0xFFFF) == 1;
  options.WholeWords = (find >> 16) == 1;
  // One byte per box, 0 for checked: a missing value leaves them all checked.
  const auto scope = static_cast<quint32>(
      RegReadInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.options.scope")));
  options.Scope.Categories = (scope & 0xFF) == 0;
  options.Scope.Questions = ((scope >> 8) & 0xFF) == 0;
  options.Scope.Answers = ((scope >> 16) & 0xFF) == 0;
  options.Scope.HelpItems = ((scope >> 24) & 0xFF) == 0;
  options.View = RegReadInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.options.view")) == 1
                     ? TFindView::HTML
                     : TFindView::Text;
  const QString history = RegReadString(TRegRoot::CurrentUser, key, QStringLiteral("search.text"), QString());
  // SkipEmptyParts drops the empty piece after the final terminator, so a value with two
  // terminated phrases gives two entries, not three; a missing value gives none.
  for (const QString& phrase : history.split(HistoryEnd, Qt::SkipEmptyParts))
    options.History.append(phrase);
  return options;
}

void WriteFindOptions(const TFindOptions& options) {
  const QString key = QString::fromLatin1(ProgramKey);
  const quint32 find = (options.CaseSensitive ? 1u : 0u) | (options.WholeWords ? 1u << 16 : 0u);
  RegWriteInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.find"), static_cast<int>(find));
  // A set byte marks an unchecked box: with only Answers unchecked this is 0x10000, and with all
  // four checked it is 0, the same as a missing value.
  const quint32 scope = (options.Scope.Categories ? 0u : 1u) | (options.Scope.Questions ? 0u : 1u << 8) |
                        (options.Scope.Answers ? 0u : 1u << 16) |
                        (options.Scope.HelpItems ? 0u : 1u << 24);
  RegWriteInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.options.scope"), static_cast<int>(scope));
  RegWriteInteger(TRegRoot::CurrentUser, key, QStringLiteral("search.options.view"),
                  options.View == TFindView::HTML ? 1 : 0);
  // One entry more than the limit is kept: authors have always found that many.
  const qsizetype keep = std::min<qsizetype>(options.History.size(), qsizetype(FindHistoryLimit()) + 1);
  QString history;
  for (qsizetype i = 0; i < keep; ++i) history += options.History[i] + HistoryEnd;
  RegWriteString(TRegRoot::CurrentUser, key, QStringLiteral("search.text"), history);
}

int FindHistoryLimit() {
  const int limit = RegReadInteger(TRegRoot::CurrentUser, QString::fromLatin1(ProgramKey),
                                   QStringLiteral("findcountqueries"));
  return limit > 0 ? limit : 20;
}

}  // namespace rizuzu
