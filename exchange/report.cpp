#include "report.h"

namespace rizuzu::exchange {

namespace {

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

std::string TReport::Summary(bool imported) const {
  std::string text = imported ? "Imported " : "Exported ";
  text += Count(Questions, "question", "questions") + ", " + Count(Answers, "answer", "answers");
  if (Categories) text += ", " + Count(Categories, imported ? "new category" : "category",
                                       imported ? "new categories" : "categories");
  if (SimpleTests) text += ", " + Count(SimpleTests, "simple test", "simple tests");
  if (Pictures) text += ", " + Count(Pictures, "picture", "pictures");
  text += ".";
  if (!Skipped.empty()) text += " Skipped " + std::to_string(Skipped.size() + MoreSkipped) + ".";
  return text;
}

std::string TReport::Text(bool imported) const {
  std::string text = Summary(imported) + "\n";
  for (const std::string& s : Skipped) text += "Skipped: " + s + "\n";
  for (const std::string& n : Notes) text += "Note: " + n + "\n";
  if (MoreFindings) text += "... and " + std::to_string(MoreFindings) + " more findings not listed\n";
  return text;
}

}  // namespace rizuzu::exchange
