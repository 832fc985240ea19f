#include "pagewords.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

namespace rizuzu {

namespace {

// Each word with the markup around it in the template, so that a candidate's name or
// a category called "Score" is never taken for it.
struct TPageWord {
  const char* Before;
  const char* Word;
  const char* After;
};

// SCORE.HTML and QUESTION_TYPE1-3.HTML. "Scope" is the templates' own slip: the
// translations say "score".
const TPageWord PageWords[] = {
    {"<td width=\"20%\">", QT_TRANSLATE_NOOP("PageWords", "Student:"), "</td>"},
    {"<td width=\"20%\">", QT_TRANSLATE_NOOP("PageWords", "Date:"), "</td>"},
    {"<td width=\"20%\">", QT_TRANSLATE_NOOP("PageWords", "Passing Scope:"), "</td>"},
    {"<td width=\"20%\">", QT_TRANSLATE_NOOP("PageWords", "Your Scope:"), "</td>"},
    {"<td width=\"20%\">", QT_TRANSLATE_NOOP("PageWords", "Grade:"), "</td>"},
    {"<param name=\"PassingScoreStr\" value=\"", QT_TRANSLATE_NOOP("PageWords", "Passing Score:"),
     "\">"},
    {"<param name=\"ScoreStr\" value=\"", QT_TRANSLATE_NOOP("PageWords", "Your Score:"), "\">"},
    {"<td width=\"30%\"><b>", QT_TRANSLATE_NOOP("PageWords", "Category"), "</b></td>"},
    {"<td width=\"10%\" align=\"right\"><b>", QT_TRANSLATE_NOOP("PageWords", "Score"),
     "</b></td>"},
    {"class=\"tabheader\">", QT_TRANSLATE_NOOP("PageWords", "Question"), "</a>"},
};

// A page of the examiner's own is far below this; anything larger is left alone.
constexpr qint64 MaxPageSize = 256 * 1024 * 1024;

}  // namespace

QByteArray TranslatePageWords(QByteArray page) {
  for (const TPageWord& word : PageWords) {
    const QString translated = QCoreApplication::translate("PageWords", word.Word);
    if (translated == QLatin1String(word.Word)) continue;
    const QByteArray before = QByteArray(word.Before);
    const QByteArray after = QByteArray(word.After);
    // Pages are UTF-8; the word lands as text (or an attribute's value), never as markup.
    page.replace(before + word.Word + after, before + translated.toHtmlEscaped().toUtf8() + after);
  }
  return page;
}

bool TranslatePageFile(const QString& fileName) {
  QFile in(fileName);
  if (!in.open(QIODevice::ReadOnly)) return false;
  const qint64 size = in.size();
  if (size > MaxPageSize) return false;
  const QByteArray page = in.readAll();
  in.close();
  if (page.size() != size) return false;
  const QByteArray translated = TranslatePageWords(page);
  if (translated == page) return true;
  QSaveFile out(fileName);
  return out.open(QIODevice::WriteOnly) && out.write(translated) == translated.size() &&
         out.commit();
}

}  // namespace rizuzu
