/*
 * Counts base64 sizes, formats byte counts for messages, and keeps one import's running totals
 * against the limits, throwing a translated message that names the limit when an item would pass
 * one. AddQuestion and AddAnswer check their own count and then the shared text total through
 * AddText, and count the item only after both checks pass.
 */
#include "schemalimits.h"

#include <stdexcept>
#include "translate.h"

namespace rizuzu {

std::uint64_t DecodedSize(std::string_view base64Text) {
  std::uint64_t chars = 0;
  for (char c : base64Text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
        c == '/')
      ++chars;
  // A final group of two or three characters gives one or two bytes; a lone one none.
  const std::uint64_t rest = chars % 4;
  // Ten alphabet characters are two full groups (6 bytes) and a rest of 2 (1 byte), giving 7; "="
  // padding and line breaks are not counted.
  return chars / 4 * 3 + (rest > 1 ? rest - 1 : 0);
}

std::string SizeText(std::uint64_t bytes) {
  // Only exact multiples of a MiB get the MiB form: 64 MiB shows both numbers, 1,000,000 bytes
  // only the byte count.
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
    return Format(translate("SchemaLimits", "%1 bytes (%2 MiB)"),
                  {LocaleNumber(bytes), LocaleNumber(bytes >> 20)});
  return Format(translate("SchemaLimits", "%1 bytes"), {LocaleNumber(bytes)});
}

namespace {

// what is a sentence with %1 for the limit.
[[noreturn]] void Refuse(const std::string& what, const std::string& limit) {
  throw std::runtime_error(Format(what, {limit}));
}

std::string Count(std::uint64_t n) { return LocaleCount(n); }

}  // namespace

void TImportBudget::AddQuestion(std::uint64_t textBytes) {
  if (FQuestions + 1 > MaxImportedQuestions)
    Refuse(translate("SchemaLimits", "The file holds more than %1 questions, more than one "
                                     "import may add; split it into smaller files."),
           Count(MaxImportedQuestions));
  AddText(textBytes);
  ++FQuestions;
}

void TImportBudget::AddAnswer(std::uint64_t textBytes) {
  if (FAnswers + 1 > MaxImportedAnswers)
    Refuse(translate("SchemaLimits", "The file holds more than %1 answers, more than one "
                                     "import may add; split it into smaller files."),
           Count(MaxImportedAnswers));
  AddText(textBytes);
  ++FAnswers;
}

void TImportBudget::AddText(std::uint64_t textBytes) {
  // Subtracting from the limit cannot wrap because FText never passes it, while FText + textBytes
  // could overflow for a huge textBytes.
  if (textBytes > MaxImportedTextSize - FText)
    Refuse(translate("SchemaLimits", "The file holds more than %1 of question and answer "
                                     "texts, more than one import may add; split it into "
                                     "smaller files."),
           SizeText(MaxImportedTextSize));
  FText += textBytes;
}

void TImportBudget::AddFile(std::uint64_t bytes) {
  if (bytes > MaxImportedFilesSize - FFiles)
    Refuse(translate("SchemaLimits", "The file holds more than %1 of embedded files, more "
                                     "than one import may add; split it into smaller files."),
           SizeText(MaxImportedFilesSize));
  FFiles += bytes;
}

}  // namespace rizuzu
