#include "validation.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "checkimage.h"
#include "messages.h"

namespace rizuzu {

namespace {

// Numbers items by ID. IDs that NextID handed out are dense from 0, so an array serves
// them; any other ID (a hand-edited file) goes to a hash map.
class TIDSlots {
public:
  // dense is storage the caller keeps between calls (see TScratch).
  TIDSlots(int nextID, int count, std::vector<int>& dense);
  // The slot of id, or -1 when it has none.
  int Find(int id) const;
  // The slot of id; a new id gets slot.
  int Insert(int id, int slot);

private:
  std::vector<int>& FDense;
  std::unordered_map<int, int> FOther;
};

TIDSlots::TIDSlots(int nextID, int count, std::vector<int>& dense) : FDense(dense) {
  FDense.clear();
  // A NextID far above the number of items would make the array mostly holes.
  if (nextID > 0 && nextID <= 4LL * count + 1024) FDense.assign(nextID, -1);
}

int TIDSlots::Find(int id) const {
  if (id >= 0 && id < static_cast<int>(FDense.size())) return FDense[id];
  auto it = FOther.find(id);
  return it == FOther.end() ? -1 : it->second;
}

int TIDSlots::Insert(int id, int slot) {
  if (id >= 0 && id < static_cast<int>(FDense.size())) {
    if (FDense[id] < 0) FDense[id] = slot;
    return FDense[id];
  }
  return FOther.emplace(id, slot).first->second;
}

// What the rules need to know about the answers of one question ID. Everything is
// gathered in one walk over Answers, so that no rule scans all answers per question.
struct TAnswerFacts {
  int Count = 0;
  int Correct = 0;            // answers with a positive cost
  bool ZeroCost = false;      // some answer costs exactly 0
  bool EmptyValue = false;    // some answer has an empty first line
  bool EqualCost = true;      // the walk of the equal-cost rule passes
  int Reference = 0;          // that walk's reference cost so far
  bool Text = false;          // some question with this ID is a text question
  bool Picture = false;       // some question with this ID is a point-on-picture one
  std::vector<int> BadAreas;  // IDs of answers whose first line is no area, in order
};

// One question as the rules see it, kept small and in one array: the rules walk the
// questions many times, and this keeps those walks off the scattered model objects.
struct TQuestionFacts {
  const TQuestion* Question;
  int ID;
  TQuestionType Type;
  int CountCurrentAnswers;
  bool NoCategory;
  bool NoGrade;
  bool NoDisplayID;
  int Answers;  // index into the answer facts
  bool Is(TQuestionType type) const { return Type == type; }
  bool IsText() const {
    return Type == TQuestionType::qtText || Type == TQuestionType::qtCaseSensitiveText;
  }
};

// Working storage kept from one call to the next. Validating a large schema needs a few
// megabytes of tables; allocating them afresh each time made the allocator hand the
// pages back and fault them in again on every call, which cost more than the rules.
struct TScratch {
  std::vector<TQuestionFacts> Questions;
  std::vector<TAnswerFacts> Answers;
  std::vector<int> QuestionsByCategory;
  std::vector<int> CategoryDense;
  std::vector<int> QuestionDense;
};

// The shared storage, or a private one while an outer call (reached again through a
// host's tag handler during a picture check) still holds it.
class TScratchLease {
public:
  TScratchLease() {
    thread_local TScratch shared;
    thread_local bool busy = false;
    if (busy) {
      FOwn = std::make_unique<TScratch>();
      FScratch = FOwn.get();
    } else {
      FBusy = &busy;
      busy = true;
      FScratch = &shared;
    }
  }
  ~TScratchLease() {
    if (FBusy) *FBusy = false;
  }
  TScratch& operator*() const { return *FScratch; }

private:
  TScratch* FScratch = nullptr;
  std::unique_ptr<TScratch> FOwn;
  bool* FBusy = nullptr;
};

class TChecker {
public:
  TChecker(TStrings* errors, TStrings* warnings, TExam& exam, TScratch& scratch);
  int Run();

private:
  void Error(int id, std::initializer_list<TMessageArg> args = {});
  void Warning(int id, std::initializer_list<TMessageArg> args = {});
  const TAnswerFacts& AnswersOf(const TQuestionFacts& q) const { return FAnswers[q.Answers]; }
  int QuestionsIn(const TCategory* c) const;
  bool PictureLoads(const TQuestion* q) const;

