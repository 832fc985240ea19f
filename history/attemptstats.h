#pragma once
// A class's attempts from a store (the score history or a results server) as item
// analysis takes them. A choice question's options are named by the letters of the
// schema's own order: the IDs of the answers a candidate chose say which ones they were,
// however the answers had been shuffled on the candidate's screen.

#include <vector>

#include <QList>

#include "attempt.h"
#include "itemstats.h"

namespace rizuzu {

class TExam;

// The schema's questions: the key is the question's ID, the title its display ID; a
// choice question's options are "a", "b", ... in the schema's order, and those with a
// cost above 0 are the keyed ones.
std::vector<itemstats::TQuestionInfo> SchemaQuestionInfo(const TExam& exam);

// The attempts as records, with each choice question's options where the store knows
// the answers chosen. Without a schema (exam null) an option is named by its answer's
// ID ("#12"), as is an answer the schema no longer has. A question some of whose rows
// lack the IDs (recorded before they were kept) gives grades only, and its entry in
// info, when given, loses its options: shares over part of the class would mislead.
std::vector<itemstats::TAttemptRecord> AttemptRecords(const QList<TAttempt>& attempts,
                                                      const TExam* exam,
                                                      std::vector<itemstats::TQuestionInfo>* info);

}  // namespace rizuzu
