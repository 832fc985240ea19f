// Page rendering from the built-in templates: the substitution procedure and the page
// renderers. What each tag stands for is in render_values.cpp.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "exam.h"
#include "integer.h"
#include "render_tags.h"
#include "resources.h"
#include "scope_exit.h"
#include "tempfile.h"
#include "translate.h"

namespace rizuzu {

namespace {

constexpr std::string_view kReferenceStart = "{ANSWER:ID=";
// The most text substitution inserts into one page, nested values included. Values
// may name other tags (a title holding the category rows, a category text naming the
// help items ...), and each level multiplies the page, so a few hundred bytes of a
// schema could ask for a page of gigabytes. Once this much is inserted, the remaining
// tags stay as written. No real page comes near it.
constexpr std::size_t kMaxInsertedPerPage = std::size_t(32) << 20;
// The longest reference, "{ANSWER:ID=-2147483648}".
constexpr std::size_t kLongestReference = kReferenceStart.size() + 12;

// The answer ID of the reference that starts at pos, when it is written exactly as
// "{ANSWER:ID=%d}" writes one (no plus sign, no leading zeros).
std::optional<int> ReferenceAt(const std::string& line, std::size_t pos) {
  const std::size_t first = pos + kReferenceStart.size();
  const std::size_t close = line.find('}', first);
  if (close == std::string::npos || close == first || close - first > 11) return std::nullopt;
  const std::string_view digits(line.data() + first, close - first);
  std::int32_t id = 0;
  // Only the form the replacement below looks for can be replaced.
  if (!ParseInt(digits, id) || std::to_string(id) != digits) return std::nullopt;
  return id;
}

void WritePage(const std::string& fileName, const std::string& text) {
  int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    throw std::runtime_error(
        Format(translate("Render", "cannot create %1: %2"), {fileName, std::strerror(errno)}));
  int error = 0;
  for (std::size_t done = 0; done < text.size() && !error;) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n > 0)
      done += static_cast<std::size_t>(n);
    else if (n == 0)
      error = EIO;
    else if (errno != EINTR)
      error = errno;
  }
  if (::close(fd) != 0 && !error) error = errno;
  if (error) {
    // A page cut short would show as if it were whole: take it away.
    ::unlink(fileName.c_str());
    throw std::runtime_error(
        Format(translate("Render", "cannot write %1: %2"), {fileName, std::strerror(error)}));
  }
}

}  // namespace

// ---------------------------------------------------------------- substitution

// A call made while no tag is being expanded starts a page: the budget of inserted
// text is full again. Calls from inside a value share the page's budget.
void TExam::StartPage() {
  if (FExpandingTags == 0) FInsertBudget = kMaxInsertedPerPage;
}

std::string TExam::ReplaceTags(const std::string& text) {
  StartPage();
  std::string line = text;
  ReplaceTagsInLine(line);
  return line;
}

void TExam::ReplaceTagsInList(TStrings& lines) {
  StartPage();
  for (std::string& line : lines) ReplaceTagsInLine(line);
}

// Tags go in table order, each occurrence getting a value of its own, so text inserted
// for one tag is searched for the tags after it. The search goes on after the inserted
// text: a value that holds its own tag (a title containing "{TITLE}") is inserted once
// and its copy of the tag stays as written, instead of growing the page without end.
// Likewise a tag met while its own value is being computed (a question text holding
// [%QUESTION_TEXT%], directly or through other tags) stays as written.
// Each pass copies the line once, so a pass costs the length of the line however many
// occurrences it replaces.
void TExam::ReplaceTagsInLine(std::string& line) {
  for (int index = 0; index < PageTagCount; ++index) {
    const std::string_view tag = PageTags[index];
    std::size_t at = line.find(tag);
    if (at == std::string::npos || ((FExpandingTags >> index) & 1)) continue;
    std::string out;
    out.reserve(line.size());
    std::size_t from = 0;
    for (; at != std::string::npos; at = line.find(tag, from)) {
      out.append(line, from, at - from);
      std::string value = FInsertBudget > 0 ? GetTagValue(index) : std::string(tag);
      if (value.size() > FInsertBudget) {
        FInsertBudget = 0;
        value = tag;
      } else {
        FInsertBudget -= value.size();
      }
      out += value;
      from = at + tag.size();
    }
    out.append(line, from);
    line = std::move(out);
  }
  ReplaceAnswerReferences(line);
}

