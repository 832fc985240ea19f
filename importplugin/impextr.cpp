// The plug-in's string table in the language of the program it runs in. The table
// (resources/strings.txt) is read at run time, by the engine and by the wizard, so its
// entries are translated where they are used, under the plug-in's name as context;
// the list below is what lupdate reads them from. A new entry of strings.txt belongs
// here too.
#include <QCoreApplication>
#include <string>

#include "impexstrings.h"

namespace rizuzu::impex {

namespace {

[[maybe_unused]] const char* const Sources[] = {
    QT_TRANSLATE_NOOP("pxoimpex", "Import from a text file"),  // 100
    QT_TRANSLATE_NOOP("pxoimpex", "Import questions and answers from a text file."),  // 101
    QT_TRANSLATE_NOOP("pxoimpex", "Import from a test shema"),  // 102
    QT_TRANSLATE_NOOP("pxoimpex", "Import all suppotred objects (questions, answers, help items, ets...) from other test shema file."),  // 103
    QT_TRANSLATE_NOOP("pxoimpex", "Add HTML line break (\"<br>\") to text"),  // 400
    QT_TRANSLATE_NOOP("pxoimpex", "Use number of question as ID"),  // 401
    QT_TRANSLATE_NOOP("pxoimpex", "Remove answer char"),  // 402
    QT_TRANSLATE_NOOP("pxoimpex", "Categories"),  // 450
    QT_TRANSLATE_NOOP("pxoimpex", "Questions"),  // 451
    QT_TRANSLATE_NOOP("pxoimpex", "Answers"),  // 452
    QT_TRANSLATE_NOOP("pxoimpex", "HTML meta variables"),  // 453
    QT_TRANSLATE_NOOP("pxoimpex", "Binary data"),  // 454
    QT_TRANSLATE_NOOP("pxoimpex", "Simple tests"),  // 455
    QT_TRANSLATE_NOOP("pxoimpex", "Adaptive tests"),  // 456
    QT_TRANSLATE_NOOP("pxoimpex", "Help items"),  // 457
    QT_TRANSLATE_N_NOOP("pxoimpex", "Successfully imported %d question(s) and %d answer(s)."),  // 1001
    QT_TRANSLATE_NOOP("pxoimpex", "Reading file..."),  // 1002
    QT_TRANSLATE_NOOP("pxoimpex", "Importing..."),  // 1003
    QT_TRANSLATE_NOOP("pxoimpex", "%s|*%s|All files|*.*"),  // 1004
    QT_TRANSLATE_NOOP("pxoimpex", "Import completed."),  // 1005
    QT_TRANSLATE_NOOP("pxoimpex", "The file is not UTF-8 text; it was read as Windows-1252 (Western European): check its accented letters, quotes and dashes."),  // 1006
    QT_TRANSLATE_NOOP("pxoimpex", "The file \"%s\" is not a text file."),  // 1007
    QT_TRANSLATE_NOOP("pxoimpex", "The import failed and nothing was changed: %s"),  // 1008
    QT_TRANSLATE_NOOP("pxoimpex", "The file is not a test schema, or it is damaged."),  // 1009
    QT_TRANSLATE_NOOP("pxoimpex", "The schema is protected by a password."),  // 1010
    QT_TRANSLATE_NOOP("pxoimpex", "The file \"%s\" cannot be read: %s"),  // 1011
    QT_TRANSLATE_NOOP("pxoimpex", "Skipped: line %d: %s"),  // 1012
    QT_TRANSLATE_NOOP("pxoimpex", "Note: line %d: %s"),  // 1013
    QT_TRANSLATE_NOOP("pxoimpex", "no answers (no line \"A.\" after a blank line), so the block is no question"),  // 1014
    QT_TRANSLATE_NOOP("pxoimpex", "the question has no text after its number"),  // 1015
    QT_TRANSLATE_N_NOOP("pxoimpex", "%d line(s) between the answers and \"Answer:\" were left out"),  // 1016
    QT_TRANSLATE_NOOP("pxoimpex", "\"Answer:\" names \"%s\", which is no answer of the question"),  // 1017
    QT_TRANSLATE_NOOP("pxoimpex", "\"Answer:\" part \"%s\" marks answer %s only"),  // 1018
    QT_TRANSLATE_NOOP("pxoimpex", "... and %d more."),  // 1019
};

std::string Translate(const char* english, int count) {
  return QCoreApplication::translate("pxoimpex", english, nullptr, count).toStdString();
}

// Installed when the plug-in is loaded: every text the engine hands the pages from
// then on follows the program's translators.
[[maybe_unused]] const bool Installed = (SetStringTranslator(&Translate), true);

}  // namespace

}  // namespace rizuzu::impex
