// Tools > Class Results: the class's attempts at the open schema, read from the score
// history on this computer or a results server; a question's row opens the question's
// own editor.
#include "formmain.h"
#include "formresultssource.h"

namespace rizuzu {

void TFMain::ShowClassResults() {
  rizuzu::ShowClassResults(this, FExam, [this](int id) {
    TQuestion* question = FExam.Questions()->FindByID(id);
    if (!question) return;
    if (TQuestion* written = FEditors.Question(this, EditorContext(), question))
      ItemWritten(tagQuestions, written);
  });
}

}  // namespace rizuzu
