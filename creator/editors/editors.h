#pragma once
// The item editors of the authoring program. Each opens its modal dialog for one item
// (or for a new one when item is null), writes into the model through its setters only
// when the author confirms with OK, and returns the item written (the new one after an
// Add) or nullptr when the author cancelled; Cancel leaves the model untouched. The row
// handling in the main window after a confirmed edit is the window's own.

class QWidget;

namespace rizuzu {

class TExam;
class TCategory;
class TQuestion;
class TAnswer;
class TSimpleTest;
class TAdaptiveTest;
class THelpItem;
class TBinaryData;
class TTemplate;

// What the main window hands to an editor besides the item.
struct TEditorContext {
  TExam* Exam = nullptr;
  // The Questions tab's filter when it shows one category (-1 otherwise); a new
  // question starts in that category.
  int FilterCategoryID = -1;
  // The Answers tab's filter when it shows one question (-1 otherwise); a new answer
  // starts on that question.
  int FilterQuestionID = -1;
  // A template chosen by its shortcut (questions, answers, help items); may be null.
  const TTemplate* Template = nullptr;
};

TCategory* EditCategory(QWidget* parent, const TEditorContext& context, TCategory* item);
TQuestion* EditQuestion(QWidget* parent, const TEditorContext& context, TQuestion* item);
TAnswer* EditAnswer(QWidget* parent, const TEditorContext& context, TAnswer* item);
TSimpleTest* EditSimpleTest(QWidget* parent, const TEditorContext& context, TSimpleTest* item);
TAdaptiveTest* EditAdaptiveTest(QWidget* parent, const TEditorContext& context,
                                TAdaptiveTest* item);
// Throws std::runtime_error when the preview's private page file cannot be made.
THelpItem* EditHelpItem(QWidget* parent, const TEditorContext& context, THelpItem* item);
TBinaryData* EditBinaryData(QWidget* parent, const TEditorContext& context, TBinaryData* item);

}  // namespace rizuzu
