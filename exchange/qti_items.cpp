// Reading one assessment item into a draft.
#include <charconv>

#include "integer.h"
#include "qti_names.h"
#include "qti_reader.h"
#include "text.h"
#include "translate.h"

namespace rizuzu::exchange::qtiread {

using namespace qti;

bool Number(const char* text, double& value) {
  std::string_view t = Trim(text);
  if (t.empty()) return false;
  if (t[0] == '+') t.remove_prefix(1);
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
  return ec == std::errc() && p == t.data() + t.size();
}

bool Integer(const char* text, int& value) {
  std::int32_t v = 0;
  if (!ParseInt(text, v)) return false;
  value = v;
  return true;
}

bool ParseRect(const char* coords, TRect& rect) {
  int values[4];
  std::string_view text = coords;
  for (int i = 0; i < 4; ++i) {
    const std::size_t comma = text.find(',');
    if ((comma == std::string_view::npos) != (i == 3)) return false;
    const std::string part(Trim(text.substr(0, comma)));
    double d = 0;
    if (!Number(part.c_str(), d) || d < -1e9 || d > 1e9) return false;
    values[i] = static_cast<int>(d);
    if (comma != std::string_view::npos) text.remove_prefix(comma + 1);
  }
  rect = {values[0], values[1], values[2], values[3]};
  return rect.Left <= rect.Right && rect.Top <= rect.Bottom;
}

std::string Lower(std::string text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return text;
}

std::string AreaText(const TRect& r) {
  return std::to_string(r.Left) + "." + std::to_string(r.Top) + ":" + std::to_string(r.Right) +
         "." + std::to_string(r.Bottom);
}


namespace {

// Elements whose local name ends in "-interaction", in document order, not looking inside
// one. Every walk of an item keeps its own stack: a body may nest as deep as the file is
// long.
void FindInteractions(pugi::xml_node node, std::vector<pugi::xml_node>& found) {
  std::vector<pugi::xml_node> stack;
  for (pugi::xml_node child = node.last_child(); child; child = child.previous_sibling())
    stack.push_back(child);
  while (!stack.empty()) {
    const pugi::xml_node n = stack.back();
    stack.pop_back();
    if (n.type() != pugi::node_element) continue;
    const std::string name = LocalName(n);
    if (name.size() > 12 && name.compare(name.size() - 12, 12, "-interaction") == 0) {
      found.push_back(n);
      continue;
    }
    for (pugi::xml_node child = n.last_child(); child; child = child.previous_sibling())
      stack.push_back(child);
  }
}

// Leaves out of a copy of node every element of QTI's own (feedback, interactions,
// templates) with what it holds, which no page of ours can show and which, inside a
// choice, could tell the candidate the answer; each is offered to keep first (return true
// when keep has put something in its place). Pictures are offered to picture.
std::string Prefix(pugi::xml_node node) {
  const std::string name = node.name();
  const std::size_t colon = name.find(':');
  return colon == std::string::npos ? std::string() : name.substr(0, colon);
}

void Strip(pugi::xml_node root, const std::function<bool(pugi::xml_node)>& keep,
           const std::function<void(pugi::xml_node)>& picture) {
  // Elements of other namespaces (MathML, SSML) carry a prefix of their own.
  const std::string prefix = Prefix(root);
  std::vector<pugi::xml_node> stack{root};
  while (!stack.empty()) {
    pugi::xml_node node = stack.back();
    stack.pop_back();
    for (pugi::xml_node child = node.first_child(); child;) {
      const pugi::xml_node next = child.next_sibling();
      if (child.type() == pugi::node_element) {
        const std::string name = LocalName(child);
        if (name.rfind("qti-", 0) == 0 || Prefix(child) != prefix) {
          if (keep) keep(child);
          node.remove_child(child);
        } else {
          if (name == "img" && picture) picture(child);
          stack.push_back(child);
        }
      } else if (child.type() != pugi::node_pcdata && child.type() != pugi::node_cdata) {
        node.remove_child(child);
      }
      child = next;
    }
  }
}

// The item's text from the body: everything but the interactions and other elements of
// QTI's own; an inline text entry leaves a gap, and a prompt its text.
std::string ForeignText(pugi::xml_node body, const std::function<void(pugi::xml_node)>& picture,
                        const std::function<void(pugi::xml_node)>& feedback) {
  pugi::xml_document copy;
  pugi::xml_node root = copy.append_copy(body);
  Strip(root, [&](pugi::xml_node child) {
    const std::string name = LocalName(child);
    pugi::xml_node parent = child.parent();
    if (name == "qti-feedback-block" || name == "qti-feedback-inline") {
      feedback(child);
    } else if (name == "qti-text-entry-interaction") {
      parent.insert_child_before(pugi::node_pcdata, child).set_value("_____");
    } else if (name == "qti-choice-interaction" || name == "qti-select-point-interaction" ||
               name == "qti-hotspot-interaction") {
      if (pugi::xml_node prompt = Child(child, "qti-prompt")) {
        pugi::xml_node p = parent.insert_child_before("p", child);
        for (pugi::xml_node c : prompt.children()) p.append_copy(c);
        Strip(p, {}, {});
      }
    }
    return true;
  }, picture);
  return std::string(Trim(InnerHtml(root)));
}

// The content of node without QTI's own elements.
std::string CleanHtml(pugi::xml_node node, const std::function<void(pugi::xml_node)>& picture = {}) {
  pugi::xml_document copy;
  pugi::xml_node root = copy.append_copy(node);
  Strip(root, {}, picture);
  return std::string(Trim(InnerHtml(root)));
}

// The descendants of node with either local name, in document order.
std::vector<pugi::xml_node> Descendants(pugi::xml_node node, const char* a, const char* b) {
  std::vector<pugi::xml_node> found;
  node.find_node([&](pugi::xml_node n) {
    if (n.type() == pugi::node_element && (LocalName(n) == a || LocalName(n) == b)) found.push_back(n);
    return false;
  });
  return found;
}

// The identifiers a response processing may put into an outcome: a rule that sets it,
// anywhere in the processing.
bool SetsOutcome(pugi::xml_node processing, const std::string& outcome) {
  if (!processing) return false;
  return processing.find_node([&](pugi::xml_node n) {
    return n.type() == pugi::node_element && LocalName(n) == "qti-set-outcome-value" &&
           outcome == n.attribute("identifier").value();
  });
}

}  // namespace

bool TImporter::Draft(pugi::xml_node item, const std::string& folder, TDraft& draft, std::string& why) {
  draft.Title = item.attribute("title").value();
  pugi::xml_node body = Child(item, "qti-item-body");
  if (!body) return why = translate("Exchange", "it has no item body"), false;
  std::vector<pugi::xml_node> interactions;
  FindInteractions(body, interactions);
  if (interactions.empty()) return why = translate("Exchange", "it has no interaction"), false;
  const std::string kind = LocalName(interactions[0]);
  if (interactions.size() > 1)
    return why = Format(translate("Exchange", "it has %1 interactions; a question holds one"),
                        {std::to_string(interactions.size())}),
           false;
  pugi::xml_node interaction = interactions[0];
  const bool choice = kind == "qti-choice-interaction", entry = kind == "qti-text-entry-interaction",
             point = kind == "qti-select-point-interaction", hotspot = kind == "qti-hotspot-interaction";
  if (!choice && !entry && !point && !hotspot)
    return why = Format(translate("Exchange", "the %1 is not supported"), {kind}), false;

  pugi::xml_node response;
  const std::string responseID = interaction.attribute("response-identifier").value();
  for (pugi::xml_node d : item.children())
    if (LocalName(d) == "qti-response-declaration" && responseID == d.attribute("identifier").value())
      response = d;
  if (!response)
    return why = Format(translate("Exchange", "no response declaration for \"%1\""), {responseID}), false;

  // How the response is scored: the standard templates by name, else whatever the
  // declaration holds (a mapping before the correct response).
  pugi::xml_node processing = Child(item, "qti-response-processing");
  const std::string templ = processing.attribute("template").value();
  pugi::xml_node mapping = Child(response, point ? "qti-area-mapping" : "qti-mapping");
  pugi::xml_node correct = Child(response, "qti-correct-response");
  bool useMapping = mapping && templ.find("match_correct") == std::string::npos;
  if (!useMapping && !correct && !point) return why = translate("Exchange", "it names no correct response"), false;
  if (processing && templ.empty())
    FReport.Note(Format(useMapping ? translate("Exchange", "item \"%1\": its own response processing "
                                                           "was read as the mapping")
                                   : translate("Exchange", "item \"%1\": its own response processing "
                                                           "was read as the correct response"),
                        {draft.Title}));
  std::vector<std::string> correctValues;
  if (correct)
    for (pugi::xml_node v : correct.children())
      if (LocalName(v) == "qti-value") correctValues.push_back(v.text().get());
  const auto isCorrect = [&](const std::string& key) {
    for (const std::string& v : correctValues)
      if (v == key) return true;
    return false;
  };

  if (choice) {
    draft.Type = std::string(response.attribute("cardinality").value()) == "multiple"
                     ? TQuestionType::qtMulti
                     : TQuestionType::qtSingle;
    // All or nothing may still carry the weights of the answers in a mapping beside it.
    const bool weights = useMapping || (mapping && draft.Type == TQuestionType::qtMulti);
    bool weightsFit = true;  // every right answer, and only those, earns something
    for (pugi::xml_node c : interaction.children()) {
      if (LocalName(c) != "qti-simple-choice") continue;
      const std::string key = c.attribute("identifier").value();
      TDraftAnswer a;
      a.Text = SplitLines(CleanHtml(c));
      // Feedback inside a choice is shown once it is chosen: after answering, on the
      // grade page, never in the answer the candidate reads.
      for (pugi::xml_node f : Descendants(c, "qti-feedback-inline", "qti-feedback-block")) {
        const std::string said = CleanHtml(f);
        if (!said.empty())
          draft.Grade.push_back("<div><b>" + JoinLines(a.Text) + "</b>: " + said + "</div>");
      }
      a.Value = isCorrect(key) ? 1 : 0;
      if (weights) {
        double mapped = mapping.attribute("default-value").as_double();
        for (pugi::xml_node m : mapping.children())
          if (LocalName(m) == "qti-map-entry" && key == m.attribute("map-key").value())
            mapped = m.attribute("mapped-value").as_double();
        weightsFit &= (mapped > 0) == isCorrect(key);
        if (useMapping || weightsFit) a.Value = mapped;
      }
      draft.Answers.push_back(std::move(a));
    }
    if (draft.Answers.size() < 2) return why = translate("Exchange", "a choice needs two answers at least"), false;
    if (!useMapping && weights && !weightsFit)
      for (TDraftAnswer& a : draft.Answers) a.Value = a.Value > 0 ? 1 : 0;
    if (!useMapping && draft.Type == TQuestionType::qtMulti) {
      // All or nothing: only the exact set of correct choices scores.
      draft.AllAnswersMustBeCorrect = true;
      draft.CountCurrentAnswers = static_cast<int>(correctValues.size());
    }
  } else if (entry) {
    bool sensitive = true, mixed = false;
    if (useMapping) {
      int n = 0;
      for (pugi::xml_node m : mapping.children()) {
        if (LocalName(m) != "qti-map-entry") continue;
        // Absent, the attribute means false: answers are compared without case.
        const bool s = m.attribute("case-sensitive").as_bool(false);
        if (n++ && s != sensitive) mixed = true;
        sensitive = n == 1 ? s : sensitive && s;
        draft.Answers.push_back({{m.attribute("map-key").value()}, m.attribute("mapped-value").as_double(), -1});
      }
    } else {
      for (const std::string& v : correctValues) draft.Answers.push_back({{v}, 1, -1});
    }
    if (mixed)
      FReport.Note(Format(translate("Exchange", "item \"%1\": answers compared with and without case; "
                                                "all are compared without"),
                          {draft.Title}));
    draft.Type = sensitive && !mixed ? TQuestionType::qtCaseSensitiveText : TQuestionType::qtText;
    if (draft.Answers.empty()) return why = translate("Exchange", "it names no accepted answer"), false;
  } else {
    draft.Type = TQuestionType::qtPointOnPicture;
    pugi::xml_node picture = Descendant(interaction, "img");
    std::string src = picture ? picture.attribute("src").value() : "";
    if (!picture) {
      picture = Descendant(interaction, "object");
      src = picture.attribute("data").value();
    }
    if (src.empty()) return why = translate("Exchange", "it has no picture"), false;
    draft.Picture = ResolvePath(folder, src);
    if (!FPackage.Has(draft.Picture))
      return why = Format(translate("Exchange", "its picture \"%1\" is not in the package"), {src}), false;
    if (point) {
      if (!mapping) return why = translate("Exchange", "its areas are not given (no area mapping)"), false;
      for (pugi::xml_node m : mapping.children()) {
        if (LocalName(m) != "qti-area-map-entry") continue;
        TRect r;
        if (std::string(m.attribute("shape").value()) != "rect" || !ParseRect(m.attribute("coords").value(), r))
          return why = translate("Exchange", "only rectangle areas can be kept"), false;
        draft.Answers.push_back({{AreaText(r)}, m.attribute("mapped-value").as_double(), -1});
      }
    } else {
      for (pugi::xml_node c : interaction.children()) {
        if (LocalName(c) != "qti-hotspot-choice") continue;
        TRect r;
        if (std::string(c.attribute("shape").value()) != "rect" || !ParseRect(c.attribute("coords").value(), r))
          return why = translate("Exchange", "only rectangle areas can be kept"), false;
        const std::string key = c.attribute("identifier").value();
        double value = isCorrect(key) ? 1 : 0;
        if (useMapping) {
          value = mapping.attribute("default-value").as_double();
          for (pugi::xml_node m : mapping.children())
            if (LocalName(m) == "qti-map-entry" && key == m.attribute("map-key").value())
              value = m.attribute("mapped-value").as_double();
        }
        // An area that earns nothing would only take one of the candidate's clicks.
        if (value > 0) draft.Answers.push_back({{AreaText(r)}, value, -1});
      }
    }
    if (draft.Answers.empty()) return why = translate("Exchange", "it has no area that scores"), false;
    draft.CountCurrentAnswers = static_cast<int>(draft.Answers.size());
  }

  // A picture of the package shown in the text is embedded and linked where our pages
  // find it; links to other places stay as they are.
  const auto picture = [&](pugi::xml_node img) {
    const std::string src = img.attribute("src").value();
    const std::size_t colon = src.find(':'), slash = src.find('/');
    if (src.empty() || src[0] == '/' || (colon != std::string::npos && (slash == std::string::npos || colon < slash)))
      return;
    const std::string path = ResolvePath(folder, src);
    if (FPackage.Has(path))
      img.attribute("src") = ("sch://{TEST_PATH}{TEST_FILE_NAME}/" + Binary(path, "")).c_str();
  };
  // The grade page is shown after every answer: only feedback shown whatever the response
  // belongs there. A feedback is that when it is shown while its outcome does not hold its
  // identifier and nothing ever sets the outcome.
  std::vector<std::string> grade;
  const auto feedback = [&](pugi::xml_node f) {
    const std::string outcome = f.attribute("outcome-identifier").value();
    const bool always = std::string(f.attribute("show-hide").value()) == "hide" &&
                        !SetsOutcome(processing, outcome) && !(outcome == "SCORE" && !templ.empty());
    if (!always) {
      FReport.Note(Format(translate("Exchange", "item \"%1\": the feedback \"%2\" is shown only for some "
                                                "responses, which a schema cannot express; it is left out"),
                          {draft.Title, f.attribute("identifier").value()}));
      return;
    }
    pugi::xml_node content = Child(f, "qti-content-body");
    for (std::string& line : SplitLines(CleanHtml(content ? content : f, picture))) grade.push_back(std::move(line));
  };
  draft.Text = SplitLines(ForeignText(body, picture, feedback));
  for (pugi::xml_node f : item.children())
    if (LocalName(f) == "qti-modal-feedback") feedback(f);
  grade.insert(grade.end(), draft.Grade.begin(), draft.Grade.end());
  draft.Grade = std::move(grade);
  return true;
}


}  // namespace rizuzu::exchange::qtiread