// Answer references are replaced answer by answer in Answers order, as if every answer
// of the schema were tried in turn; only the answers the line names are visited, so the
// cost follows the line, not the size of the schema. A value the host inserts may name
// further answers: those after the current one in Answers order are still replaced.
void TExam::ReplaceAnswerReferences(std::string& line) {
  if (line.find(kReferenceStart) == std::string::npos) return;
  std::set<int> pending;  // Answers indexes still to visit
  auto collect = [&](std::size_t from, std::size_t to, int after) {
    // Only references that start before to: the search never runs on to the line's end.
    const std::string_view window =
        std::string_view(line).substr(0, std::min(line.size(), to + kReferenceStart.size() - 1));
    for (std::size_t at = window.find(kReferenceStart, from); at != std::string::npos && at < to;
         at = window.find(kReferenceStart, at + 1))
      if (std::optional<int> id = ReferenceAt(line, at))
        if (TAnswer* answer = FAnswers->FindByID(*id); answer && answer->Index() > after)
          pending.insert(answer->Index());
  };
  collect(0, line.size(), -1);
  while (!pending.empty()) {
    const int index = *pending.begin();
    pending.erase(pending.begin());
    TAnswer* answer = FAnswers->Items(index);
    const std::string pattern = std::string(kReferenceStart) + std::to_string(answer->ID()) + "}";
    std::size_t at = line.find(pattern);
    if (at == std::string::npos) continue;
    // One copy of the line for all references to this answer, as for the tags.
    std::string out;
    out.reserve(line.size());
    std::vector<std::pair<std::size_t, std::size_t>> inserted;  // start and length in out
    std::size_t from = 0;
    for (; at != std::string::npos; at = line.find(pattern, from)) {
      out.append(line, from, at - from);
      from = at + pattern.size();
      std::string value;
      if (FInsertBudget > 0) {
        TAnswer* outer = CurrentAnswer;
        ScopeExit restore([&] { CurrentAnswer = outer; });
        CurrentAnswer = answer;
        value = GetTagValue(AnswerReferenceTag);
      }
      if (FInsertBudget == 0 || value.size() > FInsertBudget) {
        FInsertBudget = 0;
        out += pattern;
        continue;
      }
      FInsertBudget -= value.size();
      inserted.emplace_back(out.size(), value.size());
      out += value;
    }
    out.append(line, from);
    line = std::move(out);
    // A reference may also form across the edge of the inserted text.
    for (const auto& [start, length] : inserted)
      collect(start > kLongestReference ? start - kLongestReference : 0, start + length, index);
  }
}

// ---------------------------------------------------------------- pages

std::string TExam::RenderTemplate(const std::string& resourceName, const std::string& target) {
  TStrings lines{LoadHtmlResource(resourceName)};
  ReplaceTagsInList(lines);
  const std::string fileName = target.empty() ? TempHtmlFileName() : target;
  WritePage(fileName, lines.front());
  return fileName;
}

std::string TExam::RenderQuestion(TQuestion* question, const std::string& target) {
  if (!question) throw std::invalid_argument("no question to render");
  CurrentQuestion = question;
  ScopeExit clear([this] { CurrentQuestion = nullptr; });
  switch (question->QuestionType()) {
    case TQuestionType::qtSingle:
    case TQuestionType::qtMulti: return RenderTemplate("QUESTION_TYPE1.HTML", target);
    case TQuestionType::qtText:
    case TQuestionType::qtCaseSensitiveText: return RenderTemplate("QUESTION_TYPE2.HTML", target);
    case TQuestionType::qtPointOnPicture: break;
  }
  return RenderTemplate("QUESTION_TYPE3.HTML", target);
}

std::string TExam::RenderGrade(TQuestion* question, const std::string& target) {
  if (!question) throw std::invalid_argument("no question to render");
  CurrentQuestion = question;
  ScopeExit clear([this] { CurrentQuestion = nullptr; });
  return RenderTemplate("GRADE.HTML", target);
}

std::string TExam::RenderCustom(const TStrings& lines, const std::string& target) {
  CustomLines = &lines;
  ScopeExit clear([this] { CustomLines = nullptr; });
  return RenderTemplate("CUSTOM.HTML", target);
}

std::string TExam::RenderEULA(const std::string& target) { return RenderCustom(FEULA, target); }

std::string TExam::RenderCategoriesPage(const std::string& target) {
  return RenderTemplate("CATEGORIES.HTML", target);
}

std::string TExam::RenderScore(const std::string& target) {
  return RenderTemplate("SCORE.HTML", target);
}

}  // namespace rizuzu
