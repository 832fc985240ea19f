// Reading GIFT. A question is a block of lines up to a blank line: an optional title
// between "::", an optional text format in brackets, the text, and the answers between
// "{" and "}". A backslash takes the special meaning from the character after it.
#include <algorithm>
#include <charconv>
#include <optional>

#include "gift.h"
#include "markdown.h"
#include "sink.h"
#include "text.h"
#include "translate.h"

namespace rizuzu::exchange {

namespace {

// The text with its escapes resolved: "\n" is a line break, "\x" the character x.
std::string Unescape(std::string_view text) {
  // A backslash takes the next character literally, and "\n" becomes a line break; a backslash at
  // the very end is kept as it is.
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) {
      ++i;
      out += text[i] == 'n' ? '\n' : text[i];
    } else {
      out += text[i];
    }
  }
  return out;
}

// Position of the first unescaped character c (or of the string s) at or after from.
std::size_t FindPlain(std::string_view text, std::string_view what, std::size_t from) {
  // The character after each backslash is jumped over, so an escaped occurrence never matches.
  // Returns npos when from lies past the end.
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;
      continue;
    }
    if (text.compare(i, what.size(), what) == 0) return i;
  }
  return std::string_view::npos;
}

// One block of non-blank lines. Starts ascends from 0, so LineAt takes the last start not past
// offset: with Starts {0, 10, 25}, FirstLine 7 and offset 12, upper_bound gives index 2 and the
// line is 8.
struct TBlock {
  std::string Text;                 // the lines joined by "\n"
  std::vector<std::size_t> Starts;  // offset of each line in Text
  int FirstLine = 0;
  int LineAt(std::size_t offset) const {
    std::size_t i = std::upper_bound(Starts.begin(), Starts.end(), offset) - Starts.begin();
    return FirstLine + static_cast<int>(i) - 1;
  }
};

struct TAnswerPart {
  char Kind;  // '=' or '~'
  // Empty when the answer gives no "%...%".
  std::optional<double> Weight;
  std::string Text;
  std::string Feedback;
};

// FCategory is -1 for no category; each "$CATEGORY:" line sets it, and every later question goes
// there until the next such line.
class TGiftReader {
public:
  TGiftReader(TExam& exam, TReport& report) : FSink(exam, report) {}
  void Read(std::string_view text);

private:
  void Block(const TBlock& block);
  void Question(const TBlock& block);
  // Reports the line that holds offset at; callers use it to leave the question out.
  bool Skip(const TBlock& block, std::size_t at, const std::string& reason) {
    FSink.Report().Skip(
        Format(translate("Exchange", "line %1: %2"), {std::to_string(block.LineAt(at)), reason}));
    return false;
  }
  TItemSink FSink;
  int FCategory = -1;
};

void TGiftReader::Read(std::string_view text) {
  // Drops a UTF-8 byte order mark.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  TBlock block;
  int lineNo = 0;
  std::size_t start = 0;
  // Lines are split on "\n"; the break below handles the last line once, even without a final line
  // break. Whitespace-only lines end a block, and lines starting "//" after trimming are left out.
  // Kept lines keep their own spaces.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++lineNo;
    const std::string_view trimmed = Trim(line);
    if (trimmed.empty()) {
      if (!block.Starts.empty()) Block(block);
      block = TBlock();
    } else if (trimmed.substr(0, 2) != "//") {
      if (block.Starts.empty()) block.FirstLine = lineNo;
      else block.Text += '\n';
      block.Starts.push_back(block.Text.size());
      block.Text += line;
    }
    if (end == text.size()) break;
    start = end + 1;
  }
  // The last block, when no blank line follows it.
  if (!block.Starts.empty()) Block(block);
}

