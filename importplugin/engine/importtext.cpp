// The text import: one pass over the lines, a block at a time, so that only the block
// being read is held apart from the file itself.
#include "importtext.h"

#include <cstring>
#include <stdexcept>

#include "examcopy.h"
#include "impexstrings.h"
#include "integer.h"
#include "safefile.h"
#include "schemalimits.h"

namespace rizuzu::impex {

namespace {

// Blanks and control characters, as the file's lines are trimmed of them.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string TrimLeft(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  return std::string(s);
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool StartsWithNoCase(std::string_view line, std::string_view marker) {
  if (line.size() < marker.size()) return false;
  for (std::size_t i = 0; i < marker.size(); ++i)
    if (Upper(line[i]) != Upper(marker[i])) return false;
  return true;
}

// The lines of a text split at CR LF, LF or CR, trimmed; a line break at the very end
// starts no further line.
class TLineReader {
public:
  explicit TLineReader(std::string_view text) : FText(text) {}
  bool Next(std::string_view& line) {
    if (FAt >= FText.size()) return false;
    const char* start = FText.data() + FAt;
    const std::size_t left = FText.size() - FAt;
    std::size_t length = left;
    for (std::size_t i = 0; i < left; ++i)
      if (start[i] == '\n' || start[i] == '\r') {
        length = i;
        break;
      }
    line = Trim(std::string_view(start, length));
    FAt += length;
    if (FAt < FText.size()) {
      if (FText[FAt] == '\r' && FAt + 1 < FText.size() && FText[FAt + 1] == '\n') ++FAt;
      ++FAt;
    }
    return true;
  }

private:
  std::string_view FText;
  std::size_t FAt = 0;
};

int CountLines(std::string_view text) {
  std::int64_t count = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
      ++count;
  }
  if (!text.empty() && text.back() != '\n' && text.back() != '\r') ++count;
  return ClampToInt(count);
}

void RemoveOuterBlankLines(TStrings& lines) {
  std::size_t first = 0;
  while (first < lines.size() && lines[first].empty()) ++first;
  std::size_t last = lines.size();
  while (last > first && lines[last - 1].empty()) --last;
  lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(last), lines.end());
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(first));
}

void AddLineBreaks(TStrings& lines) {
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) lines[i] += "<br>";
}

TStrings Lines(const std::vector<std::string_view>& lines, std::size_t from, std::size_t to) {
  TStrings result;
  if (from < to) result.reserve(to - from);
  for (std::size_t i = from; i < to; ++i) result.emplace_back(lines[i]);
  return result;
}

// "{B}" in a grade names the question's second answer; it becomes the answer tag of
// the page renderer with that answer's ID. The IDs come with the question, so nothing
// else of the schema is searched.
void ReplaceAnswerReferences(TStrings& grade, const std::vector<int>& answerIDs) {
  for (std::string& line : grade) {
    std::string::size_type at = 0;
    while ((at = line.find('{', at)) != std::string::npos) {
      if (at + 2 < line.size() && line[at + 2] == '}' && line[at + 1] >= 'A' &&
          line[at + 1] <= 'Z' &&
          static_cast<std::size_t>(line[at + 1] - 'A') < answerIDs.size()) {
        const std::string tag =
            "{ANSWER:ID=" + std::to_string(answerIDs[static_cast<std::size_t>(line[at + 1] - 'A')]) +
            "}";
        line.replace(at, 3, tag);
        at += tag.size();
      } else {
        ++at;
      }
    }
  }
}

std::uint64_t Size(const TStrings& lines) {
  std::uint64_t bytes = 0;
  for (const std::string& line : lines) bytes += line.size() + 1;
  return bytes;
}

