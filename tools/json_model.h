#pragma once
// The JSON form of a schema, shared by `pxstool dump` (model to JSON) and
// `pxstool build` (JSON to model). docs/pxstool.md describes the form.

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>

#include "exam.h"

namespace pxstool {

// A JSON document that does not describe a schema; the message names the key first,
// as in "questions[2].cost: must be an integer".
class EJsonError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The whole model, keys in the model's published order. withData adds the bytes of the
// icon and of every binary item as base64.
nlohmann::ordered_json ExamToJson(const rizuzu::TExam& exam, bool withData);

// Fills a reset exam from json. Paths in "file" keys are taken relative to baseDir.
// Everything the file format could not carry back unchanged is refused, so that a
// built schema loads exactly as described. Throws EJsonError.
void JsonToExam(const nlohmann::ordered_json& json, const std::filesystem::path& baseDir,
                rizuzu::TExam& exam);

}  // namespace pxstool
