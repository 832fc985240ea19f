// The text form of adaptive test trees: "5{7;3{8;9}}".
#include <charconv>
#include <unordered_set>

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

void TAdaptiveTest::NodeText(const TAdaptiveTestQuestion* node, int depth,
                             std::unordered_set<int>& expanded, std::string& text) const {
  text += std::to_string(node->QuestionID());
  // Children are found by question, so a question that occurs twice in one test would
  // make a subtree contain itself, or the same subtree appear over and over. Each
  // question is expanded once; a repeat is written as a leaf.
  if (depth >= MaxTreeDepth || !expanded.insert(node->QuestionID()).second) return;
  const TAdaptiveTestQuestion* good = node->CorrectChild();
  const TAdaptiveTestQuestion* bad = node->IncorrectChild();
  if (!good || !bad) return;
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
