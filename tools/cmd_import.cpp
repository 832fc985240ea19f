// import-text: the authoring program's text import without a window, for authors who
// keep their item banks in text files.
#include <iostream>

#include "commands.h"
#include "exam.h"
#include "importtext.h"
#include "integer.h"
#include "options.h"

namespace pxstool {

int CmdImportText(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::optional<std::string> into = TakeOption(args, "--into");
  const std::optional<std::string> optionText = TakeOption(args, "--options");
  const std::optional<std::string> categoryText = TakeOption(args, "--category");
  const std::string password = TakePassword(args);
  const std::string source = OnlyPositional(args, "FILE.txt");
  if ((!output || output->empty()) && (!into || into->empty()))
    throw UsageError{"give -o OUT.sch, --into EXISTING.sch, or both"};
  std::int32_t options = rizuzu::impex::tioAll;
  if (optionText && (!rizuzu::ParseInt(*optionText, options) || options < 0 || options > 7))
    throw UsageError{"--options takes a number from 0 to 7"};
  std::int32_t category = -1;
  if (categoryText && !rizuzu::ParseInt(*categoryText, category))
    throw UsageError{"--category takes a category ID"};

  rizuzu::TExam exam;
  if (into && !into->empty() && !OpenSchema(exam, *into, password)) return 1;
  if (category != -1 && !exam.Categories()->FindByID(category)) {
    std::cerr << "pxstool: no category with ID " << category << "\n";
    return 1;
  }
  rizuzu::impex::TImportProgress quiet;
  rizuzu::impex::TTextImportResult result;
  try {
    result = rizuzu::impex::ImportTextFile(exam, source, options, category, quiet);
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << e.what() << "\n";
    return 1;
  }
  try {
    exam.SaveToFile(output && !output->empty() ? *output : *into, password);
  } catch (const std::exception& e) {
    std::cerr << "pxstool: " << e.what() << "\n";
    return 1;
  }
  // The counts for scripts on stdout; what was left out or changed, line by line, where
  // the user sees it even when stdout goes into a file.
  std::cout << result.Summary << "\n";
  for (const std::string& finding : result.Findings)
    std::cerr << "pxstool: " << source << ": " << finding << "\n";
  if (result.MoreFindings)
    std::cerr << "pxstool: " << source << ": ... and " << result.MoreFindings
              << " more findings not listed\n";
  return 0;
}

}  // namespace pxstool
