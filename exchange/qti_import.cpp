// Reading QTI 3.0 content packages. Each item is read into a draft first, so that an
// item left out adds nothing to the schema.
#include <charconv>
#include <functional>
#include <pugixml.hpp>
#include <unordered_map>

#include "integer.h"
#include "package.h"
#include "qti.h"
#include "qti_names.h"
#include "sink.h"
#include "text.h"

namespace rizuzu::exchange {

using namespace qti;

namespace {

struct TDraftAnswer {
  TStrings Text;
  double Value = 0;
  int ID = -1;  // the package's own ID, from a package of ours
};

struct TDraft {
  TQuestionType Type = TQuestionType::qtSingle;
  TStrings Text, Grade;
  std::vector<TDraftAnswer> Answers;
  int CountCurrentAnswers = 0;
  bool AllAnswersMustBeCorrect = false;
  std::string Picture;  // archive path
  std::string Title;
};

// What a package of ours says of one item.
struct TOwnItem {
  bool Present = false;
  int ID = -1, Category = -1, Count = 0;
  bool Strict = false;
  std::string DisplayID;
  std::vector<int> Answers;
};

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

std::string ForeignText(pugi::xml_node body, const std::function<void(pugi::xml_node)>& picture);

class TImporter {
public:
  TImporter(const std::string& fileName, TExam& exam, TReport& report)
      : FPackage(fileName), FSink(exam, report), FExam(exam), FReport(report) {}
  void Run(const TProgress& progress);

private:
  void OwnSchema(pugi::xml_node own);
  bool Item(const std::string& path, const TOwnItem& own, std::string& identifier);
  bool Draft(pugi::xml_node item, const std::string& folder, TDraft& draft, std::string& why);
  int Commit(const TDraft& draft, const TOwnItem& own);
  void Test(const std::string& path);
  std::string Binary(const std::string& path, const std::string& name);

