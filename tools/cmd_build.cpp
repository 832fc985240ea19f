#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "exam.h"
#include "files.h"
#include "json_model.h"
#include "options.h"
#include "translate.h"

namespace pxstool {

using rizuzu::Format;
using rizuzu::translate;

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the
// part a user can act on.
std::string Reason(const std::exception& e) {
  std::string text = e.what();
  if (text.rfind("[json.exception.", 0) == 0)
    if (std::size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
  return text;
}

void ReadJson(const std::string& file, nlohmann::ordered_json& doc) {
  // A description larger than the largest schema could never be written.
  std::string text;
  ReadInputFile(file, rizuzu::MaxSchemaFileSize, text);
  try {
    doc = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    FailContent(DisplayName(file), Reason(e));
  }
}

}  // namespace

int CmdBuild(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const std::string source = OnlyPositional(args, "JSON");
  if (!output || output->empty()) throw UsageError{translate("pxstool", "missing -o FILE")};

  nlohmann::ordered_json doc;
  ReadJson(source, doc);
  rizuzu::TExam exam;
  // Files a description read from standard input names are found from here.
  try {
    JsonToExam(doc, std::filesystem::path(source == "-" ? "" : source).parent_path(), exam);
  } catch (const EJsonError& e) {
    FailContent(DisplayName(source), e.what());
  } catch (const nlohmann::json::exception& e) {
    FailContent(DisplayName(source), Reason(e));
  }
  TOutputFile out(*output, "sch");
  SaveSchema(exam, out.Path(), password, out.Name());
  out.Finish();
  return kExitOk;
}

}  // namespace pxstool
