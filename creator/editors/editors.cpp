#include "editors.h"

// Placeholders until the dialogs exist: every editor reports a cancel.
namespace rizuzu {

TCategory* EditCategory(QWidget*, const TEditorContext&, TCategory*) { return nullptr; }
TQuestion* EditQuestion(QWidget*, const TEditorContext&, TQuestion*) { return nullptr; }
TAnswer* EditAnswer(QWidget*, const TEditorContext&, TAnswer*) { return nullptr; }
TSimpleTest* EditSimpleTest(QWidget*, const TEditorContext&, TSimpleTest*) { return nullptr; }
TAdaptiveTest* EditAdaptiveTest(QWidget*, const TEditorContext&, TAdaptiveTest*) {
  return nullptr;
}
THelpItem* EditHelpItem(QWidget*, const TEditorContext&, THelpItem*) { return nullptr; }
TBinaryData* EditBinaryData(QWidget*, const TEditorContext&, TBinaryData*) { return nullptr; }

}  // namespace rizuzu
