/*
 * Each entry point builds its dialog on the stack from the parent, the context and the item, and
 * returns what Execute answers. The dialog is therefore destroyed as soon as the edit ends. The
 * question and help item editors also receive the modifier keys read through
 * queryKeyboardModifiers, which asks the window system for their current state rather than taking
 * it from the last event.
 */
#include "editors.h"

#include <QGuiApplication>

#include "formaddadaptivetest.h"
#include "formaddanswer.h"
#include "formaddbindata.h"
#include "formaddcategory.h"
#include "formaddhelpitem.h"
#include "formaddquestion.h"
#include "formaddtest.h"

namespace rizuzu {

TCategory* EditCategory(QWidget* parent, const TEditorContext& context, TCategory* item) {
  TFAddCategory dialog(parent, context, item);
  return dialog.Execute();
}

TQuestion* EditQuestion(QWidget* parent, const TEditorContext& context, TQuestion* item) {
  // The keys held at this moment choose the tab the editor opens on.
  TFAddQuestion dialog(parent, context, item, QGuiApplication::queryKeyboardModifiers());
  return dialog.Execute();
}

TAnswer* EditAnswer(QWidget* parent, const TEditorContext& context, TAnswer* item) {
  TFAddAnswer dialog(parent, context, item);
  return dialog.Execute();
}

TSimpleTest* EditSimpleTest(QWidget* parent, const TEditorContext& context, TSimpleTest* item) {
  TFAddTest dialog(parent, context, item);
  return dialog.Execute();
}

TAdaptiveTest* EditAdaptiveTest(QWidget* parent, const TEditorContext& context,
                                TAdaptiveTest* item) {
  TFAddAdaptiveTest dialog(parent, context, item);
  return dialog.Execute();
}

THelpItem* EditHelpItem(QWidget* parent, const TEditorContext& context, THelpItem* item) {
  // As with questions, the modifiers held at call time go to the constructor, so they depend on
  // the moment the editor is called.
  TFAddHelpItem dialog(parent, context, item, QGuiApplication::queryKeyboardModifiers());
  return dialog.Execute();
}

TBinaryData* EditBinaryData(QWidget* parent, const TEditorContext& context, TBinaryData* item) {
  TFAddBinData dialog(parent, context, item);
  return dialog.Execute();
}

}  // namespace rizuzu
