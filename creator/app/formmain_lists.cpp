// The list tabs: filling, the two filters, the shared Add, Edit and Delete handlers,
// the rows after an edit, the meta variables edited in place, the button state, and
// the answer-reference tag.
#include <charconv>
#include <QApplication>
#include <QListView>
#include <QPushButton>

#include "bindatalist.h"
#include "filterbox.h"
#include "formmain.h"
#include "formpreview.h"
#include "glyphs.h"
#include "itemcaption.h"
#include "itemlistmodel.h"
#include "messagebox.h"
#include "scope_exit.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

// The icon index is 300 plus the question type for a question with no grade, and 350 plus it for
// one with a grade. Type 2 with a grade gives 352.
int QuestionIcon(const TQuestion& question) {
  return (question.Grade().empty() ? 300 : 350) + static_cast<int>(question.QuestionType());
}

}  // namespace

// ------------------------------------------------------------------ filling

void TFMain::RefillLists() {
  {
    // The previous FFilling comes back when the block ends, however it ends, so a caller that had
    // already raised it keeps it raised.
    ScopeExit quiet([this, was = FFilling] { FFilling = was; });
    FFilling = true;
    cbCategories->Reset(LoadStr(sAllQuestions), LoadStr(sUndefinedQuestions));
    for (TCategory* category : *FExam.Categories()) cbCategories->Append(category);
    cbQuestions->Reset(LoadStr(sAllAnswers), LoadStr(sUndefinedAnswers));
    for (TQuestion* question : *FExam.Questions()) cbQuestions->Append(question);
  }
  // Order matters: the question and answer filters read the boxes filled just above, and the
  // remaining lists have no filter.
  FillList(tagCategories);
  ApplyQuestionsFilter();
  ApplyAnswersFilter();
  for (int tag : {tagSimpleTests, tagAdaptiveTests, tagHelpItems, tagMetaVariables}) FillList(tag);
  FillBinData();
  UpdateButtons();
}

void TFMain::FillList(int tag) {
  std::vector<void*> rows;
  // Room is reserved for the whole collection, but only passing items are kept; shrink_to_fit
  // below gives back the room a filter left unused.
  auto fill = [&rows](auto* collection, auto passes) {
    rows.reserve(collection->Count());
    for (auto* item : *collection)
      if (passes(*item)) rows.push_back(item);
  };
  auto all = [](const auto&) { return true; };
  switch (tag) {
    case tagCategories: fill(FExam.Categories(), all); break;
    case tagQuestions: {
      // The filter's category is looked up once, not once per question.
      const int filter = cbCategories->currentIndex();
      const auto* category = static_cast<const TCategory*>(cbCategories->CurrentItem());
      const int id = category ? category->ID() : -1;
      const TCategories* categories = FExam.Categories();
      fill(FExam.Questions(), [&](const TQuestion& q) {
        // Index 0 is the "all" entry, index 1 is "undefined", and any later index is a category.
        // This is PassesQuestionsFilter with the category lookup done once, outside the loop.
        return filter == 0 ? true
               : filter == 1 ? categories->FindByID(q.CategoryID()) == nullptr
                             : category && id == q.CategoryID();
      });
      break;
    }
    case tagAnswers:
      fill(FExam.Answers(), [this](const TAnswer& a) { return PassesAnswersFilter(a); });
      break;
    case tagSimpleTests: fill(FExam.SimpleTests(), all); break;
    case tagAdaptiveTests: fill(FExam.AdaptiveTests(), all); break;
    case tagHelpItems: fill(FExam.HelpItems(), all); break;
    case tagMetaVariables: fill(FExam.MetaVariables(), all); break;
    default: break;
  }
  rows.shrink_to_fit();
  // The model takes the vector of item pointers; the rows point into the exam's collections, so a
  // row must be removed before its item is deleted.
  FRows[tag]->Reset(std::move(rows));
}

void TFMain::ApplyQuestionsFilter() {
  FillList(tagQuestions);
  // The buttons follow, since their state depends on whether the refilled list has a selected row.
  UpdateButtons();
}

void TFMain::ApplyAnswersFilter() {
  FillList(tagAnswers);
  UpdateButtons();
}

// "Undefined" takes in references that match no item as well as -1: every lookup of
// the model treats the two alike.
bool TFMain::PassesQuestionsFilter(const TQuestion& question) const {
  switch (cbCategories->currentIndex()) {
    case 0: return true;
    // A null result from FindByID covers both -1 and an ID that names no category.
    case 1: return FExam.Categories()->FindByID(question.CategoryID()) == nullptr;
    default: {
      auto* category = static_cast<const TCategory*>(cbCategories->CurrentItem());
      return category && category->ID() == question.CategoryID();
    }
  }
}

