#include "schemalimits.h"

#include <stdexcept>

namespace rizuzu {

std::uint64_t DecodedSize(std::string_view base64Text) {
  std::uint64_t chars = 0;
  for (char c : base64Text)
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' ||
        c == '/')
      ++chars;
  // A final group of two or three characters gives one or two bytes; a lone one none.
  const std::uint64_t rest = chars % 4;
  return chars / 4 * 3 + (rest > 1 ? rest - 1 : 0);
}

std::string SizeText(std::uint64_t bytes) {
  std::string text = std::to_string(bytes) + " bytes";
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0)
    text += " (" + std::to_string(bytes >> 20) + " MiB)";
  return text;
}

namespace {

[[noreturn]] void Refuse(const std::string& what) {
  throw std::runtime_error("The file holds more than " + what +
                           ", more than one import may add; split it into smaller files.");
}

// "100,000": a count as messages show it.
std::string Count(std::uint64_t n) {
  const std::string digits = std::to_string(n);
  std::string text;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
    text += digits[i];
  }
  return text;
}

}  // namespace

void TImportBudget::AddQuestion(std::uint64_t textBytes) {
  if (FQuestions + 1 > MaxImportedQuestions) Refuse(Count(MaxImportedQuestions) + " questions");
  AddText(textBytes);
  ++FQuestions;
}

void TImportBudget::AddAnswer(std::uint64_t textBytes) {
  if (FAnswers + 1 > MaxImportedAnswers) Refuse(Count(MaxImportedAnswers) + " answers");
  AddText(textBytes);
  ++FAnswers;
}

void TImportBudget::AddText(std::uint64_t textBytes) {
  if (textBytes > MaxImportedTextSize - FText)
    Refuse(SizeText(MaxImportedTextSize) + " of question and answer texts");
  FText += textBytes;
}

void TImportBudget::AddFile(std::uint64_t bytes) {
  if (bytes > MaxImportedFilesSize - FFiles)
    Refuse(SizeText(MaxImportedFilesSize) + " of embedded files");
  FFiles += bytes;
}

}  // namespace rizuzu
