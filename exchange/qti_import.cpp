// Reading QTI 3.0 content packages: the manifest, the files it names, the tests; the
// items themselves are read in qti_items.cpp.
#include "qti_names.h"
#include "qti_reader.h"
#include "text.h"

namespace rizuzu::exchange {

namespace qtiread {

using namespace qti;

TImporter::TImporter(const std::string& fileName, TExam& exam, TReport& report)
    : FPackage(fileName), FSink(exam, report), FExam(exam), FReport(report) {}

std::string TImporter::Binary(const std::string& path, const std::string& wanted) {
  auto known = FFiles.find(path);
  if (known != FFiles.end()) return known->second;
  if (!FNamesKnown) {
    for (const TBinaryData* b : *FExam.BinariesData()) FNames.emplace(Lower(b->Text()), b);
    FNamesKnown = true;
  }
  const std::string bytes = FPackage.Read(path, MaxEmbeddedFileSize);
  FSink.AddFile(bytes.size());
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


}  // namespace qtiread

void ImportQtiPackage(const std::string& fileName, TExam& exam, TReport& report,
                      const TProgress& progress) {
  qtiread::TImporter(fileName, exam, report).Run(progress);
}

}  // namespace rizuzu::exchange
