// Building the test, the adaptive walk, the answer order and the schema's events.
#include "test.h"

#include <algorithm>

#include "integer.h"

namespace rizuzu {

TTest::TTest() : FQuestions(std::make_unique<TTestQuestions>(this)) {
  // Seeded once per object from the system's entropy source: seeding from the clock
  // would give two tests started within the same second the same orders.
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  FRandom.seed(seed);
}

TTest::~TTest() = default;

void TTest::SeedRandom(std::uint32_t seed) { FRandom.seed(seed); }

void TTest::SetQuestions(const TTestQuestions& value) { FQuestions->Assign(value); }

void TTest::Clear() {
  FQuestions->Clear();
  FAdaptiveNode = nullptr;
  FIsAdaptive = false;
  FWalkEnded = false;
  FTestTime = 0;
}

void TTest::StartSimpleTest(TExam& exam, const TSimpleTest& test) {
  Clear();
  const TSimpleTestQuestions& entries = *test.Questions();
  // An entry may name a question that no longer exists; there is nothing to ask then.
  for (const TSimpleTestQuestion* entry : entries)
    if (TQuestion* question = exam.Questions()->FindByID(entry->QuestionID()))
      FQuestions->Add(question);
  // The test's share of the schema's time, by its share of the schema's questions.
  std::int64_t all = exam.Questions()->Count();
  FTestTime = all == 0 ? 0 : ClampToInt(std::int64_t{entries.Count()} * exam.Time() / all);
}

bool TTest::StartAdaptiveTest(TExam& exam, const TAdaptiveTest& test) {
  Clear();
  FIsAdaptive = true;
  FTestTime = test.Time();
  TAdaptiveTestQuestion* root = test.Root();
  TQuestion* question = root ? exam.Questions()->FindByID(root->QuestionID()) : nullptr;
  if (!question) {
    FWalkEnded = true;
    return false;
  }
  FQuestions->Add(question);
  FAdaptiveNode = root;
  return true;
}

void TTest::StartCustomTest(const std::vector<TQuestion*>& questions, int testTime) {
  Clear();
  for (TQuestion* question : questions)
    if (question) FQuestions->Add(question);
  FTestTime = testTime;
}

int TTest::AdaptiveStepLimit() const {
  // A walk from the root to a leaf meets every node at most once, so it never holds
  // more questions than the tree has nodes; a longer walk means the tree loops back.
  return FAdaptiveNode ? FAdaptiveNode->Test()->Questions()->Count() : 0;
}

bool TTest::NextAdaptiveQuestion(TExam& exam) {
  if (!FIsAdaptive || FQuestions->Count() == 0) return false;
  // A node without a correct child is a leaf, whatever the grade.
  if (AdaptiveWalkComplete()) {
    FWalkEnded = true;
    return false;
  }
  int grade = GradeQuestion(*FQuestions->Items(FQuestions->Count() - 1));
  TAdaptiveTestQuestion* next =
      grade <= 0 ? FAdaptiveNode->IncorrectChild() : FAdaptiveNode->CorrectChild();
  TQuestion* question = next ? exam.Questions()->FindByID(next->QuestionID()) : nullptr;
  if (!question) {
    // The tree has no branch for this outcome: the test ends here.
    FWalkEnded = true;
    return false;
  }
  FAdaptiveNode = next;
  FQuestions->Add(question);
  return true;
}

bool TTest::AdaptiveWalkComplete() const {
  if (!FIsAdaptive) return false;
  return FWalkEnded || !FAdaptiveNode || !FAdaptiveNode->CorrectChild() ||
         FQuestions->Count() >= AdaptiveStepLimit();
}

TTestQuestion* TTest::FindTestQuestion(const TQuestion* question) const {
  return FQuestions->FindByQuestion(question);
}

void TTest::PrepareAnswerOrder(TTestQuestion& question, bool randomize) {
  if (!question.AnswerOrder().empty() || !question.Question()) return;
  const TQuestion& q = *question.Question();
  TIntArray ids;
  for (const TAnswer* answer : q.Exam()->Answers()->OfQuestion(q.ID())) ids.push_back(answer->ID());
  if (randomize) {
    // Each position takes a uniformly chosen one of the identifiers still left.
    TIntArray order;
    order.reserve(ids.size());
    while (!ids.empty()) {
      std::uniform_int_distribution<std::size_t> pick(0, ids.size() - 1);
      auto it = ids.begin() + static_cast<std::ptrdiff_t>(pick(FRandom));
      order.push_back(*it);
      ids.erase(it);
    }
    ids = std::move(order);
  }
  question.SetAnswerOrder(ids);
}

void TTest::OnAnswersOrder(TExam*, const TQuestion* question, TIntArray& order) const {
  // A question that is not part of the test, or not prepared yet, keeps the order the
  // renderer proposed instead of losing all its choices.
  const TTestQuestion* tq = FindTestQuestion(question);
  if (tq && !tq->AnswerOrder().empty()) order = tq->AnswerOrder();
}

void TTest::OnCalculateCategoryResult(TExam*, const TCategory* category, int& questionsCount,
                                      int& correctCount) const {
  if (!category) return;
  TCategoryCounts counts = CategoryResult(*category);
  questionsCount = ClampToInt(std::int64_t{questionsCount} + counts.Questions);
  correctCount = ClampToInt(std::int64_t{correctCount} + counts.Correct);
}

TOnAnswersOrderEvent TTest::AnswersOrderHandler() const {
  return [this](TExam* sender, const TQuestion* question, TIntArray& order) {
    OnAnswersOrder(sender, question, order);
  };
}

TOnCalculateCategoryResultEvent TTest::CategoryResultHandler() const {
  return [this](TExam* sender, const TCategory* category, int& questions, int& correct) {
    OnCalculateCategoryResult(sender, category, questions, correct);
  };
}

}  // namespace rizuzu
