#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "commands.h"
#include "exam.h"
#include "json_model.h"
#include "options.h"

namespace pxstool {

namespace {

// nlohmann's messages start with "[json.exception.parse_error.101] "; the rest is the
// part a user can act on.
std::string Reason(const std::exception& e) {
  std::string text = e.what();
  if (text.rfind("[json.exception.", 0) == 0)
    if (std::size_t end = text.find("] "); end != std::string::npos) text.erase(0, end + 2);
  return text;
}

bool ReadJson(const std::string& file, nlohmann::ordered_json& doc) {
  // A description larger than the largest schema could never be written.
  std::string text;
  if (!ReadInputFile(file, rizuzu::MaxSchemaFileSize, text)) return false;
  try {
    doc = nlohmann::ordered_json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    std::cerr << "pxstool: " << file << ": " << Reason(e) << "\n";
    return false;
  }
  return true;
}

}  // namespace

int CmdBuild(const Args& given) {
  Args args = given;
  const std::optional<std::string> output = TakeOption(args, "-o");
  const std::string password = TakePassword(args);
  const std::string source = OnlyPositional(args, "JSON");
  if (!output || output->empty()) throw UsageError{"missing -o FILE"};

  nlohmann::ordered_json doc;
  if (!ReadJson(source, doc)) return 1;
  rizuzu::TExam exam;
  try {
    JsonToExam(doc, std::filesystem::path(source).parent_path(), exam);
  } catch (const EJsonError& e) {
    std::cerr << "pxstool: " << source << ": " << e.what() << "\n";
    return 1;
  } catch (const nlohmann::json::exception& e) {
    std::cerr << "pxstool: " << source << ": " << Reason(e) << "\n";
    return 1;
  }
  try {
    exam.SaveToFile(*output, password);
  } catch (const std::exception& e) {
    // The core's message names the file already.
    std::cerr << "pxstool: " << e.what() << "\n";
    return 1;
  }
  return 0;
}

}  // namespace pxstool