void TGiftReader::Block(const TBlock& block) {
  const std::string_view text = block.Text;
  // The category test ignores case and the block's leading whitespace.
  if (StartsWithNoCase(Trim(text), "$CATEGORY:")) {
    // The category line stands alone; what follows it in the block is the next question.
    const std::size_t lineEnd = text.find('\n');
    // substr(10) drops the ten characters of "$CATEGORY:".
    std::string path(Trim(Trim(text.substr(0, lineEnd)).substr(10)));
    // "$course$/top/Geography": the platform's context and its root are no part of the title.
    if (path.size() > 1 && path[0] == '$') {
      const std::size_t close = path.find("$/", 1);
      if (close != std::string::npos) path.erase(0, close + 2);
    }
    if (path.rfind("top/", 0) == 0) path.erase(0, 4);
    // An empty path puts the following questions back in no category.
    if (path.empty()) {
      FCategory = -1;
    } else {
      FCategory = FSink.CategoryByTitle(path);
    }
    // The lines after the category line become a block of their own. Their offsets are shifted by
    // lineEnd + 1, so the first starts at 0, and a further category line among them is handled by
    // the recursion.
    if (lineEnd != std::string_view::npos) {
      TBlock rest;
      rest.FirstLine = block.FirstLine + 1;
      rest.Text = block.Text.substr(lineEnd + 1);
      for (std::size_t i = 1; i < block.Starts.size(); ++i)
        rest.Starts.push_back(block.Starts[i] - lineEnd - 1);
      Block(rest);
    }
    return;
  }
  Question(block);
}

// The whole trimmed text must be one number from -100 to 100: "33.333" passes, while "50x", "150"
// and the empty text fail.
bool ParseWeight(std::string_view text, double& weight) {
  text = Trim(text);
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, weight);
  return ec == std::errc() && p == end && weight >= -100 && weight <= 100;
}

