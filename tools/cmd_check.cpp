// pxstool check: the validation log as the authoring tool's analysis prints it.
#include <iostream>

#include "commands.h"
#include "options.h"
#include "validation.h"

namespace pxstool {

int CmdCheck(const Args& arguments) {
  Args args = arguments;
  const std::string password = TakePassword(args);
  const std::string file = OnlyPositional(args, "schema file");
  rizuzu::TExam exam;
  OpenSchema(exam, file, password);

  rizuzu::TStrings errors, warnings;
  const int count = rizuzu::CheckErrors(&errors, &warnings, &exam);
  if (errors.empty() && warnings.empty()) {
    std::cout << "No errors or warnings found\n";
  } else {
    for (const std::string& e : errors) std::cout << "Error: " << e << "\n";
    for (const std::string& w : warnings) std::cout << "Warning: " << w << "\n";
    std::cout << "Total: Errors " << errors.size() << "; Warnings " << warnings.size() << ".\n";
  }
  return count > 0 ? kExitProblems : kExitOk;
}

}  // namespace pxstool
