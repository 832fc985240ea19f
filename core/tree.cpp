// The text form of adaptive test trees: "5{7;3{8;9}}".
#include <stdexcept>
#include <unordered_set>

#include "exam.h"
#include "integer.h"
#include "translate.h"

namespace rizuzu {

namespace {

int ParseNodeID(std::string_view text) {
  std::int32_t value = 0;
  if (!ParseInt(text, value))
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

}  // namespace

void TAdaptiveTest::NodeText(const TAdaptiveTestQuestion* node, int depth,
                             std::unordered_set<int>& expanded, std::string& text) const {
  text += std::to_string(node->QuestionID());
  // Children are found by question, so a question that occurs twice in one test would
  // make a subtree contain itself, or the same subtree appear over and over. Each
  // question is expanded once; a repeat is written as a leaf.
  if (!expanded.insert(node->QuestionID()).second) return;
  const TAdaptiveTestQuestion* good = node->CorrectChild();
  const TAdaptiveTestQuestion* bad = node->IncorrectChild();
  if (!good || !bad) return;
  // ParseTree refuses deeper nesting, so a deeper tree would load only in part, or not
  // at all: it is refused here instead of being cut.
  if (depth >= MaxTreeDepth) {
    throw std::runtime_error(
        FText.empty()
            ? Format(translate("SchemaFile", "The adaptive test is nested more than %1 levels "
                                             "deep; a schema file cannot keep it."),
                     {std::to_string(MaxTreeDepth)})
            : Format(translate("SchemaFile", "The adaptive test \"%2\" is nested more than %1 "
                                             "levels deep; a schema file cannot keep it."),
                     {std::to_string(MaxTreeDepth), FText}));
  }
  text += '{';
  NodeText(good, depth + 1, expanded, text);
  text += ';';
  NodeText(bad, depth + 1, expanded, text);
  text += '}';
}

std::string TAdaptiveTest::TreeText() const {
  const TAdaptiveTestQuestion* root = Root();
  // A test without a root is written as a single node that refers to no question, so
  // that the file stays readable (an empty tree text would not load).
  if (!root) return "-1";
  std::unordered_set<int> expanded;
  std::string text;
  NodeText(root, 0, expanded, text);
  return text;
}

void TAdaptiveTest::ParseTree(const std::string& text, int parent, bool correct) {
  ParseTreeAt(text, parent, correct, 0);
}

void TAdaptiveTest::ParseTreeAt(const std::string& text, int parent, bool correct, int depth) {
  if (depth > MaxTreeDepth) throw EConvertError("adaptive test nested too deeply");
  const std::size_t open = text.find('{');
  const std::size_t close = text.rfind('}');
  const bool leaf = open == std::string::npos || close == std::string::npos || close < open;
  const int id = ParseNodeID(leaf ? std::string_view(text) : std::string_view(text).substr(0, open));
  TAdaptiveTestQuestion* node = FQuestions->Add();
  node->SetQuestionID(id);
  node->SetParentID(parent);
  node->SetCorrect(correct);
  if (leaf) return;
  const std::string inner = text.substr(open + 1, close - open - 1);
  int opened = 0, closed = 0;
  std::size_t split = std::string::npos;
  for (std::size_t i = 0; i < inner.size(); ++i) {
    const char c = inner[i];
    if (c == '{') ++opened;
    else if (c == '}') ++closed;
    else if (c == ';' && opened == closed) {
      split = i;
      break;
    }
  }
  if (split == std::string::npos) throw EConvertError("adaptive test tree without a split");
  ParseTreeAt(inner.substr(0, split), id, true, depth + 1);
  ParseTreeAt(inner.substr(split + 1), id, false, depth + 1);
}

}  // namespace rizuzu
