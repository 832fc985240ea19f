// GIFT and Aiken item banks: any text is read into a schema or reported, never more.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exam.h"
#include "gift.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (int format = 0; format < 2; ++format) {
    rizuzu::TExam exam;
    exam.Reset();
    rizuzu::exchange::TReport report;
    if (format == 0) rizuzu::exchange::ImportGift(text, exam, report);
    else rizuzu::exchange::ImportAiken(text, exam, report);
    // What came in is what the report counts, and every answer belongs to a question.
    if (exam.Questions()->Count() != report.Questions) __builtin_trap();
    for (const rizuzu::TAnswer* a : *exam.Answers())
      if (!exam.Questions()->FindByID(a->QuestionID())) __builtin_trap();
  }
  return 0;
}