  void CheckTestsAndCategories();
  void CheckQuestions();
  void CheckChoiceQuestions();
  void CheckPictureQuestions();
  void CheckTextQuestions();

  TStrings* FErrors;
  TStrings* FWarnings;
  TExam& FExam;  // not changed; the picture loader takes it for the link's page tags
  int FErrorCount = 0;
  std::vector<TQuestionFacts>& FQuestions;
  std::vector<TAnswerFacts>& FAnswers;  // one per distinct question ID
  TIDSlots FCategorySlots;
  std::vector<int>& FQuestionsByCategory;  // by category slot
};

TChecker::TChecker(TStrings* errors, TStrings* warnings, TExam& exam, TScratch& scratch)
    : FErrors(errors),
      FWarnings(warnings),
      FExam(exam),
      FQuestions(scratch.Questions),
      FAnswers(scratch.Answers),
      FCategorySlots(exam.Categories()->NextID(), exam.Categories()->Count(),
                     scratch.CategoryDense),
      FQuestionsByCategory(scratch.QuestionsByCategory) {
  FQuestions.clear();
  FAnswers.clear();
  FQuestionsByCategory.clear();
  for (const TCategory* c : *exam.Categories())
    if (FCategorySlots.Insert(c->ID(), static_cast<int>(FQuestionsByCategory.size())) ==
        static_cast<int>(FQuestionsByCategory.size()))
      FQuestionsByCategory.push_back(0);
  const TQuestions& questions = *exam.Questions();
  TIDSlots factsOfID(questions.NextID(), questions.Count(), scratch.QuestionDense);
  FQuestions.reserve(questions.Count());
  for (const TQuestion* q : questions) {
    const int slot = factsOfID.Insert(q->ID(), static_cast<int>(FAnswers.size()));
    if (slot == static_cast<int>(FAnswers.size())) FAnswers.emplace_back();
    TAnswerFacts& facts = FAnswers[slot];
    FQuestions.push_back({q, q->ID(), q->QuestionType(), q->CountCurrentAnswers(),
                          q->CategoryID() < 0, q->Grade().empty(), q->DisplayID().empty(),
                          slot});
    // Values and areas are read only for the kinds whose rules look at them.
    facts.Text = facts.Text || FQuestions.back().IsText();
    facts.Picture = facts.Picture || FQuestions.back().Is(TQuestionType::qtPointOnPicture);
    if (int c = FCategorySlots.Find(q->CategoryID()); c >= 0) ++FQuestionsByCategory[c];
  }
  TRect area;
  for (const TAnswer* a : *exam.Answers()) {
    const int slot = factsOfID.Find(a->QuestionID());
    if (slot < 0) continue;  // belongs to no question
    TAnswerFacts& f = FAnswers[slot];
    const int cost = a->Cost();
    ++f.Count;
    if (cost > 0) ++f.Correct;
    if (cost == 0) f.ZeroCost = true;
    if (f.Text && (a->Text().empty() || a->Text().front().empty())) f.EmptyValue = true;
    // The first non-zero cost sets the price every later answer must have; answers
    // before it that cost nothing do not count against the question.
    if (f.Reference == 0)
      f.Reference = cost;
    else if (cost != f.Reference)
      f.EqualCost = false;
    if (f.Picture && !TExam::ParseArea(a->FirstLine(), area)) f.BadAreas.push_back(a->ID());
  }
}

void TChecker::Error(int id, std::initializer_list<TMessageArg> args) {
  ++FErrorCount;
  if (FErrors) FErrors->push_back(FormatMessage(id, args));
}

void TChecker::Warning(int id, std::initializer_list<TMessageArg> args) {
  if (FWarnings) FWarnings->push_back(FormatMessage(id, args));
}

int TChecker::QuestionsIn(const TCategory* c) const {
  return FQuestionsByCategory[FCategorySlots.Find(c->ID())];
}

bool TChecker::PictureLoads(const TQuestion* q) const {
  TPicture picture;
  return LoadPictureLink(q->Value(), &picture, &FExam);
}

int TChecker::Run() {
  const bool predefined = FExam.SimpleTests()->Count() > 0 || FExam.AdaptiveTests()->Count() > 0;
  if (!predefined) Warning(2000);
  CheckTestsAndCategories();
  CheckQuestions();
  CheckChoiceQuestions();
  CheckPictureQuestions();
  if (FExam.TotalScore() < FExam.PassingScore()) Error(2019);
  if (!predefined && !FExam.DefineCustomTest()) Error(2020);
  for (const TQuestionFacts& q : FQuestions)
    if (AnswersOf(q).Correct == 0) Error(2021, {q.ID});
  CheckTextQuestions();
  return FErrorCount;
}

// 2001 to 2004. Adaptive tests are not looked at: an empty one is never reported.
void TChecker::CheckTestsAndCategories() {
  for (const TSimpleTest* t : *FExam.SimpleTests())
    if (t->Questions()->Count() == 0) Error(2001, {t->Text()});
  if (FExam.Categories()->Count() == 0) Error(2002);
  for (const TCategory* c : *FExam.Categories())
    if (QuestionsIn(c) == 0) Error(2003, {c->Text()});
  if (FExam.Questions()->Count() == 0) Error(2004);
}

// 2005 to 2008, whatever the kind of question. Only a negative CategoryID counts as
// "no category"; one that names no category is left alone.
void TChecker::CheckQuestions() {
  for (const TQuestionFacts& q : FQuestions)
    if (AnswersOf(q).Count == 0) Error(2005, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.NoCategory) Error(2006, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.NoGrade) Warning(2007, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.NoDisplayID) Warning(2008, {q.ID});
}

// 2009 to 2013: the number of correct answers of single and multiple choice, and text
// answers that are worth nothing.
void TChecker::CheckChoiceQuestions() {
  constexpr TQuestionType single = TQuestionType::qtSingle, multi = TQuestionType::qtMulti;
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(multi) && AnswersOf(q).Count < 2) Error(2009, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(multi) && AnswersOf(q).Correct < 2) Warning(2010, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(single) && AnswersOf(q).Correct > 1) Error(2011, {q.ID});
  // CountCurrentAnswers 0 means "no fixed number", so there is nothing to compare.
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(multi) && q.CountCurrentAnswers > 0 && q.CountCurrentAnswers != AnswersOf(q).Correct)
      Error(2012, {q.ID, AnswersOf(q).Correct, q.CountCurrentAnswers});
  for (const TQuestionFacts& q : FQuestions)
    if (q.IsText() && AnswersOf(q).ZeroCost) Error(2013, {q.ID});
}