void AddQuestion(TExam& exam, TTextQuestion& parsed, int categoryID, TTextImportResult& result,
                 TImportBudget& budget) {
  // Counted before anything is made: past a limit the import ends here.
  budget.AddQuestion(Size(parsed.Text) + Size(parsed.Grade) + parsed.DisplayID.size());
  for (const TTextAnswer& answer : parsed.Answers) budget.AddAnswer(Size(answer.Text));
  TQuestion* question = exam.Questions()->Add();
  question->TextLines() = std::move(parsed.Text);
  question->SetQuestionType(parsed.QuestionType);
  question->SetDisplayID(parsed.DisplayID);
  if (categoryID != -1) question->SetCategoryID(categoryID);
  std::vector<int> answerIDs;
  answerIDs.reserve(parsed.Answers.size());
  for (TTextAnswer& parsedAnswer : parsed.Answers) {
    TAnswer* answer = exam.Answers()->Add();
    answer->SetQuestionID(question->ID());
    answer->TextLines() = std::move(parsedAnswer.Text);
    answer->SetCost(parsedAnswer.Cost);
    answerIDs.push_back(answer->ID());
  }
  ReplaceAnswerReferences(parsed.Grade, answerIDs);
  question->GradeLines() = std::move(parsed.Grade);
  // The lines went in place; the additions have marked the schema changed already.
  ++result.Questions;
  result.Answers += static_cast<int>(answerIDs.size());
}

// The summary and as many findings as fit in the wizard's 255 bytes, then "... and N
// more." for the others; a finding is never cut in the middle.
std::string FitReport(const TTextImportResult& result) {
  constexpr std::size_t kMax = 255;
  std::string text = result.Summary;
  const std::size_t total = result.Findings.size() + static_cast<std::size_t>(result.MoreFindings);
  for (std::size_t shown = 0; shown < total; ++shown) {
    const std::string more = "\n" + FormatStr(sMoreFindings, {std::to_string(total - shown)});
    const bool last = shown + 1 == total;
    if (shown < result.Findings.size()) {
      const std::string& f = result.Findings[shown];
      if (text.size() + 1 + f.size() + (last ? 0 : more.size() + 2) <= kMax) {
        text += "\n" + f;
        continue;
      }
    }
    if (text.size() + more.size() <= kMax) text += more;
    break;
  }
  return text;
}

bool IsUtf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t need = 0;
    std::uint32_t cp = 0;
    if (c >= 0xC2 && c <= 0xDF) {
      need = 1;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      need = 2;
      cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
      need = 3;
      cp = c & 0x07;
    } else {
      return false;
    }
    if (i + need >= s.size()) return false;
    for (std::size_t k = 1; k <= need; ++k) {
      const unsigned char d = static_cast<unsigned char>(s[i + k]);
      if ((d & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (d & 0x3F);
    }
    // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
    if ((need == 2 && cp < 0x800) || (need == 3 && cp < 0x10000) || cp > 0x10FFFF ||
        (cp >= 0xD800 && cp <= 0xDFFF))
      return false;
    i += need + 1;
  }
  return true;
}

}  // namespace

bool IsHeaderLine(std::string_view line) {
  const std::size_t dot = line.find('.');
  if (dot == std::string_view::npos) return false;
  std::string_view number = line.substr(0, dot);
  std::string sign;
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) {
    sign = number.substr(0, 1);
    number.remove_prefix(1);
  }
  int base = 10;
  if (!number.empty() && number[0] == '$') {
    number.remove_prefix(1);
    base = 16;
  } else if (number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) {
    number.remove_prefix(2);
    base = 16;
  }
  // ParseInt takes a sign itself; a second one (as in "+-5") must not get through.
  if (!number.empty() && (number[0] == '+' || number[0] == '-')) return false;
  std::int32_t value = 0;
  if (!ParseInt(sign + std::string(number), value, base)) return false;
  return value != -1;
}

