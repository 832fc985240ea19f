// The list tabs: filling, the two filters, the shared Add, Edit and Delete handlers,
// the rows after an edit, the meta variables edited in place, the button state, and
// the answer-reference tag.
#include <charconv>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "bindatalist.h"
#include "filterbox.h"
#include "formmain.h"
#include "formpreview.h"
#include "glyphs.h"
#include "itemcaption.h"
#include "messagebox.h"
#include "scope_exit.h"
#include "stringtable.h"

namespace rizuzu {

namespace {

constexpr int ItemRole = Qt::UserRole;
constexpr int IconRole = Qt::UserRole + 1;

void* RowItem(const QListWidgetItem* row) {
  return row ? reinterpret_cast<void*>(row->data(ItemRole).value<quintptr>()) : nullptr;
}

int QuestionIcon(const TQuestion& question) {
  return (question.Grade().empty() ? 300 : 350) + static_cast<int>(question.QuestionType());
}

}  // namespace

// ------------------------------------------------------------------ filling

void TFMain::RefillLists() {
  {
    ScopeExit quiet([this, was = FFilling] { FFilling = was; });
    FFilling = true;
    cbCategories->Reset(LoadStr(sAllQuestions), LoadStr(sUndefinedQuestions));
    for (TCategory* category : *FExam.Categories()) cbCategories->Append(category);
    cbQuestions->Reset(LoadStr(sAllAnswers), LoadStr(sUndefinedAnswers));
    for (TQuestion* question : *FExam.Questions()) cbQuestions->Append(question);
  }
  FillList(tagCategories);
  ApplyQuestionsFilter();
  ApplyAnswersFilter();
  for (int tag : {tagSimpleTests, tagAdaptiveTests, tagHelpItems, tagMetaVariables}) FillList(tag);
  FillBinData();
  UpdateButtons();
}

void TFMain::FillList(int tag) {
  QListWidget* list = FLists[tag];
  list->clear();
  auto fill = [this, tag](auto* collection, auto passes) {
    for (auto* item : *collection)
      if (passes(*item)) NewRow(tag, item);
  };
  auto all = [](const auto&) { return true; };
  switch (tag) {
    case tagCategories: fill(FExam.Categories(), all); break;
    case tagQuestions:
      fill(FExam.Questions(), [this](const TQuestion& q) { return PassesQuestionsFilter(q); });
      break;
    case tagAnswers:
      fill(FExam.Answers(), [this](const TAnswer& a) { return PassesAnswersFilter(a); });
      break;
    case tagSimpleTests: fill(FExam.SimpleTests(), all); break;
    case tagAdaptiveTests: fill(FExam.AdaptiveTests(), all); break;
    case tagHelpItems: fill(FExam.HelpItems(), all); break;
    case tagMetaVariables: fill(FExam.MetaVariables(), all); break;
    default: break;
  }
}

void TFMain::ApplyQuestionsFilter() {
  FillList(tagQuestions);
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
    case 1: return FExam.Questions()->FindByID(answer.QuestionID()) == nullptr;
    default: {
      auto* question = static_cast<const TQuestion*>(cbQuestions->CurrentItem());
      return question && question->ID() == answer.QuestionID();
    }
  }
}

QListWidgetItem* TFMain::NewRow(int tag, void* item) {
  auto* row = new QListWidgetItem;
  row->setData(ItemRole, QVariant::fromValue(reinterpret_cast<quintptr>(item)));
  UpdateRow(tag, row);
  ScopeExit quiet([this, was = FFilling] { FFilling = was; });
  FFilling = true;
  FLists[tag]->addItem(row);
  return row;
}

void TFMain::UpdateRow(int tag, QListWidgetItem* row) {
  ScopeExit quiet([this, was = FFilling] { FFilling = was; });
  FFilling = true;
  void* item = RowItem(row);
  int icon = -1;
  QString caption;
  switch (tag) {
    case tagCategories: caption = ItemCaption(*static_cast<TCategory*>(item)); break;
    case tagQuestions: {
      auto* question = static_cast<TQuestion*>(item);
      caption = ItemCaption(*question);
      icon = QuestionIcon(*question);
      break;
    }
    case tagAnswers: {
      auto* answer = static_cast<TAnswer*>(item);
      caption = ItemCaption(*answer);
      icon = answer->Cost() == 0 ? 200 : 201;
      // "[ All answers ]" mixes the answers of every question: each row says whose it is.
      if (cbQuestions->currentIndex() == 0) {
        if (const TQuestion* question = FExam.Questions()->FindByID(answer->QuestionID())) {
          caption += tr("   [question %1]").arg(question->ID());
          row->setToolTip(ItemCaption(*question));
        }
      }
      break;
    }
    case tagSimpleTests: caption = ItemCaption(*static_cast<TSimpleTest*>(item)); break;
    case tagAdaptiveTests: caption = ItemCaption(*static_cast<TAdaptiveTest*>(item)); break;
    case tagHelpItems: caption = ItemCaption(*static_cast<THelpItem*>(item)); break;
    case tagMetaVariables:
      caption = QString::fromStdString(static_cast<TMetaVariable*>(item)->Text());
      row->setFlags(row->flags() | Qt::ItemIsEditable);
      break;
    default: break;
  }
  row->setText(caption);
  row->setData(IconRole, icon);
  row->setIcon(icon < 0 ? QIcon() : ListIcon(icon));
}

QListWidgetItem* TFMain::RowOf(int tag, const void* item) const {
  QListWidget* list = FLists[tag];
  for (int i = 0; i < list->count(); ++i)
    if (RowItem(list->item(i)) == item) return list->item(i);
  return nullptr;
}

