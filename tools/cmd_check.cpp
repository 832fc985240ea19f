// pxstool check: the validation log as the authoring tool's analysis prints it.
#include <iostream>

#include "commands.h"
#include "options.h"
#include "translate.h"
#include "validation.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

// Unlike the other commands, the result depends on the count CheckErrors returns: a positive count
// gives kExitProblems, even though the lists are what gets printed.
int CmdCheck(const Args& arguments) {
  Args args = arguments;
  const std::string password = TakePassword(args);
  const std::string file = OnlyPositional(args, QT_TRANSLATE_NOOP("pxstool", "schema file"));
  rizuzu::TExam exam;
  OpenSchema(exam, file, password);

  rizuzu::TStrings errors, warnings;
  // CheckErrors fills both lists through the pointers. The status returned below comes from its
  // count, not from the sizes of the two lists.
  const int count = rizuzu::CheckErrors(&errors, &warnings, &exam);
  if (errors.empty() && warnings.empty()) {
    std::cout << translate("pxstool", "No errors or warnings found") << "\n";
  } else {
    // Every error line comes before any warning line. The totals come last, with both counts
    // formatted in the user's locale.
    for (const std::string& e : errors)
      std::cout << Format(translate("pxstool", "Error: %1"), {e}) << "\n";
    for (const std::string& w : warnings)
      std::cout << Format(translate("pxstool", "Warning: %1"), {w}) << "\n";
    std::cout << Format(translate("pxstool", "Total: Errors %1; Warnings %2."),
                        {rizuzu::LocaleNumber(static_cast<std::uint64_t>(errors.size())),
                         rizuzu::LocaleNumber(static_cast<std::uint64_t>(warnings.size()))})
              << "\n";
  }
  return count > 0 ? kExitProblems : kExitOk;
}

}  // namespace pxstool