TTextQuestion ParseBlock(const std::vector<std::string_view>& lines, int options) {
  TTextQuestion q;
  const std::size_t n = lines.size();
  std::size_t first = n;
  for (std::size_t j = 1; j < n; ++j)
    if (lines[j - 1].empty() && StartsWithNoCase(lines[j], "A.")) {
      first = j;
      break;
    }
  if (first == n) {
    q.Problem = LoadStr(sNoAnswerList);
    return q;
  }
  q.Text = Lines(lines, 0, first);

  // Answers: the next letter and a dot opens the next answer, a blank line ends the
  // list. Letters run from A to Z; after Z an answer runs on to the blank line.
  q.Answers.push_back({{std::string(lines[first])}, 0, 'A'});
  std::size_t k = first + 1;
  for (; k < n && !lines[k].empty(); ++k) {
    const char next = static_cast<char>(q.Answers.back().AChar + 1);
    const std::string marker{next, '.'};
    if (q.Answers.back().AChar < 'Z' && StartsWithNoCase(lines[k], marker))
      q.Answers.push_back({{std::string(lines[k])}, 0, next});
    else
      q.Answers.back().Text.emplace_back(lines[k]);
  }
  // An answer still open when the block ends (the file's last answer without a blank
  // line after it) is closed like any other: it is plainly an answer.

  std::size_t answerLine = n;
  for (std::size_t m = k + 1; m < n; ++m)
    if (StartsWithNoCase(lines[m], "Answer:")) {
      answerLine = m;
      break;
    }
  if (answerLine < n) {
    std::size_t dropped = 0;
    for (std::size_t m = k + 1; m < answerLine; ++m) dropped += !lines[m].empty();
    if (dropped) q.Notes.emplace_back(k + 1, FormatStr(sLinesBeforeAnswer, {std::to_string(dropped)}));
    std::string_view rest = lines[answerLine].substr(7);
    while (true) {
      const std::size_t comma = rest.find(',');
      const std::string_view part = Trim(rest.substr(0, comma));
      if (!part.empty()) {
        bool named = false;
        for (TTextAnswer& answer : q.Answers)
          if (answer.AChar == Upper(part[0])) {
            answer.Cost = 1;
            named = true;
          }
        const std::string shown(part.substr(0, 40));
        if (!named)
          q.Notes.emplace_back(answerLine, FormatStr(sAnswerNamesNone, {shown}));
        else if (part.size() > 1)
          q.Notes.emplace_back(answerLine,
                               FormatStr(sAnswerPartTooLong, {shown, std::string(1, Upper(part[0]))}));
      }
      if (comma == std::string_view::npos) break;
      rest.remove_prefix(comma + 1);
    }
    q.Grade = Lines(lines, answerLine + 1, n);
  } else if (k < n) {
    q.Grade = Lines(lines, k + 1, n);
  }
  int correct = 0;
  for (const TTextAnswer& answer : q.Answers) correct += answer.Cost;
  if (correct > 1) q.QuestionType = TQuestionType::qtMulti;
  q.ValidQuestion = true;

  RemoveOuterBlankLines(q.Text);
  RemoveOuterBlankLines(q.Grade);
  for (TTextAnswer& answer : q.Answers) RemoveOuterBlankLines(answer.Text);
  if (options & tioLineBreaks) {
    AddLineBreaks(q.Text);
    AddLineBreaks(q.Grade);
    for (TTextAnswer& answer : q.Answers) AddLineBreaks(answer.Text);
  }
  if ((options & tioDisplayID) && !q.Text.empty()) {
    std::string& line = q.Text.front();
    const std::size_t dot = line.find('.');
    if (dot != std::string::npos) {
      q.DisplayID = line.substr(0, dot);
      line = TrimLeft(std::string_view(line).substr(dot + 1));
    }
  }
  // "7." alone: with its number gone the question has no text, and a schema holding
  // such a question can be neither saved nor merged into.
  if (q.Text.size() <= 1 && (q.Text.empty() || q.Text.front().empty())) {
    q.ValidQuestion = false;
    q.Problem = LoadStr(sNoQuestionText);
  }
  if (options & tioRemoveAnswerChar)
    for (TTextAnswer& answer : q.Answers)
      if (!answer.Text.empty()) {
        std::string& line = answer.Text.front();
        const std::size_t dot = line.find('.');
        if (dot != std::string::npos) line = TrimLeft(std::string_view(line).substr(dot + 1));
      }
  return q;
}