void* TFMain::SelectedItem(int tag) const {
  if (tag == tagBinData) return const_cast<void*>(lvBinData->SelectedItem());
  const QList<QListWidgetItem*> rows = FLists[tag]->selectedItems();
  return rows.isEmpty() ? nullptr : RowItem(rows.front());
}

// ------------------------------------------------------------------ Add, Edit, Delete

TEditorContext TFMain::EditorContext() const {
  TEditorContext context;
  context.Exam = const_cast<TExam*>(&FExam);
  if (auto* category = static_cast<const TCategory*>(cbCategories->CurrentItem()))
    context.FilterCategoryID = category->ID();
  if (auto* question = static_cast<const TQuestion*>(cbQuestions->CurrentItem()))
    context.FilterQuestionID = question->ID();
  return context;
}

void TFMain::AddItem(int tag, const TTemplate* with) {
  TEditorContext context = EditorContext();
  context.Template = with;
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
      TMetaVariable* variable = FExam.MetaVariables()->Add();
      variable->SetText(LoadStr(sNewVariable).toStdString());
      QListWidgetItem* row = NewRow(tag, variable);
      EditMetaVariable(row);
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
    case tagMetaVariables: EditMetaVariable(RowOf(tag, item)); return;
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
  if (tag == tagBinData) {
    FillBinDataRow(static_cast<TBinaryData*>(item));
    lvBinData->Select(item);
    UpdateButtons();
    return;
  }
  bool passes = true;
  switch (tag) {
    case tagCategories:
      if (!cbCategories->Contains(item)) cbCategories->Append(item);
      cbCategories->Refresh();
      break;
    case tagQuestions:
      if (!cbQuestions->Contains(item)) cbQuestions->Append(item);
      cbQuestions->Refresh();
      passes = PassesQuestionsFilter(*static_cast<TQuestion*>(item));
      break;
    case tagAnswers: passes = PassesAnswersFilter(*static_cast<TAnswer*>(item)); break;
    default: break;
  }
  QListWidget* list = FLists[tag];
  QListWidgetItem* row = RowOf(tag, item);
  if (!passes) {
    delete row;
    UpdateButtons();
    return;
  }
  if (row)
    UpdateRow(tag, row);
  else
    row = NewRow(tag, item);
  list->setCurrentItem(row);
  row->setSelected(true);
  list->scrollToItem(row);
  if (list->isEnabled()) list->setFocus();
  UpdateButtons();
}

bool TFMain::UsedInAdaptiveTest(const TQuestion& question) const {
  for (const TAdaptiveTest* test : *FExam.AdaptiveTests())
    for (const TAdaptiveTestQuestion* node : *test->Questions())
      if (node->QuestionID() == question.ID()) return true;
  return false;
}

void TFMain::DeleteItem(int tag) {
  void* item = SelectedItem(tag);
  if (!item) return;
  if (tag == tagQuestions && UsedInAdaptiveTest(*static_cast<TQuestion*>(item))) {
    ShowMessageBox(LoadStr(sCantDeleteQuestion), LoadStr(sError), mbOK | mbIconError, this);
    return;
  }
  // The filter box loses the entry first: it must never hold a deleted item.
  if (tag == tagCategories || tag == tagQuestions) {
    TFilterBox* box = tag == tagCategories ? cbCategories : cbQuestions;
    {
      ScopeExit quiet([this, was = FFilling] { FFilling = was; });
      FFilling = true;
      box->Remove(item);
      box->setCurrentIndex(0);
    }
    if (tag == tagCategories) ApplyQuestionsFilter();
  }
  if (tag == tagBinData)
    lvBinData->RemoveRow(item);
  else
    delete RowOf(tag, item);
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

void TFMain::EditMetaVariable(QListWidgetItem* row) {
  if (!row) return;
  QListWidget* list = FLists[tagMetaVariables];
  list->setCurrentItem(row);
  list->scrollToItem(row);
  list->setFocus();
  list->editItem(row);
}

void TFMain::MetaVariableChanged(QListWidgetItem* row) {
  if (FFilling || !row) return;
  auto* variable = static_cast<TMetaVariable*>(RowItem(row));
  if (!variable) return;
  const QString text = row->text();
  if (text.isEmpty()) {
    // An empty variable is refused: the row shows the variable's text again.
    UpdateRow(tagMetaVariables, row);
    return;
  }
  variable->SetText(text.toStdString());
}

// ------------------------------------------------------------------ buttons

void TFMain::UpdateButtons() {
  for (int tag = 0; tag < ListCount; ++tag) {
    const bool selected = SelectedItem(tag) != nullptr;
    FEditButtons[tag]->setEnabled(selected);
    FDeleteButtons[tag]->setEnabled(selected);
  }
  btnPreview->setEnabled(FDeleteButtons[tagQuestions]->isEnabled());
  btnExport->setEnabled(FDeleteButtons[tagBinData]->isEnabled());
}

// ------------------------------------------------------------------ page tags

void TFMain::PageTag(TExam*, const std::string& tag, std::string& value) {
  if (tag != "{ANSWER:ID=%d}") return;
  int id = 0;
  const char* end = value.data() + value.size();
  auto [ptr, ec] = std::from_chars(value.data(), end, id);
  if (ec != std::errc() || ptr != end) return;
  const TAnswer* answer = FExam.Answers()->FindByID(id);
  if (!answer) return;
  char letter = 'a';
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