  TPackageReader FPackage;
  TItemSink FSink;
  TExam& FExam;
  TReport& FReport;
  bool FKeepIDs = false;
  std::unordered_map<int, int> FCategoryOf;            // package category ID -> schema ID
  std::unordered_map<std::string, std::string> FFiles;  // archive path -> binary item name
  std::unordered_map<std::string, int> FItemByPath, FItemByIdentifier;
  // Binary items by their name in lower case, the first of a name, once asked for.
  std::unordered_map<std::string, const TBinaryData*> FNames;
  bool FNamesKnown = false;
};

// A picture or other file becomes a binary item once; a name already taken by other bytes
// gets a number.
std::string TImporter::Binary(const std::string& path, const std::string& wanted) {
  auto known = FFiles.find(path);
  if (known != FFiles.end()) return known->second;
  if (!FNamesKnown) {
    for (const TBinaryData* b : *FExam.BinariesData()) FNames.emplace(Lower(b->Text()), b);
    FNamesKnown = true;
  }
  const std::string bytes = FPackage.Read(path, MaxEmbeddedFileSize);
  const std::string data = TExam::EncodeStream(bytes);
  const std::string stem = wanted.empty() ? path.substr(path.rfind('/') + 1) : wanted;
  std::string name = stem;
  for (int n = 2;; ++n) {
    auto same = FNames.find(Lower(name));
    if (same == FNames.end()) break;
    if (same->second->Data() == data) return FFiles[path] = name;
    const std::size_t dot = stem.rfind('.');
    name = stem.substr(0, dot) + "-" + std::to_string(n) +
           (dot == std::string::npos ? std::string() : stem.substr(dot));
  }
  TBinaryData* b = FExam.BinariesData()->Add();
  b->SetText(name);
  b->SetData(data);
  FNames.emplace(Lower(name), b);
  ++FReport.Pictures;
  if (bytes.size() < 3 || bytes.compare(0, 3, "\xFF\xD8\xFF") != 0)
    FReport.Note("file \"" + path + "\": kept as \"" + name +
                 "\", but the programs show only JPEG pictures in point-on-picture questions");
  return FFiles[path] = name;
}

void TImporter::OwnSchema(pugi::xml_node own) {
  for (pugi::xml_node c : own.children()) {
    if (LocalName(c) == "category") {
      const int id = c.attribute("id").as_int(-1);
      if (FKeepIDs) {
        TCategory* category = FExam.Categories()->Add();
        category->SetID(id);
        if (id >= FExam.Categories()->NextID()) FExam.Categories()->SetNextID(id + 1);
        category->SetText(c.text().get());
        category->SetQuestions(c.attribute("questions").as_int());
        ++FReport.Categories;
        FCategoryOf[id] = id;
      } else {
        FCategoryOf[id] = FSink.CategoryByTitle(c.text().get());
      }
    } else if (LocalName(c) == "binary") {
      Binary(ResolvePath("", c.attribute("href").value()), c.text().get());
    }
  }
}

// Elements whose local name ends in "-interaction", in document order.
void FindInteractions(pugi::xml_node node, std::vector<pugi::xml_node>& found) {
  for (pugi::xml_node child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const std::string name = LocalName(child);
    if (name.size() > 12 && name.compare(name.size() - 12, 12, "-interaction") == 0)
      found.push_back(child);
    else
      FindInteractions(child, found);
  }
}

// The item's text from a body another program wrote: everything but the interactions and
// other elements of QTI's own, which no page of ours can show; an inline text entry
// leaves a gap, and a prompt its text.
std::string ForeignText(pugi::xml_node body, const std::function<void(pugi::xml_node)>& picture) {
  pugi::xml_document copy;
  pugi::xml_node root = copy.append_copy(body);
  std::vector<pugi::xml_node> drop;
  std::function<void(pugi::xml_node)> walk = [&](pugi::xml_node node) {
    for (pugi::xml_node child = node.first_child(); child;) {
      pugi::xml_node next = child.next_sibling();
      if (child.type() == pugi::node_element && LocalName(child).rfind("qti-", 0) == 0) {
        const std::string name = LocalName(child);
        if (name == "qti-text-entry-interaction") {
          node.insert_child_before(pugi::node_pcdata, child).set_value("_____");
          node.remove_child(child);
        } else if (name == "qti-choice-interaction" || name == "qti-select-point-interaction" ||
                   name == "qti-hotspot-interaction") {
          if (pugi::xml_node prompt = Child(child, "qti-prompt")) {
            pugi::xml_node p = node.insert_child_before("p", child);
            for (pugi::xml_node c : prompt.children()) p.append_copy(c);
          }
          node.remove_child(child);
        } else {
          node.remove_child(child);
        }
      } else if (child.type() == pugi::node_element) {
        if (LocalName(child) == "img") picture(child);
        walk(child);
      }
      child = next;
    }
  };
  walk(root);
  return std::string(Trim(InnerHtml(root)));
}

bool TImporter::Draft(pugi::xml_node item, const std::string& folder, TDraft& draft, std::string& why) {
  draft.Title = item.attribute("title").value();
  pugi::xml_node body = Child(item, "qti-item-body");
  if (!body) return why = "it has no item body", false;
  std::vector<pugi::xml_node> interactions;
  FindInteractions(body, interactions);
  if (interactions.empty()) return why = "it has no interaction", false;
  const std::string kind = LocalName(interactions[0]);
  if (interactions.size() > 1)
    return why = "it has " + std::to_string(interactions.size()) + " interactions; a question holds one", false;
  pugi::xml_node interaction = interactions[0];
  const bool choice = kind == "qti-choice-interaction", entry = kind == "qti-text-entry-interaction",
             point = kind == "qti-select-point-interaction", hotspot = kind == "qti-hotspot-interaction";
  if (!choice && !entry && !point && !hotspot)
    return why = "the " + kind + " is not supported", false;

  pugi::xml_node response;
  const std::string responseID = interaction.attribute("response-identifier").value();
  for (pugi::xml_node d : item.children())
    if (LocalName(d) == "qti-response-declaration" && responseID == d.attribute("identifier").value())
      response = d;
  if (!response) return why = "no response declaration for \"" + responseID + "\"", false;

  // How the response is scored: the standard templates by name, else whatever the
  // declaration holds (a mapping before the correct response).
  pugi::xml_node processing = Child(item, "qti-response-processing");
  const std::string templ = processing.attribute("template").value();
  pugi::xml_node mapping = Child(response, point ? "qti-area-mapping" : "qti-mapping");
  pugi::xml_node correct = Child(response, "qti-correct-response");
  bool useMapping = mapping && templ.find("match_correct") == std::string::npos;
  if (!useMapping && !correct && !point) return why = "it names no correct response", false;
  if (processing && templ.empty())
    FReport.Note("item \"" + draft.Title + "\": its own response processing was read as " +
                 (useMapping ? "the mapping" : "the correct response"));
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
    for (pugi::xml_node c : interaction.children()) {
      if (LocalName(c) != "qti-simple-choice") continue;
      const std::string key = c.attribute("identifier").value();
      TDraftAnswer a;
      a.Text = SplitLines(std::string(Trim(InnerHtml(c))));
      a.Value = isCorrect(key) ? 1 : 0;
      if (useMapping) {
        a.Value = mapping.attribute("default-value").as_double();
        for (pugi::xml_node m : mapping.children())
          if (LocalName(m) == "qti-map-entry" && key == m.attribute("map-key").value())
            a.Value = m.attribute("mapped-value").as_double();
      }
      draft.Answers.push_back(std::move(a));
    }
    if (draft.Answers.size() < 2) return why = "a choice needs two answers at least", false;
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
        const bool s = m.attribute("case-sensitive").as_bool(true);
        if (n++ && s != sensitive) mixed = true;
        sensitive = n == 1 ? s : sensitive && s;
        draft.Answers.push_back({{m.attribute("map-key").value()}, m.attribute("mapped-value").as_double(), -1});
      }
    } else {
      for (const std::string& v : correctValues) draft.Answers.push_back({{v}, 1, -1});
    }
    if (mixed) FReport.Note("item \"" + draft.Title + "\": answers compared with and without case; all are compared without");
    draft.Type = sensitive && !mixed ? TQuestionType::qtCaseSensitiveText : TQuestionType::qtText;
    if (draft.Answers.empty()) return why = "it names no accepted answer", false;
  } else {
    draft.Type = TQuestionType::qtPointOnPicture;
    pugi::xml_node picture = Descendant(interaction, "img");
    std::string src = picture ? picture.attribute("src").value() : "";
    if (!picture) {
      picture = Descendant(interaction, "object");
      src = picture.attribute("data").value();
    }
    if (src.empty()) return why = "it has no picture", false;
    draft.Picture = ResolvePath(folder, src);
    if (!FPackage.Has(draft.Picture)) return why = "its picture \"" + src + "\" is not in the package", false;
    if (point) {
      if (!mapping) return why = "its areas are not given (no area mapping)", false;
      for (pugi::xml_node m : mapping.children()) {
        if (LocalName(m) != "qti-area-map-entry") continue;
        TRect r;
        if (std::string(m.attribute("shape").value()) != "rect" || !ParseRect(m.attribute("coords").value(), r))
          return why = "only rectangle areas can be kept", false;
        draft.Answers.push_back({{AreaText(r)}, m.attribute("mapped-value").as_double(), -1});
      }
    } else {
      for (pugi::xml_node c : interaction.children()) {
        if (LocalName(c) != "qti-hotspot-choice") continue;
        TRect r;
        if (std::string(c.attribute("shape").value()) != "rect" || !ParseRect(c.attribute("coords").value(), r))
          return why = "only rectangle areas can be kept", false;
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
    if (draft.Answers.empty()) return why = "it has no area that scores", false;
    draft.CountCurrentAnswers = static_cast<int>(draft.Answers.size());
  }

  // The text: ours from its own division, another program's from the whole body.
  pugi::xml_node ownText;
  for (pugi::xml_node d : body.children())
    if (std::string(d.attribute("data-rizuzu").value()) == "text") ownText = d;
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
  draft.Text = SplitLines(ownText ? InnerHtml(ownText) : ForeignText(body, picture));
  for (pugi::xml_node f : item.children()) {
    if (LocalName(f) != "qti-modal-feedback") continue;
    pugi::xml_node content = Child(f, "qti-content-body");
    if (!content) content = f;
    pugi::xml_node ownGrade;
    for (pugi::xml_node d : content.children())
      if (std::string(d.attribute("data-rizuzu").value()) == "grade") ownGrade = d;
    for (std::string& line : SplitLines(ownGrade ? InnerHtml(ownGrade) : std::string(Trim(InnerHtml(content)))))
      draft.Grade.push_back(std::move(line));
  }
  return true;
}

int TImporter::Commit(const TDraft& draft, const TOwnItem& own) {
  std::vector<double> values;
  bool negative = false;
  for (const TDraftAnswer& a : draft.Answers) {
    values.push_back(a.Value);
    negative |= a.Value < 0;
  }
  bool exact = true;
  const std::vector<int> costs = WeightsToCosts(values, exact);
  if (negative) FReport.Note("item \"" + draft.Title + "\": negative scores became cost 0");
  if (!exact) FReport.Note("item \"" + draft.Title + "\": scores rounded to whole costs");

  int category = -1;
  if (own.Present) {
    auto it = FCategoryOf.find(own.Category);
    if (it != FCategoryOf.end()) category = it->second;
  }
  TQuestion* q = FSink.AddQuestion(draft.Type, draft.Text, draft.Grade, category,
                                   own.Present ? own.DisplayID : draft.Title);
  if (own.Present && own.DisplayID.empty()) q->SetDisplayID("");
  if (FKeepIDs && own.Present) {
    q->SetID(own.ID);
    if (own.ID >= FExam.Questions()->NextID()) FExam.Questions()->SetNextID(own.ID + 1);
  }
  q->SetCountCurrentAnswers(own.Present ? own.Count : draft.CountCurrentAnswers);
  q->SetAllAnswersMustBeCorrect(own.Present ? own.Strict : draft.AllAnswersMustBeCorrect);
  if (!draft.Picture.empty())
    q->SetValue("sch://{TEST_PATH}{TEST_FILE_NAME}/" + Binary(draft.Picture, ""));
  const bool ownIDs = FKeepIDs && own.Present && own.Answers.size() == draft.Answers.size();
  for (std::size_t i = 0; i < draft.Answers.size(); ++i) {
    TAnswer* a = FSink.AddAnswer(q, draft.Answers[i].Text, costs[i]);
    if (ownIDs) {
      a->SetID(own.Answers[i]);
      if (own.Answers[i] >= FExam.Answers()->NextID()) FExam.Answers()->SetNextID(own.Answers[i] + 1);
    }
  }
  return q->ID();
}

bool TImporter::Item(const std::string& path, const TOwnItem& own, std::string& identifier) {
  pugi::xml_document doc;
  std::string error;
  if (!ParseXml(doc, FPackage.Read(path), "The item \"" + path + "\"", &error)) {
    FReport.Skip("file \"" + path + "\": " + error);
    return false;
  }
  pugi::xml_node item = doc.document_element();
  identifier = item.attribute("identifier").value();
  if (LocalName(item) != "qti-assessment-item") {
    FReport.Skip("file \"" + path + "\": not an assessment item");
    return false;
  }
  TDraft draft;
  std::string why;
  if (!Draft(item, FolderOf(path), draft, why)) {
    FReport.Skip("item \"" + identifier + "\" (" + path + "): " + why);
    return false;
  }
  const int id = Commit(draft, own);
  FItemByPath[path] = id;
  if (!identifier.empty()) FItemByIdentifier[identifier] = id;
  return true;
}

void TImporter::Test(const std::string& path) {
  pugi::xml_document doc;
  ParseXml(doc, FPackage.Read(path), "The test \"" + path + "\"");
  pugi::xml_node test = doc.document_element();
  if (LocalName(test) != "qti-assessment-test") {
    FReport.Skip("file \"" + path + "\": not an assessment test");
    return;
  }
  const std::string testTitle = test.attribute("title").value();
  std::function<void(pugi::xml_node)> sections = [&](pugi::xml_node node) {
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      if (LocalName(child) != "qti-assessment-section" && LocalName(child) != "qti-test-part") continue;
      if (LocalName(child) == "qti-assessment-section") {
        std::vector<int> ids;
        for (pugi::xml_node ref : child.children()) {
          if (LocalName(ref) != "qti-assessment-item-ref") continue;
          const std::string href = ref.attribute("href").value();
          auto byPath = FItemByPath.find(href.empty() ? std::string() : ResolvePath(FolderOf(path), href));
          auto byID = FItemByIdentifier.find(ref.attribute("identifier").value());
          if (byPath != FItemByPath.end()) {
            ids.push_back(byPath->second);
          } else if (href.empty() && byID != FItemByIdentifier.end()) {
            ids.push_back(byID->second);
          } else {
            FReport.Note("test \"" + testTitle + "\": item \"" + href + "\" was not imported and is left out");
          }
        }
        if (!ids.empty()) {
          TSimpleTest* t = FExam.SimpleTests()->Add();
          const std::string title = child.attribute("title").value();
          t->SetText(title.empty() ? testTitle : title);
          for (int id : ids) t->Questions()->Add()->SetQuestionID(id);
          ++FReport.SimpleTests;
        }
      }
      sections(child);
    }
  };
  sections(test);
}