bool MakeUtf8(std::string& bytes) {
  if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  if (IsUtf8(bytes)) return false;
  // Windows-1252 from 0x80 to 0x9F; the five bytes it leaves free stay the control
  // characters of the same number, as Latin-1 has them.
  static constexpr char16_t kHigh[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 8);
  for (char c : bytes) {
    const unsigned char u = static_cast<unsigned char>(c);
    const char16_t code = u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : u;
    if (code < 0x80) {
      text += c;
    } else if (code < 0x800) {
      text += static_cast<char>(0xC0 | (code >> 6));
      text += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      text += static_cast<char>(0xE0 | (code >> 12));
      text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  bytes = std::move(text);
  return true;
}

TTextImportResult ImportText(TExam& exam, std::string_view text, int options, int categoryID,
                             TImportProgress& progress) {
  TTextImportResult result;
  const int lineCount = CountLines(text);
  progress.Maximum(lineCount);
  // The position is reported after the blocks, but not more than about a thousand
  // times: each report lets the host repaint, which costs far more than a block.
  const int step = std::max(1, lineCount / 1000);
  int reported = 0;
  auto report = [&](int line) {
    if (line - reported >= step || line == lineCount) {
      reported = line;
      progress.Position(line);
    }
  };

  TLineReader reader(text);
  std::vector<std::string_view> block;
  bool inBlock = false, previousBlank = true;
  int index = 0, blockStart = 0;
  TImportBudget budget;
  // Lines of the file are counted from 1, as an editor shows them.
  auto at = [&](std::size_t line) { return std::to_string(blockStart + 1 + static_cast<std::int64_t>(line)); };
  auto find = [&result](std::string finding) {
    if (result.Findings.size() < MaxFindings) result.Findings.push_back(std::move(finding));
    else ++result.MoreFindings;
  };
  auto flush = [&] {
    TTextQuestion question = ParseBlock(block, options);
    if (!question.ValidQuestion) {
      find(FormatStr(sSkippedBlock, {at(question.ProblemLine), question.Problem}));
      return;
    }
    for (const auto& [line, note] : question.Notes) find(FormatStr(sNoteBlock, {at(line), note}));
    AddQuestion(exam, question, categoryID, result, budget);
  };
  for (std::string_view line; reader.Next(line); ++index) {
    const bool blank = line.empty();
    if (!blank && previousBlank && IsHeaderLine(line)) {
      if (inBlock) {
        flush();
        report(index);
      }
      block.clear();
      inBlock = true;
      blockStart = index;
    }
    if (inBlock) block.push_back(line);
    previousBlank = blank;
  }
  if (inBlock) flush();
  report(lineCount);
  result.Summary = FormatStr(sImportedCounts, {std::to_string(result.Questions),
                                               std::to_string(result.Answers)});
  result.Report = FitReport(result);
  return result;
}

TTextImportResult ImportTextFile(TExam& exam, const std::string& fileName, int options,
                                 int categoryID, TImportProgress& progress) {
  progress.Status(LoadStr(sReadingFile));
  std::string bytes, reason;
  if (!ReadRegularFile(fileName, MaxTextImportSize, bytes, &reason))
    throw std::runtime_error(FormatStr(sCannotReadFile, {fileName, reason}));
  // A text file holds no NUL byte; a file that does is a picture, an archive, a
  // program: its "lines" would only fill the schema with rubbish.
  if (std::memchr(bytes.data(), 0, bytes.size()))
    throw std::runtime_error(FormatStr(sNotATextFile, {fileName}));
  const bool windows1252 = MakeUtf8(bytes);
  progress.Status(LoadStr(sImporting));

  // The import goes into a copy that takes the schema's place only once the whole file
  // is in: an import that fails half-way cannot be undone by the author otherwise.
  TExam work;
  CopyExam(exam, work);
  TTextImportResult result;
  try {
    result = ImportText(work, bytes, options, categoryID, progress);
  } catch (const std::runtime_error& e) {
    // A file beyond what one import may add: the message names the file, as the read
    // errors above do.
    throw std::runtime_error(fileName + ": " + e.what());
  }
  if (result.Questions > 0) exam.TakeLoaded(work);
  result.ReadAsWindows1252 = windows1252;
  if (windows1252) {
    result.Findings.insert(result.Findings.begin(), LoadStr(sReadAsWindows1252));
    result.Report = FitReport(result);
  }
  progress.Changed();
  progress.Finished(result.Report);
  return result;
}

}  // namespace rizuzu::impex