bool TFMain::PassesAnswersFilter(const TAnswer& answer) const {
  switch (cbQuestions->currentIndex()) {
    case 0: return true;
    // As for questions: a null result covers -1 as well as a question ID that no longer exists.
    case 1: return FExam.Questions()->FindByID(answer.QuestionID()) == nullptr;
    default: {
      auto* question = static_cast<const TQuestion*>(cbQuestions->CurrentItem());
      return question && question->ID() == answer.QuestionID();
    }
  }
}

TItemListModel::TRow TFMain::DescribeRow(int tag, const void* item) const {
  TItemListModel::TRow row;
  switch (tag) {
    case tagCategories: row.Caption = ItemCaption(*static_cast<const TCategory*>(item)); break;
    case tagQuestions: {
      const auto* question = static_cast<const TQuestion*>(item);
      row.Caption = ItemCaption(*question);
      row.Icon = QuestionIcon(*question);
      break;
    }
    case tagAnswers: {
      const auto* answer = static_cast<const TAnswer*>(item);
      row.Caption = ItemCaption(*answer);
      // Icon 200 for an answer with zero cost, 201 for any other cost.
      row.Icon = answer->Cost() == 0 ? 200 : 201;
      // "[ All answers ]" mixes the answers of every question: each row says whose it is.
      if (cbQuestions->currentIndex() == 0) {
        // An answer whose question is missing gets no suffix and no tooltip.
        if (const TQuestion* question = FExam.Questions()->FindByID(answer->QuestionID())) {
          // An answer of question 7 gets "   [question 7]" appended to its caption.
          row.Caption += tr("   [question %1]").arg(question->ID());
          row.ToolTip = ItemCaption(*question);
        }
      }
      break;
    }
    case tagSimpleTests: row.Caption = ItemCaption(*static_cast<const TSimpleTest*>(item)); break;
    case tagAdaptiveTests: row.Caption = ItemCaption(*static_cast<const TAdaptiveTest*>(item)); break;
    case tagHelpItems: row.Caption = ItemCaption(*static_cast<const THelpItem*>(item)); break;
    case tagMetaVariables:
      row.Caption = QString::fromStdString(static_cast<const TMetaVariable*>(item)->Text());
      break;
    default: break;
  }
  return row;
}

void* TFMain::SelectedItem(int tag) const {
  // Binary data lives in its own list widget with its own selection, not in FLists and FRows.
  if (tag == tagBinData) return const_cast<void*>(lvBinData->SelectedItem());
  // Only the first selected row counts. The result is null when nothing is selected, which
  // UpdateButtons and the Edit and Delete handlers test.
  const QModelIndexList rows = FLists[tag]->selectionModel()->selectedRows();
  return rows.isEmpty() ? nullptr : FRows[tag]->Item(rows.front().row());
}

void TFMain::SelectRow(int tag, int row) {
  QListView* list = FLists[tag];
  const QModelIndex index = FRows[tag]->index(row);
  // ClearAndSelect makes the row the only selected one as well as the current one.
  list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
  list->scrollTo(index);
}

// ------------------------------------------------------------------ Add, Edit, Delete

TEditorContext TFMain::EditorContext() const {
  TEditorContext context;
  // The method is const, but the editors receive a modifiable exam through the context.
  context.Exam = const_cast<TExam*>(&FExam);
  // Each filter ID is set only when its box's CurrentItem is non-null; otherwise the context keeps
  // its default.
  if (auto* category = static_cast<const TCategory*>(cbCategories->CurrentItem()))
    context.FilterCategoryID = category->ID();
  if (auto* question = static_cast<const TQuestion*>(cbQuestions->CurrentItem()))
    context.FilterQuestionID = question->ID();
  return context;
}

void TFMain::AddItem(int tag, const TTemplate* with) {
  TEditorContext context = EditorContext();
  context.Template = with;
  // Each editor returns the item it wrote, or null when nothing was written; only a written item
  // updates the lists.
  void* written = nullptr;
  switch (tag) {
    case tagCategories: written = FEditors.Category(this, context, nullptr); break;
    case tagQuestions: written = FEditors.Question(this, context, nullptr); break;
    case tagAnswers: written = FEditors.Answer(this, context, nullptr); break;
    case tagSimpleTests: written = FEditors.SimpleTest(this, context, nullptr); break;
    case tagAdaptiveTests: written = FEditors.AdaptiveTest(this, context, nullptr); break;
    case tagHelpItems: written = FEditors.HelpItem(this, context, nullptr); break;
    case tagBinData: written = FEditors.BinaryData(this, context, nullptr); break;
    case tagMetaVariables: {
      // Meta variables have no editor dialog: one is added with placeholder text, and its row
      // opens for in-place editing.
      TMetaVariable* variable = FExam.MetaVariables()->Add();
      variable->SetText(LoadStr(sNewVariable).toStdString());
      EditMetaVariable(FRows[tag]->Append(variable).row());
      UpdateButtons();
      return;
    }
    default: return;
  }
  if (written) ItemWritten(tag, written);
}

