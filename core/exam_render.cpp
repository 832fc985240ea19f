// Page rendering from the built-in templates.
#include "exam.h"

namespace rizuzu {

std::string TExam::ReplaceTags(const std::string& text) { return text; }

}  // namespace rizuzu
