// When a question counts as answered, its grade, the score and the category counts.
#include <algorithm>
#include <limits>
#include <vector>

#include "test.h"

namespace rizuzu {

namespace {

// Both text kinds; the case-sensitive one differs only in how GradeQuestion compares.
bool IsTextType(TQuestionType type) {
  return type == TQuestionType::qtText || type == TQuestionType::qtCaseSensitiveText;
}

// Grades are 32-bit; a sum beyond that range stays at its end instead of wrapping
// into a grade of the wrong sign.
int ClampToInt(std::int64_t value) {
  // For example, a sum of 3,000,000,000 becomes 2,147,483,647, and a sum of -3,000,000,000 becomes
  // -2,147,483,648.
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

// An ID the exam does not know costs 0, so in strict grading it voids the question just as a wrong
// choice does.
int CostOf(const TExam& exam, int answerID) {
  const TAnswer* answer = exam.Answers()->FindByID(answerID);
  return answer ? answer->Cost() : 0;
}

}  // namespace

// n is the number of recorded answers and k is the count from CountCurrentAnswers. Single needs
// exactly one answer, and text needs one non-empty answer. Multi and picture need at least one,
// and exactly k when k is not 0: with k = 2, one click leaves the question unanswered and it
// grades 0. A missing question or an unlisted type counts as unanswered.
bool TTest::IsAnswered(const TTestQuestion& question) const {
  const TQuestion* q = question.Question();
  if (!q) return false;
  const TTestAnswers& answers = *question.Answers();
  int n = answers.Count();
  int k = q->CountCurrentAnswers();
  switch (q->QuestionType()) {
    case TQuestionType::qtSingle:
      return n == 1;
    case TQuestionType::qtText:
    case TQuestionType::qtCaseSensitiveText:
      return n == 1 && !answers.Items(0)->Value().empty();
    case TQuestionType::qtMulti:
    case TQuestionType::qtPointOnPicture:
      return n > 0 && (k == 0 || n == k);
  }
  return false;
}

// Only multi and picture questions can be strict: either because the question requires all answers
// to be correct or because the test is adaptive.
bool TTest::IsStrict(const TQuestion& question) const {
  return (question.QuestionType() == TQuestionType::qtMulti ||
          question.QuestionType() == TQuestionType::qtPointOnPicture) &&
         (question.AllAnswersMustBeCorrect() || FIsAdaptive);
}

// An unanswered question grades 0. Single earns the cost of its one choice. Multi sums the chosen
// costs, but in strict mode any cost of 0 or less voids everything: with choices costing 2, 3 and
// -1, the grade is 4 when not strict and 0 when strict.
int TTest::GradeQuestion(const TTestQuestion& question) const {
  if (!IsAnswered(question)) return 0;
  const TQuestion& q = *question.Question();
  const TExam& exam = *q.Exam();
  const TTestAnswers& answers = *question.Answers();
  switch (q.QuestionType()) {
    case TQuestionType::qtSingle:
      return CostOf(exam, answers.Items(0)->ID());
    case TQuestionType::qtMulti: {
      bool strict = IsStrict(q);
      std::int64_t sum = 0;
      for (const TTestAnswer* a : answers) {
        int cost = CostOf(exam, a->ID());
        if (strict && cost <= 0) return 0;
        sum += cost;
      }
      return ClampToInt(sum);
    }
    case TQuestionType::qtText:
    case TQuestionType::qtCaseSensitiveText: {
      bool exact = q.QuestionType() == TQuestionType::qtCaseSensitiveText;
      const std::string& typed = answers.Items(0)->Value();
      // The lowered input is computed once, outside the loop; exact comparison does not need it.
      std::string typedLower = exact ? std::string() : LowerCase(typed);
      // Only each answer's first line is compared, and the first match in collection order sets
      // the grade; no match gives 0.
      for (const TAnswer* a : exam.Answers()->OfQuestion(q.ID())) {
        bool match = exact ? a->FirstLine() == typed : LowerCase(a->FirstLine()) == typedLower;
        if (match) return a->Cost();
      }
      return 0;
    }
    case TQuestionType::qtPointOnPicture:
      return GradePoints(question, IsStrict(q));
  }
  return 0;
}

// Each recorded point earns the cost of the first unused area containing it, edges included. Two
// clicks in one area earn it once: the second finds no unused area. A point that is unreadable or
// outside every unused area adds nothing, but in strict mode it makes the whole grade 0.
int TTest::GradePoints(const TTestQuestion& question, bool strict) const {
  const TQuestion& q = *question.Question();
  const std::vector<TAnswer*>& areas = q.Exam()->Answers()->OfQuestion(q.ID());
  std::vector<bool> used(areas.size(), false);
  std::int64_t grade = 0;
  for (const TTestAnswer* recorded : *question.Answers()) {
    TPoint p;
    bool found = false;
    if (TExam::ParsePoint(recorded->Value(), p)) {
      // Overlapping areas are taken in collection order; each is earned once.
      for (std::size_t i = 0; i < areas.size() && !found; ++i) {
        if (used[i]) continue;
        TRect r;
        TExam::ParseArea(areas[i]->FirstLine(), r);
        if (r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom) {
          used[i] = true;
          grade += areas[i]->Cost();
          found = true;
        }
      }
    }
    if (!found && strict) return 0;
  }
  return ClampToInt(grade);
}

// Correct means full marks, the grade equal to the question's MaxScore; partial credit does not
// count, and a missing question is never correct.
bool TTest::IsCorrect(const TTestQuestion& question) const {
  const TQuestion* q = question.Question();
  return q && GradeQuestion(question) == q->MaxScore();
}

// The letter is the answer's position in the display order: position 0 gives "a", position 2 gives
// "c". An ID not in the order gives an empty string.
std::string TTest::AnswerLetter(const TTestQuestion& question, int answerID) {
  const TIntArray& order = question.AnswerOrder();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == answerID) return std::string(1, static_cast<char>('a' + i));
  return {};
}

// Text and picture questions, and a missing question, show "Interactive"; a question without
// answers shows "[none]". For example, with order {7, 3, 9} and the choices 9 then 7, the loops
// give "ac".
std::string TTest::ResponseLetters(const TTestQuestion& question) const {
  const TQuestion* q = question.Question();
  if (!q || IsTextType(q->QuestionType()) ||
      q->QuestionType() == TQuestionType::qtPointOnPicture)
    return "Interactive";
  const TTestAnswers& answers = *question.Answers();
  if (answers.Count() == 0) return "[none]";
  // Display order, whatever order the candidate clicked in.
  std::string letters;
  const TIntArray& order = question.AnswerOrder();
  for (std::size_t i = 0; i < order.size(); ++i)
    for (const TTestAnswer* a : answers)
      if (a->ID() == order[i]) letters += static_cast<char>('a' + i);
  return letters;
}

// Summed in 64 bits; entries without a question add nothing.
std::int64_t TTest::MaxScore() const {
  std::int64_t max = 0;
  for (const TTestQuestion* tq : *FQuestions)
    if (tq->Question()) max += tq->Question()->MaxScore();
  return max;
}

// For example, 7 of 10 points with TotalScore 100 gives 700 / 10 = 70, and 2 of 3 gives 200 / 3 =
// 66. Passed compares the scaled score with PassingScore.
TTestScore TTest::ComputeScore(const TExam& exam) const {
  std::int64_t sum = 0;
  for (const TTestQuestion* tq : *FQuestions) sum += GradeQuestion(*tq);
  std::int64_t max = MaxScore();
  TTestScore result;
  // Multiplication first, then a division that truncates toward zero. The product is
  // taken in 64 bits, so a large TotalScore cannot overflow into a wrong score; a test
  // without any points to earn scores 0.
  result.Score = max == 0 ? 0 : ClampToInt(sum * exam.TotalScore() / max);
  result.Passed = result.Score >= exam.PassingScore();
  return result;
}

// Counts the category's questions and, in Correct, those with a grade above 0.
TCategoryCounts TTest::CategoryResult(const TCategory& category) const {
  TCategoryCounts counts;
  for (const TTestQuestion* tq : *FQuestions) {
    if (!tq->Question() || tq->Question()->CategoryID() != category.ID()) continue;
    ++counts.Questions;
    // A partly earned question counts here, unlike in IsCorrect.
    if (GradeQuestion(*tq) > 0) ++counts.Correct;
  }
  return counts;
}

}  // namespace rizuzu