void TFMain::EditItem(int tag) {
  void* item = SelectedItem(tag);
  if (!item) {
    // Questions and meta variables need a row; the other lists take it as Add.
    if (tag != tagQuestions && tag != tagMetaVariables) AddItem(tag);
    return;
  }
  const TEditorContext context = EditorContext();
  void* written = nullptr;
  switch (tag) {
    case tagCategories:
      written = FEditors.Category(this, context, static_cast<TCategory*>(item));
      break;
    case tagQuestions:
      // Holding Shift while editing a question opens its preview instead of the editor.
      if (QApplication::keyboardModifiers() & Qt::ShiftModifier) {
        PreviewQuestion(static_cast<TQuestion*>(item));
        return;
      }
      written = FEditors.Question(this, context, static_cast<TQuestion*>(item));
      break;
    case tagAnswers: written = FEditors.Answer(this, context, static_cast<TAnswer*>(item)); break;
    case tagSimpleTests:
      written = FEditors.SimpleTest(this, context, static_cast<TSimpleTest*>(item));
      break;
    case tagAdaptiveTests:
      written = FEditors.AdaptiveTest(this, context, static_cast<TAdaptiveTest*>(item));
      break;
    case tagHelpItems:
      written = FEditors.HelpItem(this, context, static_cast<THelpItem*>(item));
      break;
    case tagBinData:
      written = FEditors.BinaryData(this, context, static_cast<TBinaryData*>(item));
      break;
    case tagMetaVariables: EditMetaVariable(FRows[tag]->RowOf(item)); return;
    default: return;
  }
  if (written) ItemWritten(tag, written);
}

void TFMain::ListDoubleClicked(int tag) { EditItem(tag); }

void TFMain::PreviewQuestion(TQuestion* question) { ShowPreview(this, &FExam, question); }

// The row of an item an editor has just written: updated in place or added at the end,
// then selected; a question or answer that the tab's filter no longer shows loses it.
void TFMain::ItemWritten(int tag, void* item) {
  // A question, answer or help item editor stores the pictures chosen from files.
  if (tag != tagBinData && lvBinData->Count() != FExam.BinariesData()->Count()) FillBinData();
  // Binary data updates its own list and selection and then stops, skipping the filter and row
  // logic below.
  if (tag == tagBinData) {
    FillBinDataRow(static_cast<TBinaryData*>(item));
    lvBinData->Select(item);
    UpdateButtons();
    return;
  }
  // Lists without a filter always keep the item's row.
  bool passes = true;
  switch (tag) {
    case tagCategories:
      // A new category or question is added to its filter box, and Refresh shows an edited caption
      // there too.
      if (!cbCategories->Contains(item)) cbCategories->Append(item);
      cbCategories->Refresh();
      break;
    case tagQuestions:
      if (!cbQuestions->Contains(item)) cbQuestions->Append(item);
      cbQuestions->Refresh();
      // The filter is checked after the box update, so a question moved out of the shown category
      // leaves the list.
      passes = PassesQuestionsFilter(*static_cast<TQuestion*>(item));
      break;
    case tagAnswers: passes = PassesAnswersFilter(*static_cast<TAnswer*>(item)); break;
    default: break;
  }
  TItemListModel* rows = FRows[tag];
  int row = rows->RowOf(item);
  if (!passes) {
    rows->RemoveRow(row);
    UpdateButtons();
    return;
  }
  // An existing row is repainted in place; a new item is added at the end and its new row number
  // is used.
  if (row >= 0)
    rows->RowChanged(row);
  else
    row = rows->Append(item).row();
  SelectRow(tag, row);
  // Focus is given only to an enabled list.
  if (FLists[tag]->isEnabled()) FLists[tag]->setFocus();
  UpdateButtons();
}

bool TFMain::UsedInAdaptiveTest(const TQuestion& question) const {
  // The first adaptive-test node that refers to the question's ID ends the search.
  for (const TAdaptiveTest* test : *FExam.AdaptiveTests())
    for (const TAdaptiveTestQuestion* node : *test->Questions())
      if (node->QuestionID() == question.ID()) return true;
  return false;
}

