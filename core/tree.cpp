// The text form of adaptive test trees: "5{7;3{8;9}}".
#include <charconv>

#include "exam.h"

namespace rizuzu {

namespace {

int ParseNodeID(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int32_t value = 0;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || ptr != text.data() + text.size() || text.empty())
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  return value;
}

}  // namespace

std::string TAdaptiveTest::NodeText(const TAdaptiveTestQuestion* node, int depth) const {
  std::string text = std::to_string(node->QuestionID());
  // A question that occurs twice in one test would make its subtree contain itself;
  // the depth bound writes such a branch as a leaf instead of recursing for ever.
  if (depth >= MaxTreeDepth) return text;
  const TAdaptiveTestQuestion* good = node->CorrectChild();
  const TAdaptiveTestQuestion* bad = node->IncorrectChild();
  if (good && bad)
    text += "{" + NodeText(good, depth + 1) + ";" + NodeText(bad, depth + 1) + "}";
  return text;
}

std::string TAdaptiveTest::TreeText() const {
  const TAdaptiveTestQuestion* root = Root();
  // A test without a root is written as a single node that refers to no question, so
  // that the file stays readable (an empty tree text would not load).
  if (!root) return "-1";
  return NodeText(root, 0);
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