void TImporter::Run(const TProgress& progress) {
  if (!FPackage.Has("imsmanifest.xml"))
    throw EExchangeError("The file is not a content package: it has no imsmanifest.xml.");
  pugi::xml_document doc;
  ParseXml(doc, FPackage.Read("imsmanifest.xml"), "The package's imsmanifest.xml");
  pugi::xml_node manifest = doc.document_element();
  if (LocalName(manifest) != "manifest")
    throw EExchangeError("The package's imsmanifest.xml is not a manifest.");
  pugi::xml_node own;
  if (pugi::xml_node metadata = Child(manifest, "metadata"))
    for (pugi::xml_node c : metadata.children())
      if (LocalName(c) == "schema" && NamespaceOf(c) == OwnNamespace) own = c;
  // A package of ours keeps its IDs where nothing in the schema can clash with them.
  FKeepIDs = own && !FExam.Categories()->Count() && !FExam.Questions()->Count() &&
             !FExam.Answers()->Count();

  // Every path is checked before anything is read: one that leaves the archive refuses
  // the whole package.
  struct TResource {
    std::string Type, Path;
    TOwnItem Own;
  };
  std::vector<TResource> resources;
  pugi::xml_node list = Child(manifest, "resources");
  const std::string base = FolderOf(list.attribute("xml:base").value());
  for (pugi::xml_node r : list.children()) {
    if (LocalName(r) != "resource") continue;
    TResource res;
    res.Type = r.attribute("type").value();
    const std::string href = r.attribute("href").value();
    for (pugi::xml_node f : r.children())
      if (LocalName(f) == "file") ResolvePath(base, f.attribute("href").value());
    if (href.empty()) continue;
    res.Path = ResolvePath(base, href);
    if (pugi::xml_node metadata = Child(r, "metadata"))
      for (pugi::xml_node m : metadata.children())
        if (LocalName(m) == "question" && NamespaceOf(m) == OwnNamespace) {
          TOwnItem& o = res.Own;
          o.Present = Integer(m.attribute("id").value(), o.ID) &&
                      Integer(m.attribute("category").value(), o.Category);
          o.DisplayID = m.attribute("display-id").value();
          o.Count = m.attribute("count-current-answers").as_int();
          o.Strict = m.attribute("all-answers-must-be-correct").as_bool();
          std::string_view ids = m.attribute("answers").value();
          while (!ids.empty()) {
            const std::size_t semi = ids.find(';');
            int id = 0;
            if (Integer(std::string(ids.substr(0, semi)).c_str(), id)) o.Answers.push_back(id);
            if (semi == std::string_view::npos) break;
            ids.remove_prefix(semi + 1);
          }
        }
    resources.push_back(std::move(res));
  }
  if (own) OwnSchema(own);

  int total = 0, done = 0;
  for (const TResource& r : resources) total += r.Type.rfind(ItemType, 0) == 0;
  for (const TResource& r : resources) {
    if (r.Type.rfind(ItemType, 0) == 0) {
      if (!FPackage.Has(r.Path)) {
        FReport.Skip("item \"" + r.Path + "\": the file is not in the package");
      } else {
        std::string identifier;
        Item(r.Path, r.Own, identifier);
      }
      if (progress) progress(++done, total);
    } else if (r.Type.rfind("imsqti_item_xmlv2", 0) == 0) {
      FReport.Skip("item \"" + r.Path + "\": QTI 2 items are not read, only QTI 3.0");
    }
  }
  for (const TResource& r : resources)
    if (r.Type.rfind(TestType, 0) == 0) {
      if (FPackage.Has(r.Path)) Test(r.Path);
      else FReport.Skip("test \"" + r.Path + "\": the file is not in the package");
    }
}

}  // namespace

void ImportQtiPackage(const std::string& fileName, TExam& exam, TReport& report,
                      const TProgress& progress) {
  TImporter(fileName, exam, report).Run(progress);
}

}  // namespace rizuzu::exchange
