// pxstool build's JSON: any document either is refused with a message, or gives a
// model that the writer saves and the reader loads back exactly as described, which
// is what build promises for everything it accepts.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "exam.h"
#include "fuzz_support.h"
#include "json_model.h"

namespace {

using json = nlohmann::ordered_json;

// "file" keys name files below the base folder; the one file there is "item.bin".
const std::string& BaseFolder() {
  static const std::string folder = [] {
    fuzzing::WriteFile(fuzzing::ScratchFolder() + "item.bin", "bytes of an item");
    return fuzzing::ScratchFolder();
  }();
  return folder;
}

// Whether any "file" value leaves the base folder: those could read any file at all.
bool NamesOtherFiles(const json& doc) {
  if (doc.is_object()) {
    for (const auto& [key, value] : doc.items()) {
      if (key == "file" && value.is_string() && value.get<std::string>() != "item.bin") return true;
      if (NamesOtherFiles(value)) return true;
    }
  } else if (doc.is_array()) {
    for (const json& value : doc)
      if (NamesOtherFiles(value)) return true;
  }
  return false;
}

// A list of lines is stored joined by CR LF, so one empty line and no lines are the same
// stored text and read back as no lines; the comparison treats them alike.
void DropLoneEmptyLines(json& doc) {
  if (doc.is_array() && doc.size() == 1 && doc[0].is_string() && doc[0].get<std::string>().empty()) {
    doc = json::array();
    return;
  }
  if (doc.is_object() || doc.is_array())
    for (json& value : doc) DropLoneEmptyLines(value);
}

std::string Described(const rizuzu::TExam& exam) {
  json doc = pxstool::ExamToJson(exam, true);
  DropLoneEmptyLines(doc);
  return doc.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  json doc = json::parse(data, data + size, nullptr, false);
  if (doc.is_discarded() || NamesOtherFiles(doc)) return 0;
  rizuzu::TExam exam;
  try {
    pxstool::JsonToExam(doc, BaseFolder(), exam);
  } catch (const pxstool::EJsonError&) {
    return 0;
  } catch (const nlohmann::json::exception&) {
    return 0;
  }
  const std::string path = BaseFolder() + "built.sch";
  exam.SaveToFile(path, "");
  rizuzu::TExam back;
  if (!back.LoadFromFile(path, "", false)) fuzzing::Fail("a built schema does not load");
  const std::string given = Described(exam);
  const std::string loaded = Described(back);
  if (given != loaded) fuzzing::Fail("a built schema loads differently:\n" + given + "\n" + loaded);
  return 0;
}
