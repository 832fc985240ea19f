/*
 * Keeps the examiner's texts in a numbered table, hands them out translated and fills in their
 * placeholders. LoadStr looks up the number in a table built on first use and passes the English
 * text through QCoreApplication::translate in the ExamStrings context. That is the same context
 * QT_TRANSLATE_NOOP marks for the translation tools. FormatStr loads a text the same way and reads
 * it once from left to right, putting the given arguments in place of %s and %d in order.
 */
#include "stringtable.h"

#include <map>

#include <QCoreApplication>

namespace rizuzu {

namespace {

// The texts are the program's own, typing slips included: candidates and their
// teachers know them as they stand. Each is looked up in the translation of the
// language chosen; the font sizes are not, since the part after ":" is the value
// written into the pages (the Options dialog translates their captions itself).
const std::map<int, const char*>& Table() {
  // A function-local static is built once, on the first call, and lives until exit, so the
  // returned reference stays valid. QT_TRANSLATE_NOOP only marks a literal for extraction and
  // returns it unchanged.
  static const std::map<int, const char*> table = {
      {1000, QT_TRANSLATE_NOOP("ExamStrings", "Provex Examiner")},
      {1001, QT_TRANSLATE_NOOP("ExamStrings", "Can't open %s.\nInvalid file format.")},
      {1006, QT_TRANSLATE_NOOP("ExamStrings", "Can't open %s.\nIncorrect schema file.")},
      {1009, QT_TRANSLATE_NOOP("ExamStrings", "Incomplete")},
      {1010, QT_TRANSLATE_NOOP("ExamStrings", "Complete")},
      {1011, QT_TRANSLATE_NOOP("ExamStrings", "&Return")},
      {1012, QT_TRANSLATE_NOOP("ExamStrings", "Items &Review")},
      {1013, QT_TRANSLATE_NOOP("ExamStrings", "&Mark Item")},
      {1014, QT_TRANSLATE_NOOP("ExamStrings", "&Unmark Item")},
      {1015, QT_TRANSLATE_NOOP("ExamStrings", "Test paused. Click OK to resume.")},
      {1016, QT_TRANSLATE_NOOP("ExamStrings", "Your time has expired.\nDo you want to continue the test anyway?\n"
             "(Select 'No' to end the test.)")},
      {1017, QT_TRANSLATE_NOOP("ExamStrings", "Your responce to some items is incomplite. Incomplite items will be marked as "
             "incorrect.\nAre you sure you wish to end this test?\n\nYes - End the test\n"
             "No - See list of Incomplite Items")},
      {1018, QT_TRANSLATE_NOOP("ExamStrings", "Pass")},
      {1019, QT_TRANSLATE_NOOP("ExamStrings", "Fail")},
      {1020, QT_TRANSLATE_NOOP("ExamStrings", "Correct")},
      {1021, QT_TRANSLATE_NOOP("ExamStrings", "Incorrect")},
      {1022, QT_TRANSLATE_NOOP("ExamStrings", "Category: %s")},
      {1023, QT_TRANSLATE_NOOP("ExamStrings", "You response: %s  %s")},
      {1024, QT_TRANSLATE_NOOP("ExamStrings", "[none]")},
      {1025, QT_TRANSLATE_NOOP("ExamStrings", "Interactive")},
      {1026, QT_TRANSLATE_NOOP("ExamStrings", "Your result could not be saved in the score history.\n%s\n"
             "The score page is shown as usual.")},
      {1027, QT_TRANSLATE_NOOP("ExamStrings", "The score history was damaged. It has been moved aside as\n%s\n"
             "and a new score history has been started.")},
      {1028, QT_TRANSLATE_NOOP("ExamStrings", "The score history could not be opened.\n%s")},
      {1029, QT_TRANSLATE_NOOP("ExamStrings", "The report could not be printed.\n%s")},
      {1030, QT_TRANSLATE_NOOP("ExamStrings", "This page stopped responding and has been closed.\n"
             "Your answers to the other items are kept; go on with the buttons below.")},
      {1040, QT_TRANSLATE_NOOP("ExamStrings", "Question %d (%s): the picture %s cannot be opened.")},
      {1041, QT_TRANSLATE_NOOP("ExamStrings", "Can't open %s.\nThe password is wrong.")},
      {1500, "1 ( 8pt):8pt"},
      {1501, "2 (10pt):10pt"},
      {1502, "3 (12pt):12pt"},
      {1503, "4 (14pt):14pt"},
      {1504, "5 (18pt):18pt"},
      {1505, "6 (24pt):24pt"},
      {1506, "7 (36pt):36pt"},
  };
  return table;
}

}  // namespace

QString LoadStr(int id) {
  const auto it = Table().find(id);
  // A missing number gives an empty QString, so FormatStr then returns an empty text whatever
  // arguments it gets.
  if (it == Table().end()) return QString();
  // When the loaded translation has no entry for the text, translate returns the source text, so a
  // build without a translation shows the table's English.
  return QCoreApplication::translate("ExamStrings", it->second);
}

QString FormatStr(int id, std::initializer_list<QVariant> args) {
  const QString pattern = LoadStr(id);
  QString text;
  // next moves through the arguments in step with the placeholders and only moves on when a %s or
  // %d uses one up.
  auto next = args.begin();
  for (qsizetype i = 0; i < pattern.size(); ++i) {
    const QChar c = pattern[i];
    // A lone % as the last character has no letter after it and is copied as it is.
    if (c != QLatin1Char('%') || i + 1 >= pattern.size()) {
      text += c;
      continue;
    }
    // Reading one character ahead is safe because the test above guarantees that i + 1 is inside
    // the pattern.
    const QChar kind = pattern[i + 1];
    if (kind == QLatin1Char('%')) {
      text += QLatin1Char('%');
    } else if (kind == QLatin1Char('s') || kind == QLatin1Char('d')) {
      // Placeholders beyond the arguments given are dropped without notice, and extra arguments
      // are ignored. For example, "Category: %s" with no arguments gives "Category: ".
      if (next != args.end()) {
        // %d goes through toLongLong, so a string argument "12" prints 12 and a non-numeric one
        // prints 0; %s uses toString.
        text += kind == QLatin1Char('d') ? QString::number(next->toLongLong()) : next->toString();
        ++next;
      }
    } else {
      // For an unknown letter such as %x, the % is kept and i is not advanced past the letter, so
      // x is copied on the next pass and "%x" stays "%x".
      text += c;
      continue;
    }
    // Steps over the letter just handled, so %% gives one % and the second % is never read as a
    // new placeholder. For example, "%d%%" with 5: i=0 gives "5", then i=2 gives "%", and the
    // result is "5%".
    ++i;
  }
  return text;
}

}  // namespace rizuzu
