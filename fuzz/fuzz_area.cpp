// Areas ("L.T:R.B") and points ("X.Y") as answers and recorded clicks hold them: a
// text that parses writes back to the same numbers, and grading a point-on-picture
// question with any areas and clicks stays within its bounds.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "exam.h"
#include "fuzz_support.h"
#include "test.h"

namespace {

using namespace rizuzu;

// Starts r at 1.2:3.4 so a refused text can be seen to clear it to an empty rectangle. An accepted
// area is written back in L.T:R.B form and must parse to the same four numbers.
void CheckArea(const std::string& text) {
  TRect r{1, 2, 3, 4};
  if (!TExam::ParseArea(text, r)) {
    if (!(r == TRect{})) fuzzing::Fail("a refused area leaves numbers behind");
    return;
  }
  TRect back;
  const std::string written = std::to_string(r.Left) + "." + std::to_string(r.Top) + ":" +
                              std::to_string(r.Right) + "." + std::to_string(r.Bottom);
  if (!TExam::ParseArea(written, back) || !(back == r))
    fuzzing::Fail("an area does not read back: " + written);
}

// Unlike an area, a refused point must stay 5.6, untouched. An accepted one is written as X.Y and
// must read back equal.
void CheckPoint(const std::string& text) {
  TPoint p{5, 6};
  if (!TExam::ParsePoint(text, p)) {
    if (p.X != 5 || p.Y != 6) fuzzing::Fail("a refused point changed the point");
    return;
  }
  TPoint back;
  const std::string written = std::to_string(p.X) + "." + std::to_string(p.Y);
  if (!TExam::ParsePoint(written, back) || back.X != p.X || back.Y != p.Y)
    fuzzing::Fail("a point does not read back: " + written);
}

}  // namespace

// Builds one point-on-picture question with zero to four answers, each an area text with a fuzzed
// cost. Every remaining byte then becomes recorded clicks before grading.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  TExam exam;
  TQuestion* q = exam.Questions()->Add();
  q->SetQuestionType(TQuestionType::qtPointOnPicture);
  q->SetAllAnswersMustBeCorrect(in.ConsumeBool());
  for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n) {
    const std::string area = in.ConsumeRandomLengthString(40);
    CheckArea(area);
    TAnswer* a = exam.Answers()->Add();
    a->SetID(exam.Answers()->TakeNextID());
    a->SetQuestionID(q->ID());
    a->SetText({area});
    a->SetCost(in.ConsumeIntegral<int>());
  }
  TTest test;
  test.StartCustomTest({q}, 0);
  TTestQuestion* tq = test.Questions()->Items(0);
  while (in.remaining_bytes() > 0) {
    const std::string point = in.ConsumeRandomLengthString(40);
    CheckPoint(point);
    tq->Answers()->Add(-1, q->ID(), point);
  }
  const int grade = test.GradeQuestion(*tq);
  // Summed in 64 bits because four positive int costs can exceed the int range.
  std::int64_t positive = 0;
  for (const TAnswer* a : exam.Answers()->OfQuestion(q->ID())) positive += a->Cost() > 0 ? a->Cost() : 0;
  // A grade may not exceed the sum of the positive costs; grades of zero or less are not checked.
  if (grade > positive && grade > 0) fuzzing::Fail("a grade above what the areas can give");
  // Called only so its code runs on these inputs; its result is not checked.
  test.IsCorrect(*tq);
  return 0;
}
