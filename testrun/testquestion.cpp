/*
 * Creates, fills and copies the answers recorded for a test question and the list of test
 * questions. The list keeps a map from schema question to position that is built only on the first
 * FindByQuestion after a change. SetQuestion and every change to the items clear that map, so
 * lookups stay correct after adds, removals and reassignments.
 */
#include "testquestion.h"

namespace rizuzu {

TTestAnswer* TTestAnswers::Add() {
  // Append takes ownership of the new item through the unique_ptr, so callers get a raw pointer
  // they must not delete.
  return static_cast<TTestAnswer*>(Append(std::unique_ptr<TCollectionItem>(new TTestAnswer(this))));
}

TTestAnswer* TTestAnswers::Add(int id, int questionID, const std::string& value) {
  TTestAnswer* answer = Add();
  answer->SetID(id);
  answer->SetQuestionID(questionID);
  answer->SetValue(value);
  return answer;
}

void TTestAnswers::Assign(const TTestAnswers& source) {
  // Without this guard Clear would empty the source before anything is copied from it.
  if (&source == this) return;
  Clear();
  for (const TTestAnswer* a : source) Add(a->ID(), a->QuestionID(), a->Value());
}

TTestQuestion::TTestQuestion(TCollectionBase* collection)
    : TCollectionItem(collection), FAnswers(std::make_unique<TTestAnswers>(this)) {}

TTestQuestion::~TTestQuestion() = default;

void TTestQuestion::SetQuestion(TQuestion* value) {
  if (FQuestion == value) return;
  FQuestion = value;
  if (auto* owner = static_cast<TTestQuestions*>(Collection())) owner->InvalidateIndex();
}

void TTestQuestion::Assign(const TTestQuestion& source) {
  if (&source == this) return;
  // Goes through SetQuestion rather than the field, so the owner's index is dropped when the
  // question changes.
  SetQuestion(source.FQuestion);
  FAnswers->Assign(*source.FAnswers);
  FMarked = source.FMarked;
  FNotes = source.FNotes;
  FAnswerOrder = source.FAnswerOrder;
}

TTestQuestion* TTestQuestions::Add(TQuestion* question) {
  auto* item = static_cast<TTestQuestion*>(
      Append(std::unique_ptr<TCollectionItem>(new TTestQuestion(this))));
  item->SetQuestion(question);
  return item;
}

TTestQuestion* TTestQuestions::FindByQuestion(const TQuestion* question) const {
  if (!question) return nullptr;
  if (!FIndexValid) {
    FIndex.clear();
    // From the end, so that the first occurrence of a question wins.
    for (int i = Count() - 1; i >= 0; --i)
      if (const TQuestion* q = Items(i)->Question()) FIndex[q] = i;
    FIndexValid = true;
  }
  auto it = FIndex.find(question);
  return it == FIndex.end() ? nullptr : Items(it->second);
}

void TTestQuestions::Assign(const TTestQuestions& source) {
  if (&source == this) return;
  Clear();
  for (const TTestQuestion* q : source) Add()->Assign(*q);
}

}  // namespace rizuzu
