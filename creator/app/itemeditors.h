#pragma once
// The item editors the main window opens, one per kind of item. In a header of their
// own: lupdate cannot read the function types here, and in the window's header it
// would lose the window's class and with it the context of its texts.

#include <functional>

#include "editors.h"

namespace rizuzu {

// The editors the window opens; by default those of editors.h. Tests put their own in.
struct TItemEditors {
  std::function<TCategory*(QWidget*, const TEditorContext&, TCategory*)> Category = EditCategory;
  std::function<TQuestion*(QWidget*, const TEditorContext&, TQuestion*)> Question = EditQuestion;
  std::function<TAnswer*(QWidget*, const TEditorContext&, TAnswer*)> Answer = EditAnswer;
  std::function<TSimpleTest*(QWidget*, const TEditorContext&, TSimpleTest*)> SimpleTest =
      EditSimpleTest;
  std::function<TAdaptiveTest*(QWidget*, const TEditorContext&, TAdaptiveTest*)> AdaptiveTest =
      EditAdaptiveTest;
  std::function<THelpItem*(QWidget*, const TEditorContext&, THelpItem*)> HelpItem = EditHelpItem;
  std::function<TBinaryData*(QWidget*, const TEditorContext&, TBinaryData*)> BinaryData =
      EditBinaryData;
};

}  // namespace rizuzu
