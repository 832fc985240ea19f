// pxstool render: a page of a schema as the programs render it, with no host behind it
// (host tags empty, answers in collection order, no category results).
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "commands.h"
#include "integer.h"
#include "options.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

int ToID(const std::string& text) {
  int id = 0;
  if (!rizuzu::ParseInt(text, id))
    throw UsageError{Format(translate("pxstool", "--question needs a number: %1"), {text})};
  return id;
}

// Renders into a private temporary file and copies that to stdout.
int PrintPage(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::ostringstream page;
  page << in.rdbuf();
  std::remove(fileName.c_str());
  std::cout << page.str();
  return kExitOk;
}

}  // namespace

int CmdRender(const Args& arguments) {
  Args args = arguments;
  const std::string password = TakePassword(args);
  const std::optional<std::string> question = TakeOption(args, "--question");
  const std::optional<std::string> page = TakeOption(args, "--page");
  const bool grade = TakeFlag(args, "--grade");
  const std::optional<std::string> out = TakeOption(args, "-o");
  const std::string file = OnlyPositional(args, QT_TRANSLATE_NOOP("pxstool", "schema file"));
  if (question.has_value() == page.has_value())
    throw UsageError{translate("pxstool", "give either --question ID or --page NAME")};
  if (grade && !question) throw UsageError{translate("pxstool", "--grade goes with --question")};
  static const char* const pages[] = {"categories", "score", "eula", "custom"};
  if (page && std::find(std::begin(pages), std::end(pages), *page) == std::end(pages))
    throw UsageError{
        Format(translate("pxstool", "unknown page %1 (categories, score, eula or custom)"), {*page})};
  const int questionID = question ? ToID(*question) : 0;

  rizuzu::TExam exam;
  OpenSchema(exam, file, password);
  rizuzu::TQuestion* q = nullptr;
  if (question) {
    q = exam.Questions()->FindByID(questionID);
    if (!q)
      throw UsageError{Format(translate("pxstool", "the schema has no question with ID %1"), {*question})};
  }

  // "-" is standard output, as without -o.
  const std::string target = out && !IsStdout(*out) ? *out : "";
  std::string written;
  try {
    if (q)
      written = grade ? exam.RenderGrade(q, target) : exam.RenderQuestion(q, target);
    else if (*page == "categories")
      written = exam.RenderCategoriesPage(target);
    else if (*page == "score")
      written = exam.RenderScore(target);
    else if (*page == "eula")
      written = exam.RenderEULA(target);
    else  // the page around free text, shown with the schema's description
      written = exam.RenderCustom(exam.Description(), target);
  } catch (const std::runtime_error& e) {
    // The core says "cannot create OUT: reason"; the file goes in front, as everywhere.
    std::string reason = e.what();
    const std::string head = Format(translate("Render", "cannot create %1: %2"), {target, ""});
    if (!target.empty() && reason.rfind(head, 0) == 0)
      FailAccess(target, Format(translate("pxstool", "cannot create: %1"), {reason.substr(head.size())}));
    FailAccess("", reason);
  }
  return target.empty() ? PrintPage(written) : kExitOk;
}

}  // namespace pxstool
