#pragma once
// What the find window keeps between uses, under the programs' key of the current
// user: the case and whole-word boxes ("search.find"), the scope boxes
// ("search.options.scope"), the view ("search.options.view") and the phrase history
// ("search.text"), limited by "findcountqueries".

#include <QStringList>

#include "findsearch.h"

namespace rizuzu {

struct TFindOptions {
  bool CaseSensitive = false;
  bool WholeWords = false;
  TFindScope Scope;
  TFindView View = TFindView::Text;
  // Newest first.
  QStringList History;
};

// Missing values read as 0 or empty: every scope box checked, the Text view, no history.
TFindOptions ReadFindOptions();
// Writes all of them; the history keeps its first FindHistoryLimit() + 1 entries.
void WriteFindOptions(const TFindOptions& options);
// "findcountqueries"; 20 when it is 0, missing or negative.
int FindHistoryLimit();

}  // namespace rizuzu
