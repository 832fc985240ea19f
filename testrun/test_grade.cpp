// When a question counts as answered, its grade, the score and the category counts.
#include <limits>
#include <unordered_set>
#include <vector>

#include "integer.h"
#include "test.h"

namespace rizuzu {

namespace {

bool IsTextType(TQuestionType type) {
  return type == TQuestionType::qtText || type == TQuestionType::qtCaseSensitiveText;
}

// Wide enough for a 64-bit sum times a 32-bit score.
__extension__ typedef __int128 TWide;

int CostOf(const TExam& exam, int answerID) {
  const TAnswer* answer = exam.Answers()->FindByID(answerID);
  return answer ? answer->Cost() : 0;
}

}  // namespace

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

bool TTest::IsStrict(const TQuestion& question) const {
  return (question.QuestionType() == TQuestionType::qtMulti ||
          question.QuestionType() == TQuestionType::qtPointOnPicture) &&
         (question.AllAnswersMustBeCorrect() || FIsAdaptive);
}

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
      // Lower-cased whole, in the candidate's language: letters such as the Greek final
      // sigma depend on their neighbours.
      std::string typedLower = exact ? std::string() : LocaleLowerCase(typed);
      for (const TAnswer* a : exam.Answers()->OfQuestion(q.ID())) {
        bool match =
            exact ? a->FirstLine() == typed : LocaleLowerCase(a->FirstLine()) == typedLower;
        if (match) return a->Cost();
      }
      return 0;
    }
    case TQuestionType::qtPointOnPicture:
      return GradePoints(question, IsStrict(q));
  }
  return 0;
}

int TTest::GradePoints(const TTestQuestion& question, bool strict) const {
  const TQuestion& q = *question.Question();
  const std::vector<TAnswer*>& areas = q.Exam()->Answers()->OfQuestion(q.ID());
  // Areas are marked used by their answer ID, so two areas that share one ID (a file
  // may hold such) are earned once between them.
  std::unordered_set<int> used;
  std::int64_t grade = 0;
  for (const TTestAnswer* recorded : *question.Answers()) {
    TPoint p;
    bool found = false;
    if (TExam::ParsePoint(recorded->Value(), p)) {
      // Overlapping areas are taken in collection order; each is earned once.
      for (std::size_t i = 0; i < areas.size() && !found; ++i) {
        if (used.contains(areas[i]->ID())) continue;
        TRect r;
        TExam::ParseArea(areas[i]->FirstLine(), r);
        if (r.Left <= p.X && p.X <= r.Right && r.Top <= p.Y && p.Y <= r.Bottom) {
          used.insert(areas[i]->ID());
          grade += areas[i]->Cost();
          found = true;
        }
      }
    }
    if (!found && strict) return 0;
  }
  return ClampToInt(grade);
}

bool TTest::IsCorrect(const TTestQuestion& question) const {
  const TQuestion* q = question.Question();
  return q && GradeQuestion(question) == q->MaxScore();
}

std::string TTest::AnswerLetter(const TTestQuestion& question, int answerID) {
  const TIntArray& order = question.AnswerOrder();
  for (std::size_t i = 0; i < order.size(); ++i)
    if (order[i] == answerID) return AnswerLetterAt(i);
  return {};
}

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
      if (a->ID() == order[i]) letters += AnswerLetterAt(i);
  return letters;
}

std::int64_t TTest::MaxScore() const {
  std::int64_t max = 0;
  for (const TTestQuestion* tq : *FQuestions)
    if (tq->Question()) max += tq->Question()->MaxScore();
  return max;
}

TTestScore TTest::ComputeScore(const TExam& exam) const {
  std::int64_t sum = 0;
  for (const TTestQuestion* tq : *FQuestions) sum += GradeQuestion(*tq);
  std::int64_t max = MaxScore();
  TTestScore result;
  // Multiplication first, then a division that truncates toward zero. The product of a
  // 64-bit sum and a 32-bit total needs up to 95 bits, so it is taken in 128; a test
  // without any points to earn scores 0.
  if (max != 0) {
    const TWide score = TWide{sum} * exam.TotalScore() / max;
    result.Score = score > std::numeric_limits<int>::max()   ? std::numeric_limits<int>::max()
                   : score < std::numeric_limits<int>::min() ? std::numeric_limits<int>::min()
                                                             : static_cast<int>(score);
  }
  result.Passed = result.Score >= exam.PassingScore();
  return result;
}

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
