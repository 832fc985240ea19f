// Tools > Class Results: the class's attempts at the open schema, read from the score
// history on this computer; a question's row opens the question's own editor.
#include "formclassresults.h"
#include "formmain.h"
#include "historystore.h"

namespace rizuzu {

void TFMain::ShowClassResults() {
  TFClassResults window(this, FExam, THistoryStore::DefaultPath(), [this](int id) {
    TQuestion* question = FExam.Questions()->FindByID(id);
    if (!question) return;
    if (TQuestion* written = FEditors.Question(this, EditorContext(), question))
      ItemWritten(tagQuestions, written);
  });
  window.exec();
}

}  // namespace rizuzu
