#include <iostream>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "exam.h"
#include "json_model.h"
#include "options.h"

namespace pxstool {

int CmdDump(const Args& given) {
  Args args = given;
  const std::string password = TakePassword(args);
  const bool withData = TakeFlag(args, "--with-data");
  const std::string file = OnlyPositional(args, "FILE");
  rizuzu::TExam exam;
  OpenSchema(exam, file, password);
  // Texts of schemas written elsewhere need not be UTF-8; they are shown with
  // replacement characters rather than refused.
  std::cout << ExamToJson(exam, withData).dump(2, ' ', false,
                                               nlohmann::ordered_json::error_handler_t::replace)
            << "\n";
  return kExitOk;
}

}  // namespace pxstool