void TFMain::DeleteItem(int tag) {
  void* item = SelectedItem(tag);
  if (!item) return;
  // A question that any adaptive test refers to is refused before anything changes.
  if (tag == tagQuestions && UsedInAdaptiveTest(*static_cast<TQuestion*>(item))) {
    ShowMessageBox(LoadStr(sCantDeleteQuestion), LoadStr(sError), mbOK | mbIconError, this);
    return;
  }
  // The filter box loses the entry first: it must never hold a deleted item.
  if (tag == tagCategories || tag == tagQuestions) {
    TFilterBox* box = tag == tagCategories ? cbCategories : cbQuestions;
    {
      ScopeExit quiet([this, was = FFilling] { FFilling = was; });
      // FFilling is raised while the box drops the entry and goes back to index 0, the "all"
      // entry.
      FFilling = true;
      box->Remove(item);
      box->setCurrentIndex(0);
    }
    // The box now shows all categories, so the questions list is refilled to match.
    if (tag == tagCategories) ApplyQuestionsFilter();
  }
  // The row goes before the item's Delete, so the list stops referring to the item first.
  if (tag == tagBinData)
    lvBinData->RemoveRow(item);
  else
    FRows[tag]->RemoveRow(FRows[tag]->RowOf(item));
  switch (tag) {
    case tagCategories: static_cast<TCategory*>(item)->Delete(); break;
    case tagQuestions: static_cast<TQuestion*>(item)->Delete(); break;
    case tagAnswers: static_cast<TAnswer*>(item)->Delete(); break;
    case tagSimpleTests: static_cast<TSimpleTest*>(item)->Delete(); break;
    case tagAdaptiveTests: static_cast<TAdaptiveTest*>(item)->Delete(); break;
    case tagHelpItems: static_cast<THelpItem*>(item)->Delete(); break;
    case tagMetaVariables: static_cast<TMetaVariable*>(item)->Delete(); break;
    case tagBinData: static_cast<TBinaryData*>(item)->Delete(); break;
    default: break;
  }
  // The answers of a deleted question now belong to none, and their rows say so.
  if (tag == tagQuestions) ApplyAnswersFilter();
  UpdateButtons();
}

// ------------------------------------------------------------------ meta variables

void TFMain::EditMetaVariable(int row) {
  // A row of -1, as RowOf gives for an item it does not hold, opens nothing.
  if (row < 0) return;
  QListView* list = FLists[tagMetaVariables];
  SelectRow(tagMetaVariables, row);
  list->setFocus();
  // Selecting and focusing the row first makes the in-place editor open on the visible, current
  // row.
  list->edit(FRows[tagMetaVariables]->index(row));
}

// An empty variable is refused: the row shows the variable's text again.
bool TFMain::WriteMetaVariable(void* item, const QString& text) {
  // Writes are refused while FFilling is raised, and so is an empty text; a false return leaves
  // the variable's text unchanged.
  if (FFilling || text.isEmpty()) return false;
  static_cast<TMetaVariable*>(item)->SetText(text.toStdString());
  return true;
}

// ------------------------------------------------------------------ buttons

void TFMain::UpdateButtons() {
  // Edit and Delete of every list, binary data included, are enabled only while that list has a
  // selected row.
  for (int tag = 0; tag < ListCount; ++tag) {
    const bool selected = SelectedItem(tag) != nullptr;
    FEditButtons[tag]->setEnabled(selected);
    FDeleteButtons[tag]->setEnabled(selected);
  }
  // Preview follows the questions' selection and Export follows the binary data's, both read from
  // the Delete buttons just set.
  btnPreview->setEnabled(FDeleteButtons[tagQuestions]->isEnabled());
  btnExport->setEnabled(FDeleteButtons[tagBinData]->isEnabled());
}

// ------------------------------------------------------------------ page tags

void TFMain::PageTag(TExam*, const std::string& tag, std::string& value) {
  // Only this tag is handled here; for it, value holds the answer's ID as decimal text.
  if (tag != "{ANSWER:ID=%d}") return;
  int id = 0;
  const char* end = value.data() + value.size();
  // from_chars must consume the whole value: an empty value, "12x" or a number beyond int leaves
  // the value unchanged.
  auto [ptr, ec] = std::from_chars(value.data(), end, id);
  if (ec != std::errc() || ptr != end) return;
  const TAnswer* answer = FExam.Answers()->FindByID(id);
  if (!answer) return;
  char letter = 'a';
  // An answer of a missing question gets "a". Otherwise its position among its question's answers
  // picks the letter: the third answer, at position 2, gives "c".
  if (FExam.Questions()->FindByID(answer->QuestionID())) {
    int position = 0;
    for (const TAnswer* other : FExam.Answers()->OfQuestion(answer->QuestionID())) {
      if (other == answer) break;
      ++position;
    }
    letter = static_cast<char>('a' + position);
  }
  value = std::string(1, letter);
}

}  // namespace rizuzu