void TGiftReader::Question(const TBlock& block) {
  const std::string_view text = block.Text;
  std::size_t at = text.find_first_not_of(" \t\n");
  std::string title;
  // The title ends at the next unescaped "::"; escapes inside it are resolved.
  if (text.compare(at, 2, "::") == 0) {
    const std::size_t close = FindPlain(text, "::", at + 2);
    if (close == std::string_view::npos) {
      Skip(block, at, translate("Exchange", "the title is not closed with \"::\""));
      return;
    }
    title = Trim(Unescape(text.substr(at + 2, close - at - 2)));
    at = close + 2;
  }
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t' || text[at] == '\n')) ++at;
  bool plain = false, markdown = false;
  // A bracket counts as a format only when it holds one word of at most 12 small letters;
  // otherwise at stays put and the bracket belongs to the text. Any word other than "plain" and
  // "markdown" leaves the text as HTML.
  if (at < text.size() && text[at] == '[') {
    const std::size_t close = text.find(']', at);
    const std::string_view format = close == text.npos ? "" : text.substr(at + 1, close - at - 1);
    // "[html]", "[plain]", "[markdown]" or a platform's own auto format: one short word of
    // small letters. Plain texts are shown as they stand, Markdown as the HTML it means.
    const bool word = !format.empty() && format.size() <= 12 &&
                      format.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
    if (word) {
      plain = format == "plain";
      markdown = format == "markdown";
      at = close + 1;
    }
  }
  // FindPlain keeps escaped braces in the text from opening or closing the answers.
  const std::size_t open = FindPlain(text, "{", at);
  if (open == std::string_view::npos)
    return static_cast<void>(Skip(block, at, translate("Exchange", "no answers between \"{\" and \"}\" (a description is not a question)")));
  const std::size_t close = FindPlain(text, "}", open + 1);
  if (close == std::string_view::npos)
    return static_cast<void>(Skip(block, open, translate("Exchange", "the answers opened here are not closed with \"}\"")));
  if (FindPlain(text, "{", close + 1) != std::string_view::npos)
    return static_cast<void>(Skip(block, close + 1, translate("Exchange", "a second answer block in one question")));

  // Text after "}" joins the text after a gap: "Paris is the {=capital} of France." gives "Paris
  // is the _____ of France.".
  const std::string rawBody = Unescape(text.substr(at, open - at));
  std::string body(Trim(rawBody));
  const std::string after(Trim(Unescape(text.substr(close + 1))));
  if (!after.empty()) body += " _____ " + after;  // the missing word goes where the answers stood
  if (plain) body = EscapeHtml(body);
  if (markdown) body = MarkdownToHtml(body);
  // The answers stay escaped here; each part is unescaped once it is cut out.
  const std::string_view answers = Trim(text.substr(open + 1, close - open - 1));

  const auto kind = [&](const std::string& why) { Skip(block, open, why); };
  // Empty braces mark an essay, a leading "#" a numeric question.
  if (answers.empty())
    return kind(translate("Exchange", "essay questions cannot be kept in a schema"));
  if (answers[0] == '#')
    return kind(translate("Exchange", "numeric questions cannot be kept in a schema"));

  // General feedback goes first into the Grade text, answer feedback after it.
  std::string general;
  std::string_view list = answers;
  // Only four hashes start the general feedback; a single "#" is an answer's own feedback.
  const std::size_t generalAt = FindPlain(list, "####", 0);
  if (generalAt != std::string_view::npos) {
    general = Trim(Unescape(list.substr(generalAt + 4)));
    list = Trim(list.substr(0, generalAt));
  }
  TStrings grade = SplitLines(general);

  // True/false: "T", "TRUE", "F" or "FALSE", with up to two feedbacks (wrong, right).
  {
    // "{T#No#Right}": word is "T", so wrong is "No" and right is "Right", and the Grade gets
    // "True: Right" and then "False: No". The correct choice costs 1 and the other 0.
    const std::size_t hash = FindPlain(list, "#", 0);
    const std::string_view word = Trim(list.substr(0, hash == list.npos ? list.npos : hash));
    const bool isTrue = EqualNoCase(word, "T") || EqualNoCase(word, "TRUE");
    const bool isFalse = EqualNoCase(word, "F") || EqualNoCase(word, "FALSE");
    if (isTrue || isFalse) {
      std::string wrong, right;
      if (hash != std::string_view::npos) {
        const std::size_t second = FindPlain(list, "#", hash + 1);
        wrong = Trim(Unescape(list.substr(hash + 1, second == list.npos ? list.npos : second - hash - 1)));
        if (second != std::string_view::npos) right = Trim(Unescape(list.substr(second + 1)));
      }
      if (!right.empty()) grade.push_back((isTrue ? "True: " : "False: ") + right);
      if (!wrong.empty()) grade.push_back((isTrue ? "False: " : "True: ") + wrong);
      TQuestion* q = FSink.AddQuestion(TQuestionType::qtSingle, SplitLines(body), grade, FCategory, title);
      FSink.AddAnswer(q, {"True"}, isTrue ? 1 : 0);
      FSink.AddAnswer(q, {"False"}, isTrue ? 0 : 1);
      return;
    }
  }

  // The answers: each begins with an unescaped "=" or "~".
  std::vector<TAnswerPart> parts;
  std::size_t i = 0;
  while (i < list.size() && (list[i] == ' ' || list[i] == '\t' || list[i] == '\n')) ++i;
  // The first non-blank character must be "=" or "~"; the offset points the report at it within
  // the block.
  if (i < list.size() && list[i] != '=' && list[i] != '~')
    return static_cast<void>(Skip(block, open + 1 + (list.data() - answers.data()) + i,
                                  translate("Exchange", "an answer must begin with \"=\" or \"~\"")));
  // Each answer runs from its marker to the next unescaped "=" or "~", so an escaped one stays in
  // the text.
  while (i < list.size()) {
    const char k = list[i];
    std::size_t j = i + 1;
    for (; j < list.size(); ++j) {
      if (list[j] == '\\') { ++j; continue; }
      if (list[j] == '=' || list[j] == '~') break;
    }
    std::string_view raw = list.substr(i + 1, j - i - 1);
    TAnswerPart part{k, std::nullopt, {}, {}};
    std::string_view trimmed = Trim(raw);
    // "~%-25%Wrong#Why" gives weight -25, text "Wrong" and feedback "Why".
    if (!trimmed.empty() && trimmed[0] == '%') {
      const std::size_t pct = trimmed.find('%', 1);
      double w = 0;
      if (pct == std::string_view::npos || !ParseWeight(trimmed.substr(1, pct - 1), w))
        return static_cast<void>(Skip(block, open + 1 + (trimmed.data() - answers.data()),
                                      translate("Exchange", "the weight is not a percentage between -100 and 100")));
      part.Weight = w;
      trimmed = trimmed.substr(pct + 1);
    }
    const std::size_t hash = FindPlain(trimmed, "#", 0);
    if (hash != std::string_view::npos) {
      part.Feedback = Trim(Unescape(trimmed.substr(hash + 1)));
      trimmed = trimmed.substr(0, hash);
    }
    // "=a -> b" is a pair of a matching question.
    if (k == '=' && FindPlain(trimmed, "->", 0) != std::string_view::npos) 
      return kind(translate("Exchange", "matching questions cannot be kept in a schema"));
    part.Text = Trim(Unescape(trimmed));
    parts.push_back(std::move(part));
    i = j;
  }
  // Reached when the list is blank, as when the braces hold only "####" feedback.
  if (parts.empty()) return kind("essay");

  // Only "=" gives a short answer, so "{=Paris =paris}" accepts both; only "~" gives multiple
  // choice; a mix gives single choice.
  int equals = 0, tildes = 0;
  for (const TAnswerPart& p : parts) (p.Kind == '=' ? equals : tildes)++;
  TQuestionType type;
  if (tildes == 0) type = TQuestionType::qtText;
  else if (equals == 0) type = TQuestionType::qtMulti;
  else type = TQuestionType::qtSingle;
  if (type != TQuestionType::qtText && parts.size() < 2)
    return static_cast<void>(Skip(block, open, translate("Exchange", "a choice needs two answers at least")));

  std::vector<double> weights;
  bool negative = false;
  for (const TAnswerPart& p : parts) {
    // Without a weight, "=" counts 100 and "~" 0; WeightsToCosts takes fractions, so "~%50%A
    // ~%50%B ~%-100%C" gives 0.5, 0.5 and -1.
    double w = p.Weight ? *p.Weight : (p.Kind == '=' ? 100.0 : 0.0);
    negative |= w < 0;
    weights.push_back(w / 100.0);
  }
  bool exact = true;
  const std::vector<int> costs = WeightsToCosts(weights, exact);
  // The question is kept only when some cost comes out positive.
  bool anyCorrect = false;
  for (int c : costs) anyCorrect |= c > 0;
  if (!anyCorrect)
    return static_cast<void>(Skip(block, open, translate("Exchange", "no answer is correct (no \"=\" and no positive weight)")));

  // Typed answers are compared as written: only the choices' texts are Markdown.
  const bool markdownAnswers =
      markdown && (type == TQuestionType::qtSingle || type == TQuestionType::qtMulti);
  // Each answer's feedback follows the general feedback in the Grade text as "answer: feedback",
  // with the answer shown as it is stored.
  for (const TAnswerPart& p : parts)
    if (!p.Feedback.empty())
      grade.push_back((plain ? EscapeHtml(p.Text) : markdownAnswers ? MarkdownToHtml(p.Text, true) : p.Text) +
                      ": " + p.Feedback);
  TQuestion* q = FSink.AddQuestion(type, SplitLines(body), grade, FCategory, title);
  for (std::size_t n = 0; n < parts.size(); ++n)
    FSink.AddAnswer(q, SplitLines(plain      ? EscapeHtml(parts[n].Text)
                                  : markdownAnswers ? MarkdownToHtml(parts[n].Text, true)
                                             : parts[n].Text),
                    costs[n]);
  // Notes name the line of the "{".
  const std::string line = std::to_string(block.LineAt(open));
  if (negative)
    FSink.Report().Note(Format(translate("Exchange", "line %1: negative weights became cost 0"), {line}));
  if (!exact)
    FSink.Report().Note(Format(translate("Exchange", "line %1: weights rounded to whole costs"), {line}));
}

}  // namespace

// Each call starts a fresh reader, with no category until a "$CATEGORY:" line.
void ImportGift(std::string_view text, TExam& exam, TReport& report) {
  TGiftReader(exam, report).Read(text);
}

}  // namespace rizuzu::exchange
