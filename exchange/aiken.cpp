// Reading Aiken: the question's text, its options "A. text" or "A) text", one a line,
// then "ANSWER: X". Blank lines between questions are allowed, not needed. Texts are
// plain, so they are escaped for the HTML pages.
#include "gift.h"
#include "sink.h"
#include "text.h"
#include "translate.h"

namespace rizuzu::exchange {

namespace {

bool IsOption(std::string_view line) {
  return line.size() >= 3 && line[0] >= 'A' && line[0] <= 'Z' && (line[1] == '.' || line[1] == ')') &&
         (line[2] == ' ' || line[2] == '\t');
}

class TAikenReader {
public:
  TAikenReader(TExam& exam, TReport& report) : FSink(exam, report) {}

  void Line(std::string_view line, int number) {
    line = Trim(line);
    if (FSkipping) {
      // A broken question is left behind at the next blank line or after its ANSWER line.
      if (line.empty()) FSkipping = false;
      else if (StartsWithNoCase(line, "ANSWER:")) FSkipping = false;
      if (!FSkipping) Clear();
      return;
    }
    if (line.empty()) {
      if (!FText.empty()) Fail(FStart, FOptions.empty() ? translate("Exchange", "a question without options")
                                                        : translate("Exchange", "the question has no \"ANSWER:\" line"), false);
      return;
    }
    if (StartsWithNoCase(line, "ANSWER:")) {
      const std::string_view letter = Trim(line.substr(7));
      if (FText.empty()) return Fail(number, translate("Exchange", "\"ANSWER:\" without a question"), false);
      if (FOptions.size() < 2) return Fail(number, translate("Exchange", "a question needs two options at least"), false);
      // "ANSWER: b" names option B as well.
      const char upper = letter.size() == 1 && letter[0] >= 'a' && letter[0] <= 'z'
                             ? static_cast<char>(letter[0] - 'a' + 'A')
                             : letter.empty() ? '\0' : letter[0];
      if (letter.size() != 1 || upper < 'A' || upper > 'Z')
        return Fail(number, translate("Exchange", "the answer must be one letter"), false);
      const std::size_t index = static_cast<std::size_t>(FLetters.find(upper));
      if (index == std::string::npos) return Fail(number, translate("Exchange", "the answer names no option of the question"), false);
      TQuestion* q = FSink.AddQuestion(TQuestionType::qtSingle, FText, {}, -1, "");
      for (std::size_t i = 0; i < FOptions.size(); ++i) FSink.AddAnswer(q, {FOptions[i]}, i == index ? 1 : 0);
      Clear();
      return;
    }
    if (IsOption(line)) {
      if (FText.empty()) return Fail(number, translate("Exchange", "an option before the question's text"));
      if (FLetters.find(line[0]) != std::string::npos) return Fail(number, translate("Exchange", "the option's letter is used twice"));
      FLetters += line[0];
      FOptions.push_back(EscapeHtml(Trim(line.substr(2))));
      return;
    }
    if (!FOptions.empty()) return Fail(number, translate("Exchange", "expected an option (\"B. text\") or \"ANSWER:\""));
    if (FText.empty()) FStart = number;
    FText.push_back(EscapeHtml(line));
  }

  void End(int number) {
    if (!FSkipping && !FText.empty())
      FSink.Report().Skip(Format(
          FOptions.empty()
              ? translate("Exchange", "line %1: a question without options (the file ends at line %2)")
              : translate("Exchange",
                          "line %1: the question has no \"ANSWER:\" line (the file ends at line %2)"),
          {std::to_string(FStart), std::to_string(number)}));
  }

private:
  // skipRest: the failure lies inside a question, whose remaining lines are passed over.
  void Fail(int line, const std::string& reason, bool skipRest = true) {
    FSink.Report().Skip(Format(translate("Exchange", "line %1: %2"), {std::to_string(line), reason}));
    Clear();
    FSkipping = skipRest;
  }
  void Clear() {
    FText.clear();
    FOptions.clear();
    FLetters.clear();
  }
  TItemSink FSink;
  TStrings FText, FOptions;
  std::string FLetters;
  int FStart = 0;
  bool FSkipping = false;
};

}  // namespace

void ImportAiken(std::string_view text, TExam& exam, TReport& report) {
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TAikenReader reader(exam, report);
  int number = 0;
  std::size_t start = 0;
  // Lines end in LF, CR LF or a CR alone (files of old Macs).
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    reader.Line(text.substr(start, end - start), ++number);
    if (end == text.size()) break;
    start = end + (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? 2 : 1);
  }
  reader.End(number);
}

}  // namespace rizuzu::exchange
