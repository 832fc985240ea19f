// import-text: the authoring program's text import without a window, for authors who
// keep their item banks in text files.
#include <iostream>

#include "commands.h"
#include "exam.h"
#include "files.h"
#include "importtext.h"
#include "integer.h"
#include "options.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

int CmdImportText(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::optional<std::string> into = TakeOption(args, "--into");
  const std::optional<std::string> optionText = TakeOption(args, "--options");
  const std::optional<std::string> categoryText = TakeOption(args, "--category");
  const std::string password = TakePassword(args);
  const std::string source = OnlyPositional(args, "FILE.txt");
  if ((!output || output->empty()) && (!into || into->empty()))
    throw UsageError{translate("pxstool", "give -o OUT.sch, --into EXISTING.sch, or both")};
  std::int32_t options = rizuzu::impex::tioAll;
  if (optionText && (!rizuzu::ParseInt(*optionText, options) || options < 0 || options > 7))
    throw UsageError{translate("pxstool", "--options takes a number from 0 to 7")};
  std::int32_t category = -1;
  if (categoryText && !rizuzu::ParseInt(*categoryText, category))
    throw UsageError{translate("pxstool", "--category takes a category ID")};

  rizuzu::TExam exam;
  if (into && !into->empty()) OpenSchema(exam, *into, password);
  if (category != -1 && !exam.Categories()->FindByID(category))
    FailContent(into ? DisplayName(*into) : "",
                Format(translate("pxstool", "no category with ID %1"), {std::to_string(category)}));
  TInputFile input(source, rizuzu::impex::MaxTextImportSize, "txt");
  CheckReadable(input.Path(), rizuzu::impex::MaxTextImportSize);
  rizuzu::impex::TImportProgress quiet;
  rizuzu::impex::TTextImportResult result;
  try {
    result = rizuzu::impex::ImportTextFile(exam, input.Path(), options, category, quiet);
  } catch (const std::exception& e) {
    // The message names the file; standard input's copy is called what it is.
    std::string message = ErrorText(e);
    if (input.FromStdin())
      if (std::size_t at = message.find(input.Path()); at != std::string::npos)
        message.replace(at, input.Path().size(), input.Name());
    FailContent("", message);
  }
  TOutputFile out(output && !output->empty() ? *output : *into, "sch");
  SaveSchema(exam, out.Path(), password, out.Name());
  out.Finish();
  // The counts for scripts on standard output (standard error when the schema goes
  // there); what was left out or changed, line by line, where the user sees it even when
  // standard output goes into a file.
  (out.ToStdout() ? std::cerr : std::cout) << result.Summary << "\n";
  for (const std::string& finding : result.Findings)
    std::cerr << "pxstool: " << input.Name() << ": " << finding << "\n";
  if (result.MoreFindings)
    std::cerr << "pxstool: " << input.Name() << ": "
              << translate("pxstool", "... and %n more findings not listed", nullptr, result.MoreFindings)
              << "\n";
  return kExitOk;
}

}  // namespace pxstool
