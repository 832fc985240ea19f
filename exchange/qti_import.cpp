// Reading QTI 3.0 content packages: the manifest, the files it names, the tests; the
// items themselves are read in qti_items.cpp.
#include <algorithm>

#include "qti_names.h"
#include "qti_reader.h"
#include "text.h"
#include "translate.h"

namespace rizuzu::exchange {

namespace qtiread {

using namespace qti;

TImporter::TImporter(const std::string& fileName, TExam& exam, TReport& report)
    : FPackage(fileName), FSink(exam, report), FExam(exam), FReport(report) {}

// Returns the name under which the package file at path is kept among the schema's embedded files,
// adding it if needed. Results are cached per path in FFiles, so each package file is read at most
// once. A name taken by other bytes gets a number before its extension: "pics/map.png" with
// "map.png" already holding other data becomes "map-2.png", then "map-3.png" if that is taken too.
std::string TImporter::Binary(const std::string& path, const std::string& wanted) {
  auto known = FFiles.find(path);
  if (known != FFiles.end()) return known->second;
  // The name index is built from the schema's existing files on the first call only; files added
  // later are put into it at their own Add, so it stays current.
  if (!FNamesKnown) {
    for (const TBinaryData* b : *FExam.BinariesData()) FNames.emplace(Lower(b->Text()), b);
    FNamesKnown = true;
  }
  // The read is bounded by MaxEmbeddedFileSize, and the sink is told each file's size.
  const std::string bytes = FPackage.Read(path, MaxEmbeddedFileSize);
  FSink.AddFile(bytes.size());
  // Stored data is in encoded form, so the comparison against existing files is made on the
  // encoded bytes.
  const std::string data = TExam::EncodeStream(bytes);
  // With no slash, rfind gives npos and npos + 1 wraps to 0, so the whole path becomes the stem.
  const std::string stem = wanted.empty() ? path.substr(path.rfind('/') + 1) : wanted;
  std::string name = stem;
  for (int n = 2;; ++n) {
    auto same = FNames.find(Lower(name));
    if (same == FNames.end()) break;
    // Same name and same bytes: the existing file is reused, nothing is added and Pictures is not
    // counted.
    if (same->second->Data() == data) return FFiles[path] = name;
    // The dot is searched in the stem, not the last candidate, so suffixes never pile up: "a.png"
    // gives "a-2.png", "a-3.png"; "logo" with no dot gives "logo-2".
    const std::size_t dot = stem.rfind('.');
    name = stem.substr(0, dot) + "-" + std::to_string(n) +
           (dot == std::string::npos ? std::string() : stem.substr(dot));
  }
  TBinaryData* b = FExam.BinariesData()->Add();
  b->SetText(name);
  b->SetData(data);
  FNames.emplace(Lower(name), b);
  ++FReport.Pictures;
  // The first three bytes are checked against the JPEG start marker; any other file is still kept,
  // with a note.
  if (bytes.size() < 3 || bytes.compare(0, 3, "\xFF\xD8\xFF") != 0)
    FReport.Note(Format(translate("Exchange", "file \"%1\": kept as \"%2\", but the programs show only "
                                              "JPEG pictures in point-on-picture questions"),
                        {path, name}));
  return FFiles[path] = name;
}

// Loads the package's copy of the schema into a separate exam. EExchangeError propagates; any
// other exception, or a load that returns false, leaves FOwn empty and only adds a note, so the
// rest of the import reads plain QTI.
void TImporter::ReadOwnCopy(const std::string& path) {
  auto own = std::make_unique<TExam>();
  bool loaded = false;
  try {
    loaded = own->LoadFromString(FPackage.Read(path, MaxArchiveEntrySize), "", "", false);
  } catch (const EExchangeError&) {
    throw;
  } catch (const std::exception&) {
    loaded = false;
  }
  if (loaded) FOwn = std::move(own);
  else 
    FReport.Note(Format(translate("Exchange", "file \"%1\": not a schema; the items are read as QTI alone"),
                        {path}));
}

// Requires FOwn. Fills FCategoryOf, which Commit uses to map the copy's category IDs to categories
// of the schema. When IDs are kept, each category is recreated with its own ID; otherwise the sink
// finds or makes one by title.
void TImporter::OwnSchema() {
  for (const TCategory* c : *FOwn->Categories()) {
    const int id = c->ID();
    if (FKeepIDs) {
      TCategory* category = FExam.Categories()->Add();
      category->SetID(id);
      // NextID is raised past every kept ID so later additions cannot reuse it: ID 7 with NextID 3
      // sets NextID to 8.
      if (id >= FExam.Categories()->NextID()) FExam.Categories()->SetNextID(id + 1);
      category->SetText(c->Text());
      category->SetQuestions(c->Questions());
      ++FReport.Categories;
      FCategoryOf[id] = id;
    } else {
      FCategoryOf[id] = FSink.CategoryByTitle(c->Text());
    }
  }
  // Each embedded file of the copy names its package file in place of its bytes.
  for (const TBinaryData* b : *FOwn->BinariesData()) {
    const std::string href = TExam::DecodeToStream(b->Data());
    // An href of 1024 bytes or more is not resolved; the empty path then falls to the note. Paths
    // resolve from the package root.
    const std::string path = href.size() < 1024 ? ResolvePath("", href) : std::string();
    // The copy's own file name is passed as the wanted name, so embedded files keep their names
    // where no clash forces a number.
    if (!path.empty() && FPackage.Has(path)) Binary(path, b->Text());
    else 
      FReport.Note(Format(translate("Exchange", "embedded file \"%1\": not in the package"), {b->Text()}));
  }
}

// The schema's own fields, help items, adaptive tests and meta variables, taken into a
// schema that had nothing: only there do the question IDs they name stay the same.
void TImporter::OwnFields() {
  // Runs after every item has been committed, so the lookup below sees exactly the questions that
  // were imported.
  const TExam& o = *FOwn;
  if (!FKeepIDs) {
    if (o.HelpItems()->Count() || o.AdaptiveTests()->Count() || o.MetaVariables()->Count() ||
        !o.Title().empty())
      FReport.Note(translate("Exchange", "the schema's title, options, help items, adaptive tests and "
                                         "meta variables are taken only into an empty schema"));
    return;
  }
  FExam.SetTitle(o.Title());
  FExam.SetShortTitle(o.ShortTitle());
  FExam.SetManufacturer(o.Manufacturer());
  FExam.SetCopyright(o.Copyright());
  FExam.SetTime(o.Time());
  FExam.SetTotalScore(o.TotalScore());
  FExam.SetPassingScore(o.PassingScore());
  FExam.SetDescription(o.Description());
  FExam.SetMail(o.Mail());
  FExam.SetEULA(o.EULA());
  FExam.SetShowScoreResult(o.ShowScoreResult());
  FExam.SetShowCategoriesResult(o.ShowCategoriesResult());
  FExam.SetImageFile(o.ImageFile());
  FExam.SetDefineCustomTest(o.DefineCustomTest());
  FExam.SetDefineTimer(o.DefineTimer());
  FExam.SetDefinePause(o.DefinePause());
  FExam.SetDefineGrade(o.DefineGrade());
  FExam.SetDefineRandomize(o.DefineRandomize());
  FExam.SetWeb(o.Web());
  FExam.SetEmail(o.Email());
  FExam.SetInteractiveItemCaption(o.InteractiveItemCaption());
  FExam.SetIconData(o.IconData());
  // Questions left out of the import are left out of what names them too.
  const auto here = [&](int id) { return FExam.Questions()->FindByID(id) != nullptr; };
  // Help items keep only the IDs of imported questions, joined as "3;5;" for ParseQuestionIDs.
  for (const THelpItem* h : *o.HelpItems()) {
    THelpItem* item = FExam.HelpItems()->Add();
    item->SetTitle(h->Title());
    item->SetText(h->Text());
    std::string ids;
    for (const THelpItemQuestion* hq : *h->Questions())
      if (here(hq->QuestionID())) ids += std::to_string(hq->QuestionID()) + ";";
    item->ParseQuestionIDs(ids);
  }
  for (const TAdaptiveTest* t : *o.AdaptiveTests()) {
    bool whole = true;
    for (const TAdaptiveTestQuestion* node : *t->Questions())
      whole &= node->QuestionID() < 0 || here(node->QuestionID());
    if (!whole) {
      FReport.Note(Format(translate("Exchange", "adaptive test \"%1\": it asks a question that was not "
                                                "imported; left out"),
                          {t->Text()}));
      continue;
    }
    TAdaptiveTest* test = FExam.AdaptiveTests()->Add();
    test->SetText(t->Text());
    test->SetTime(t->Time());
    test->ParseTree(t->TreeText());
  }
  for (const TMetaVariable* m : *o.MetaVariables()) FExam.MetaVariables()->Add()->SetText(m->Text());
}

// Turns a draft into a question with answers and returns its ID. Answer values become whole costs
// through WeightsToCosts. When the copy has a question with as many answers as the draft, its
// texts and grade are used, matched to the draft's answers by index.
int TImporter::Commit(const TDraft& draft, const TOwnItem& own) {
  std::vector<double> values;
  bool negative = false;
  for (const TDraftAnswer& a : draft.Answers) {
    values.push_back(a.Value);
    negative |= a.Value < 0;
  }
  bool exact = true;
  const std::vector<int> costs = WeightsToCosts(values, exact);
  if (negative)
    FReport.Note(Format(translate("Exchange", "item \"%1\": negative scores became cost 0"), {draft.Title}));
  if (!exact)
    FReport.Note(Format(translate("Exchange", "item \"%1\": scores rounded to whole costs"), {draft.Title}));

  // A question of ours keeps its exact texts from the package's copy of the schema: the
  // items hold them converted to XHTML.
  const TQuestion* o = own.Question;
  const bool same = o && own.Answers.size() == draft.Answers.size();
  // Stays -1 when there is no copy question or its category was not mapped.
  int category = -1;
  if (o) {
    auto it = FCategoryOf.find(o->CategoryID());
    if (it != FCategoryOf.end()) category = it->second;
  }
  TQuestion* q = FSink.AddQuestion(draft.Type, same ? o->Text() : draft.Text,
                                   same ? o->Grade() : draft.Grade, category,
                                   o ? o->DisplayID() : draft.Title);
  // An empty display ID of the copy is set again after AddQuestion, so it stays empty whatever
  // AddQuestion put there.
  if (o && o->DisplayID().empty()) q->SetDisplayID("");
  // Question and answer IDs of the copy are kept only when FKeepIDs holds, with NextID raised as
  // for categories.
  if (FKeepIDs && o) {
    q->SetID(o->ID());
    if (o->ID() >= FExam.Questions()->NextID()) FExam.Questions()->SetNextID(o->ID() + 1);
  }
  q->SetCountCurrentAnswers(o ? o->CountCurrentAnswers() : draft.CountCurrentAnswers);
  q->SetAllAnswersMustBeCorrect(o ? o->AllAnswersMustBeCorrect() : draft.AllAnswersMustBeCorrect);
  // The picture is embedded through Binary and linked by the URL form the pages resolve.
  if (!draft.Picture.empty())
    q->SetValue("sch://{TEST_PATH}{TEST_FILE_NAME}/" + Binary(draft.Picture, ""));
  for (std::size_t i = 0; i < draft.Answers.size(); ++i) {
    // costs[i] relies on WeightsToCosts returning one cost per value, in order.
    TAnswer* a = FSink.AddAnswer(q, same ? own.Answers[i]->Text() : draft.Answers[i].Text, costs[i]);
    if (FKeepIDs && same) {
      const int id = own.Answers[i]->ID();
      a->SetID(id);
      if (id >= FExam.Answers()->NextID()) FExam.Answers()->SetNextID(id + 1);
    }
  }
  return q->ID();
}

// Reads one item file into a question. Parse failures, a wrong root element and unreadable drafts
// are reported as skips and return false. identifier is set from the root before its name is
// checked. On success the question ID is recorded by path and by identifier, which Test uses to
// resolve item references.
bool TImporter::Item(const std::string& path, const TOwnItem& own, std::string& identifier) {
  pugi::xml_document doc;
  std::string error;
  if (!ParseXml(doc, FPackage.Read(path), Format(translate("Exchange", "The item \"%1\""), {path}), &error)) {
    FReport.Skip(Format(translate("Exchange", "file \"%1\": %2"), {path, error}));
    return false;
  }
  pugi::xml_node item = doc.document_element();
  identifier = item.attribute("identifier").value();
  if (LocalName(item) != "qti-assessment-item") {
    FReport.Skip(Format(translate("Exchange", "file \"%1\": not an assessment item"), {path}));
    return false;
  }
  TDraft draft;
  std::string why;
  // Relative hrefs in the item resolve against the item's own folder.
  if (!Draft(item, FolderOf(path), draft, why)) {
    FReport.Skip("item \"" + identifier + "\" (" + path + "): " + why);
    return false;
  }
  const int id = Commit(draft, own);
  FItemByPath[path] = id;
  if (!identifier.empty()) FItemByIdentifier[identifier] = id;
  return true;
}

// Builds one simple test per section that names imported items, in document order. Each section's
// test holds only its direct item references; nested sections make tests of their own.
void TImporter::Test(const std::string& path) {
  pugi::xml_document doc;
  ParseXml(doc, FPackage.Read(path), Format(translate("Exchange", "The test \"%1\""), {path}));
  pugi::xml_node test = doc.document_element();
  if (LocalName(test) != "qti-assessment-test") {
    FReport.Skip(Format(translate("Exchange", "file \"%1\": not an assessment test"), {path}));
    return;
  }
  const std::string testTitle = test.attribute("title").value();
  // Another program's package names the schema only in its tests' titles.
  if (!FOwn && FExam.Title().empty() && !testTitle.empty()) FExam.SetTitle(testTitle);
  // Parts and sections in document order, with a stack of our own: sections may nest as
  // deep as a hostile file likes.
  std::vector<pugi::xml_node> stack{test};
  while (!stack.empty()) {
    const pugi::xml_node node = stack.back();
    stack.pop_back();
    const std::size_t mark = stack.size();
    for (pugi::xml_node child : node.children()) {
      if (child.type() != pugi::node_element) continue;
      const std::string name = LocalName(child);
      if (name == "qti-assessment-section" || name == "qti-test-part") stack.push_back(child);
    }
    // Children are pushed in order and then reversed above mark, so the first child is popped
    // first: parts P1, P2 push as [P1, P2], become [P2, P1], and P1 is walked before P2.
    std::reverse(stack.begin() + static_cast<std::ptrdiff_t>(mark), stack.end());
    // The root and test parts only feed the stack; only sections make tests.
    if (node == test || LocalName(node) != "qti-assessment-section") continue;
    std::vector<int> ids;
    for (pugi::xml_node ref : node.children()) {
      if (LocalName(ref) != "qti-assessment-item-ref") continue;
      const std::string href = ref.attribute("href").value();
      // An href is resolved against the test's folder; the identifier is used only when the
      // reference has no href.
      auto byPath = FItemByPath.find(href.empty() ? std::string() : ResolvePath(FolderOf(path), href));
      auto byID = FItemByIdentifier.find(ref.attribute("identifier").value());
      if (byPath != FItemByPath.end()) {
        ids.push_back(byPath->second);
      } else if (href.empty() && byID != FItemByIdentifier.end()) {
        ids.push_back(byID->second);
      } else {
        // For a reference by identifier alone the note names the empty href.
        FReport.Note(Format(translate("Exchange", "test \"%1\": item \"%2\" was not imported and is left out"),
                            {testTitle, href}));
      }
    }
    if (!ids.empty()) {
      TSimpleTest* t = FExam.SimpleTests()->Add();
      const std::string title = node.attribute("title").value();
      t->SetText(title.empty() ? testTitle : title);
      for (int id : ids) t->Questions()->Add()->SetQuestionID(id);
      ++FReport.SimpleTests;
    }
  }
}

// The order of steps matters: the copy is read before FKeepIDs is decided, categories are mapped
// before items are committed, OwnFields runs after the items so it sees which questions exist, and
// tests come last because they need FItemByPath and FItemByIdentifier.
void TImporter::Run(const TProgress& progress) {
  if (!FPackage.Has("imsmanifest.xml"))
    throw EExchangeError(translate("Exchange", "The file is not a content package: it has no imsmanifest.xml."));
  pugi::xml_document doc;
  ParseXml(doc, FPackage.Read("imsmanifest.xml"), translate("Exchange", "The package's imsmanifest.xml"));
  pugi::xml_node manifest = doc.document_element();
  if (LocalName(manifest) != "manifest")
    throw EExchangeError(translate("Exchange", "The package's imsmanifest.xml is not a manifest."));

  // Every path is checked before anything is read: one that leaves the archive refuses
  // the whole package.
  struct TResource {
    std::string Type, Path, Identifier;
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
    // A resource without an href is dropped once its files have been checked.
    if (href.empty()) continue;
    res.Path = ResolvePath(base, href);
    res.Identifier = r.attribute("identifier").value();
    resources.push_back(std::move(res));
  }
  // Because of !FOwn, only the first matching resource is read as the copy.
  for (const TResource& r : resources)
    if (r.Type == RoundTripType && r.Path == RoundTripPath && FPackage.Has(r.Path) && !FOwn)
      ReadOwnCopy(r.Path);
  // A package of ours keeps its IDs where nothing in the schema can clash with them.
  const bool empty = !FExam.Categories()->Count() && !FExam.Questions()->Count() &&
                     !FExam.Answers()->Count() && !FExam.HelpItems()->Count() &&
                     !FExam.AdaptiveTests()->Count();
  // IDs are kept only with a copy and a schema holding no categories, questions, answers, help
  // items or adaptive tests.
  FKeepIDs = FOwn && empty;
  if (FOwn) OwnSchema();
  // Another program's package may name itself in its catalogue entry.
  if (!FOwn && FExam.Title().empty()) {
    pugi::xml_node title = Child(Child(Child(Child(manifest, "metadata"), "lom"), "general"), "title");
    const std::string text(Trim(Child(title, "string").text().get()));
    if (!text.empty()) FExam.SetTitle(text);
  }

  int total = 0, done = 0;
  // rfind(ItemType, 0) == 0 tests for a prefix; the total counts item resources for progress.
  for (const TResource& r : resources) total += r.Type.rfind(ItemType, 0) == 0;
  for (const TResource& r : resources) {
    if (r.Type.rfind(ItemType, 0) == 0) {
      if (!FPackage.Has(r.Path)) {
        FReport.Skip(Format(translate("Exchange", "item \"%1\": the file is not in the package"), {r.Path}));
      } else {
        TOwnItem own;
        int id = 0;
        // An identifier "Q12" links the resource to question 12 of the copy; "Q" alone, or one not
        // parsing as an integer, links nothing.
        if (FOwn && r.Identifier.size() > 1 && r.Identifier[0] == 'Q' &&
            Integer(r.Identifier.c_str() + 1, id))
          if ((own.Question = FOwn->Questions()->FindByID(id)))
            own.Answers = FOwn->Answers()->OfQuestion(id);
        std::string identifier;
        // The result is not needed here: a failure is already in the report.
        Item(r.Path, own, identifier);
      }
      // Missing files are counted too, so done always reaches total.
      if (progress) progress(++done, total);
    } else if (r.Type.rfind("imsqti_item_xmlv2", 0) == 0) {
      FReport.Skip(Format(translate("Exchange", "item \"%1\": QTI 2 items are not read, only QTI 3.0"), {r.Path}));
    }
  }
  if (FOwn) OwnFields();
  for (const TResource& r : resources)
    if (r.Type.rfind(TestType, 0) == 0) {
      // Our own test of the whole schema is the schema, not one of its simple tests.
      if (FOwn && r.Identifier == SchemaTestIdentifier) continue;
      if (FPackage.Has(r.Path)) Test(r.Path);
      else 
        FReport.Skip(Format(translate("Exchange", "test \"%1\": the file is not in the package"), {r.Path}));
    }
}


}  // namespace qtiread

// Single entry point: one importer per call, run over the whole package.
void ImportQtiPackage(const std::string& fileName, TExam& exam, TReport& report,
                      const TProgress& progress) {
  qtiread::TImporter(fileName, exam, report).Run(progress);
}

}  // namespace rizuzu::exchange