// 2014 to 2018: the picture and the number of areas, the categories' default number of
// questions (its place in the order is between these), and the areas themselves.
void TChecker::CheckPictureQuestions() {
  constexpr TQuestionType picture = TQuestionType::qtPointOnPicture;
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(picture) && !PictureLoads(q.Question)) Error(2014, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(picture) && AnswersOf(q).Count != q.CountCurrentAnswers)
      Error(2015, {q.ID, AnswersOf(q).Count, q.CountCurrentAnswers});
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(picture) && q.CountCurrentAnswers < 1) Error(2016, {q.ID});
  for (const TCategory* c : *FExam.Categories()) {
    const int count = QuestionsIn(c);
    if (count < c->Questions()) Error(2017, {c->Text(), c->Questions(), count});
  }
  for (const TQuestionFacts& q : FQuestions)
    if (q.Is(picture))
      for (int answer : AnswersOf(q).BadAreas) Error(2018, {answer});
}

// 2022 and 2023: every text answer needs a value, and all of them the same price.
void TChecker::CheckTextQuestions() {
  for (const TQuestionFacts& q : FQuestions)
    if (q.IsText() && AnswersOf(q).EmptyValue) Error(2022, {q.ID});
  for (const TQuestionFacts& q : FQuestions)
    if (q.IsText() && !AnswersOf(q).EqualCost) Error(2023, {q.ID});
}

}  // namespace

int CheckErrors(TStrings* Errors, TStrings* Warnings, TExam* Exam) {
  TScratchLease scratch;
  return TChecker(Errors, Warnings, *Exam, *scratch).Run();
}

}  // namespace rizuzu
