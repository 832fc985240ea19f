#pragma once
// The questions of a running test with what the candidate did on them: the recorded
// answers, the mark, the notes and the order in which the choices were shown.

#include <memory>
#include <string>
#include <unordered_map>

#include "collection.h"
#include "exam.h"

namespace rizuzu {

class TTest;
class TTestQuestion;

class TTestAnswer : public TCollectionItem {
public:
  // qtSingle/qtMulti: the chosen answer's ID; text types: the question's ID;
  // qtPointOnPicture: -1.
  int ID() const { return FID; }
  void SetID(int value) { FID = value; }
  // qtPointOnPicture: the question's ID; 0 for the other types.
  int QuestionID() const { return FQuestionID; }
  void SetQuestionID(int value) { FQuestionID = value; }
  // The answer ID as text, the decoded typed text, or the clicked point as "X.Y".
  const std::string& Value() const { return FValue; }
  void SetValue(const std::string& value) { FValue = value; }

private:
  friend class TTestAnswers;
  explicit TTestAnswer(TCollectionBase* collection) : TCollectionItem(collection) {}
  int FID = 0;
  int FQuestionID = 0;
  std::string FValue;
};

class TTestAnswers : public TTypedCollection<TTestAnswer> {
public:
  explicit TTestAnswers(TTestQuestion* owner) : FOwner(owner) {}
  ~TTestAnswers() override { Clear(); }
  // A running test belongs to no schema: recording answers never marks the schema
  // modified.
  TExam* Exam() const override { return nullptr; }
  TTestQuestion* GetOwner() const { return FOwner; }
  TTestAnswer* Add();
  TTestAnswer* Add(int id, int questionID, const std::string& value);
  void Assign(const TTestAnswers& source);

private:
  TTestQuestion* FOwner;
};

class TTestQuestion : public TCollectionItem {
public:
  ~TTestQuestion() override;
  // The schema question; it belongs to the TExam, which outlives the test.
  TQuestion* Question() const { return FQuestion; }
  void SetQuestion(TQuestion* value);
  TTestAnswers* Answers() const { return FAnswers.get(); }
  bool Marked() const { return FMarked; }
  void SetMarked(bool value) { FMarked = value; }
  const TStrings& Notes() const { return FNotes; }
  void SetNotes(const TStrings& value) { FNotes = value; }
  // Answer IDs in display order; empty until the question is first shown.
  const TIntArray& AnswerOrder() const { return FAnswerOrder; }
  void SetAnswerOrder(const TIntArray& value) { FAnswerOrder = value; }
  // Copies everything but the place in the collection.
  void Assign(const TTestQuestion& source);

private:
  friend class TTestQuestions;
  explicit TTestQuestion(TCollectionBase* collection);
  TQuestion* FQuestion = nullptr;
  std::unique_ptr<TTestAnswers> FAnswers;
  bool FMarked = false;
  TStrings FNotes;
  TIntArray FAnswerOrder;
};

class TTestQuestions : public TTypedCollection<TTestQuestion> {
public:
  explicit TTestQuestions(TTest* owner) : FOwner(owner) {}
  ~TTestQuestions() override { Clear(); }
  TExam* Exam() const override { return nullptr; }
  TTest* GetOwner() const { return FOwner; }
  TTestQuestion* Add(TQuestion* question = nullptr);
  // The first item whose Question is the given schema question, or none.
  TTestQuestion* FindByQuestion(const TQuestion* question) const;
  void Assign(const TTestQuestions& source);
  void InvalidateIndex() const { FIndexValid = false; }

protected:
  void ItemsChanged() override { InvalidateIndex(); }

private:
  TTest* FOwner;
  mutable std::unordered_map<const TQuestion*, int> FIndex;
  mutable bool FIndexValid = false;
};

}  // namespace rizuzu
