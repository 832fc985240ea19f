// Writing QTI 3.0 content packages.
#include <pugixml.hpp>
#include <set>
#include <unordered_map>

#include "checkimage.h"
#include "examcopy.h"
#include "package.h"
#include "qti.h"
#include "qti_names.h"
#include "text.h"
#include "translate.h"
#include "xhtml.h"

namespace rizuzu::exchange {

using namespace qti;

namespace {

// Gathers pugixml's output in memory; each call appends the next chunk, so after a save Text holds
// the whole document in order.
struct TStringWriter : pugi::xml_writer {
  std::string Text;
  void write(const void* data, size_t size) override {
    Text.append(static_cast<const char*>(data), size);
  }
};

// Items keep HTML whose blanks between elements count, so they are written without added
// indentation; the manifest and tests, plain data, are indented for the reader.
std::string Save(const pugi::xml_document& doc, bool indent = false) {
  // The two spaces are the indent unit, used only under format_default; format_raw writes every
  // node end to end with no line breaks.
  TStringWriter writer;
  doc.save(writer, "  ", indent ? pugi::format_default : pugi::format_raw, pugi::encoding_utf8);
  return writer.Text;
}

// Archive names of our own making: letters, digits, ".", "-" and "_" only, so that a
// name needs no escaping in an href and means the same on every system.
std::string SafeName(const std::string& name) {
  // Each byte is tested alone, so every byte of a multi-byte UTF-8 letter becomes its own "_": "my
  // pic.png" gives "my_pic.png".
  std::string out;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '_';
    out += ok ? c : '_';
  }
  // A name that is empty or would start with a dot gets "file" in front: "" gives "file" and
  // ".png" gives "file.png".
  if (out.empty() || out[0] == '.') out.insert(0, "file");
  return out;
}

// The identifier scheme shared by items, choices and resources: Id('Q', 12) is "Q12" and Id('A',
// 7) is "A7".
std::string Id(char prefix, int id) { return std::string(1, prefix) + std::to_string(id); }

std::string Cost(int cost) { return std::to_string(cost); }

// Puts an XML declaration with version 1.0 and UTF-8 encoding in front, then the root element,
// which is handed back through node for the caller to fill.
pugi::xml_document NewDocument(const char* root, pugi::xml_node& node) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  node = doc.append_child(root);
  return doc;
}

// One exporter writes one package. Run must come first, because it fills FBinaryPath before any
// item is built, and every other step reads the maps that earlier steps filled.
class TExporter {
public:
  TExporter(const TExam& exam, TReport& report) : FExam(exam), FReport(report) {}
  std::string Run(const TProgress& progress, bool simpleTests);

private:
  bool Item(const TQuestion* q, pugi::xml_node resources);
  std::string PictureOf(const TQuestion* q);
  void Test(const TSimpleTest* t, int index, pugi::xml_node resources);
  void SchemaTest(pugi::xml_node resources);
  void Lom(pugi::xml_node metadata) const;
  void RoundTrip(pugi::xml_node resources);
  // The link as a package path seen from a file in one of the package's folders, when it
  // names an embedded file of this schema; else unchanged.
  std::string Link(const std::string& link) const;
  void Html(pugi::xml_node parent, const TStrings& lines) const {
    AppendXhtml(parent, JoinLines(lines), [this](const std::string& l) { return Link(l); });
  }

  const TExam& FExam;
  TReport& FReport;
  // Collects the archive's files as they are added; Run takes the finished bytes from it last.
  TPackageWriter FPackage;
  // Maps each embedded binary of the exam to its "media/<n>-<name>" path. Run fills it before any
  // item is written, and Link, PictureOf and RoundTrip read it.
  std::unordered_map<const TBinaryData*, std::string> FBinaryPath;
  // Filled only for questions that Item wrote, so Test can find which question IDs are absent from
  // the package.
  std::unordered_map<int, std::string> FItemPath;  // question ID -> archive path
  std::vector<std::string> FOutsideMedia;  // pictures that came from files, not from the schema
  std::vector<std::string> FItems;  // identifiers of the items written
};

std::string TExporter::Link(const std::string& link) const {
  // sch://{TEST_PATH}{TEST_FILE_NAME}/name, or the schema's own file name in its place.
  static const std::string prefix = "sch://{TEST_PATH}";
  if (!StartsWithNoCase(link, prefix)) return link;
  const std::size_t slash = link.find('/', prefix.size());
  if (slash == std::string::npos) return link;
  const std::string file = link.substr(prefix.size(), slash - prefix.size());
  const std::string& own = FExam.FileName();
  // When the exam's file name has no "/", find_last_of gives npos, npos + 1 wraps to 0, and the
  // whole name is the base.
  const std::string ownBase = own.substr(own.find_last_of('/') + 1);
  // A link naming some other schema file, or an empty file part, stays as written.
  if (file != "{TEST_FILE_NAME}" && !(file.size() && EqualNoCase(file, ownBase))) return link;
  const std::string name = link.substr(slash + 1);
  for (const TBinaryData* b : *FExam.BinariesData())
    if (EqualNoCase(b->Text(), name)) {
      auto it = FBinaryPath.find(b);
      // The "../" climbs out of items/ or tests/, the folders where the documents holding these
      // links are stored.
      if (it != FBinaryPath.end()) return "../" + it->second;
    }
  return link;
}

std::string TExporter::PictureOf(const TQuestion* q) {
  const std::string& link = q->Value();
  // A picture inside this schema is the binary item named after the link's last "/".
  if (StartsWithNoCase(link, "sch://")) {
    const std::string name = link.substr(link.rfind('/') + 1);
    for (const TBinaryData* b : *FExam.BinariesData())
      if (EqualNoCase(b->Text(), name)) return FBinaryPath[b];
  }
  TPicture picture;
  // A picture that is not embedded in the schema is loaded through the link; the cast is there
  // only because the loader takes a non-const exam.
  if (!LoadPictureLink(link, &picture, const_cast<TExam*>(&FExam))) return std::string();
  // The question ID in the name keeps two questions that link files of the same name from sharing
  // one path, e.g. "media/q12-map.png".
  const std::string path = "media/q" + std::to_string(q->ID()) + "-" +
                           SafeName(link.substr(link.find_last_of("/\\") + 1));
  FPackage.Add(path, std::move(picture.Bytes));
  ++FReport.Pictures;
  // Remembered so Run can give these files manifest resources; embedded binaries get theirs
  // through FBinaryPath.
  FOutsideMedia.push_back(path);
  return path;
}

// Writes one question as items/Q<id>.xml with its manifest resource, and returns false when the
// question is skipped. Run ignores the result, but a skipped question is kept out of FItemPath and
// FItems, so no test refers to it.
bool TExporter::Item(const TQuestion* q, pugi::xml_node resources) {
  const std::string name = 
      Format(translate("Exchange", "question %1 (ID %2)"), {q->DisplayID(), std::to_string(q->ID())});
  const std::vector<TAnswer*>& answers = FExam.Answers()->OfQuestion(q->ID());
  const TQuestionType type = q->QuestionType();
  const bool text = type == TQuestionType::qtText || type == TQuestionType::qtCaseSensitiveText;
  const bool point = type == TQuestionType::qtPointOnPicture;
  // A question with no answers, or a picture question whose picture cannot be found, is reported
  // and skipped before anything is added to the package.
  if (answers.empty()) {
    FReport.Skip(name + ": " + translate("Exchange", "it has no answers"));
    return false;
  }
  std::string picture;
  if (point && (picture = PictureOf(q)).empty()) {
    FReport.Skip(Format(translate("Exchange", "%1: its picture \"%2\" cannot be found"), {name, q->Value()}));
    return false;
  }

  pugi::xml_node item;
  pugi::xml_document doc = NewDocument("qti-assessment-item", item);
  item.append_attribute("xmlns") = ItemNamespace;
  item.append_attribute("identifier") = Id('Q', q->ID()).c_str();
  item.append_attribute("title") =
      XmlChars(q->DisplayID().empty() ? "Question " + std::to_string(q->ID()) : q->DisplayID()).c_str();
  item.append_attribute("adaptive") = "false";
  item.append_attribute("time-dependent") = "false";

  pugi::xml_node response = item.append_child("qti-response-declaration");
  response.append_attribute("identifier") = "RESPONSE";
  // Text questions, single choice, and a picture question with one area take one value; everything
  // else is a multiple response.
  const bool single = type == TQuestionType::qtSingle || text || (point && answers.size() == 1);
  // "All answers must be correct": only the whole set of right answers scores, which is
  // what match-correct means to every player; the mapping stays beside it for the costs.
  const bool strict = type == TQuestionType::qtMulti && q->AllAnswersMustBeCorrect();
  // The QTI base type follows the kind: a string for typed text, a point for picture clicks, and a
  // choice identifier for everything else.
  response.append_attribute("cardinality") = single ? "single" : "multiple";
  response.append_attribute("base-type") = text ? "string" : point ? "point" : "identifier";
  if (!point) {
    pugi::xml_node correct = response.append_child("qti-correct-response");
    // Only answers with a positive cost count as correct. For text and single-choice questions
    // only the first one is written. Multi example: A1 cost 2, A2 cost 0 and A3 cost 1 give A1 and
    // A3 as correct, and the mapping below still holds 2, 0 and 1.
    for (const TAnswer* a : answers) {
      if (a->Cost() <= 0) continue;
      correct.append_child("qti-value").text() = (text ? XmlChars(a->FirstLine()) : Id('A', a->ID())).c_str();
      if (text || type == TQuestionType::qtSingle) break;
    }
    // An empty qti-correct-response is removed, so a question whose answers all cost nothing
    // declares only the mapping.
    if (!correct.first_child()) response.remove_child(correct);
    pugi::xml_node mapping = response.append_child("qti-mapping");
    mapping.append_attribute("default-value") = "0";
    for (const TAnswer* a : answers) {
      pugi::xml_node entry = mapping.append_child("qti-map-entry");
      entry.append_attribute("map-key") = (text ? XmlChars(a->FirstLine()) : Id('A', a->ID())).c_str();
      entry.append_attribute("mapped-value") = Cost(a->Cost()).c_str();
      // The case-sensitive flag on each entry is what separates the two text kinds once they are
      // in QTI.
      if (text)
        entry.append_attribute("case-sensitive") =
            type == TQuestionType::qtCaseSensitiveText ? "true" : "false";
      if (text && a->Text().size() > 1)
        FReport.Note(name + ": " + translate("Exchange", "only the first line of an answer is compared, and only it is written"));
    }
  } else {
    pugi::xml_node mapping = response.append_child("qti-area-mapping");
    mapping.append_attribute("default-value") = "0";
    for (const TAnswer* a : answers) {
      TRect r;
      // The answer's first line holds the area, and it becomes a rectangle written as
      // "left,top,right,bottom", e.g. "10,20,110,80".
      TExam::ParseArea(a->FirstLine(), r);
      pugi::xml_node entry = mapping.append_child("qti-area-map-entry");
      entry.append_attribute("shape") = "rect";
      entry.append_attribute("coords") = (std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                                          std::to_string(r.Right) + "," + std::to_string(r.Bottom))
                                             .c_str();
      entry.append_attribute("mapped-value") = Cost(a->Cost()).c_str();
    }
  }
  pugi::xml_node score = item.append_child("qti-outcome-declaration");
  score.append_attribute("identifier") = "SCORE";
  score.append_attribute("cardinality") = "single";
  score.append_attribute("base-type") = "float";
  // FEEDBACK is declared only when there is a grade text for the modal feedback below to refer to.
  if (!q->Grade().empty()) {
    pugi::xml_node feedback = item.append_child("qti-outcome-declaration");
    feedback.append_attribute("identifier") = "FEEDBACK";
    feedback.append_attribute("cardinality") = "multiple";
    feedback.append_attribute("base-type") = "identifier";
  }

  pugi::xml_node body = item.append_child("qti-item-body");
  // The question text is wrapped in a div before any interaction, so the prompt comes first in the
  // item body.
  Html(body.append_child("div"), q->Text());
  if (text) {
    pugi::xml_node p = body.append_child("p");
    pugi::xml_node entry = p.append_child("qti-text-entry-interaction");
    entry.append_attribute("response-identifier") = "RESPONSE";
  } else if (point) {
    pugi::xml_node interaction = body.append_child("qti-select-point-interaction");
    interaction.append_attribute("response-identifier") = "RESPONSE";
    interaction.append_attribute("max-choices") =
        std::to_string(q->CountCurrentAnswers() > 0 ? q->CountCurrentAnswers() : static_cast<int>(answers.size())).c_str();
    pugi::xml_node img = interaction.append_child("img");
    // The picture path is relative to the package root, and the item itself sits in items/, hence
    // "../".
    img.append_attribute("src") = ("../" + picture).c_str();
    img.append_attribute("alt") = "";
  } else {
    pugi::xml_node interaction = body.append_child("qti-choice-interaction");
    interaction.append_attribute("response-identifier") = "RESPONSE";
    interaction.append_attribute("shuffle") = "false";
    const int count = q->CountCurrentAnswers();
    interaction.append_attribute("max-choices") =
        std::to_string(type == TQuestionType::qtSingle ? 1 : count > 0 ? count : static_cast<int>(answers.size())).c_str();
    if (type == TQuestionType::qtMulti && count > 0)
      interaction.append_attribute("min-choices") = std::to_string(count).c_str();
    for (const TAnswer* a : answers) {
      pugi::xml_node choice = interaction.append_child("qti-simple-choice");
      choice.append_attribute("identifier") = Id('A', a->ID()).c_str();
      Html(choice, a->Text());
    }
  }
  // The response processing template: point questions map the click areas, "all answers must be
  // correct" uses match_correct, and all others add up the mapped costs.
  item.append_child("qti-response-processing").append_attribute("template") =
      (std::string(TemplateBase) +
       (point ? "map_response_point.xml" : strict ? "match_correct.xml" : "map_response.xml")).c_str();
  if (!q->Grade().empty()) {
    // Shown once the response is processed, whatever it was: FEEDBACK never holds GRADE.
    pugi::xml_node modal = item.append_child("qti-modal-feedback");
    modal.append_attribute("outcome-identifier") = "FEEDBACK";
    modal.append_attribute("identifier") = "GRADE";
    modal.append_attribute("show-hide") = "hide";
    Html(modal.append_child("qti-content-body").append_child("div"), q->Grade());
  }

  const std::string path = "items/" + Id('Q', q->ID()) + ".xml";
  FPackage.Add(path, Save(doc));
  // Recorded here because Test resolves simple-test entries through this map, and SchemaTest
  // rebuilds the same path from FItems.
  FItemPath[q->ID()] = path;

  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = Id('Q', q->ID()).c_str();
  resource.append_attribute("type") = ItemType;
  resource.append_attribute("href") = path.c_str();
  resource.append_child("file").append_attribute("href") = path.c_str();
  if (point)
    resource.append_child("dependency").append_attribute("identifierref") =
        ("MEDIA-" + SafeName(picture.substr(6))).c_str();
  FItems.push_back(Id('Q', q->ID()));
  FReport.Answers += static_cast<int>(answers.size());
  ++FReport.Questions;
  return true;
}

// Simple test number index becomes tests/T<index>.xml with one linear section. It depends on every
// Item call having finished, because only questions found in FItemPath get an item reference.
void TExporter::Test(const TSimpleTest* t, int index, pugi::xml_node resources) {
  pugi::xml_node test;
  pugi::xml_document doc = NewDocument("qti-assessment-test", test);
  const std::string id = "T" + std::to_string(index);
  test.append_attribute("xmlns") = ItemNamespace;
  test.append_attribute("identifier") = id.c_str();
  test.append_attribute("title") = XmlChars(t->Text()).c_str();
  pugi::xml_node part = test.append_child("qti-test-part");
  part.append_attribute("identifier") = "P0";
  part.append_attribute("navigation-mode") = "linear";
  part.append_attribute("submission-mode") = "individual";
  pugi::xml_node section = part.append_child("qti-assessment-section");
  section.append_attribute("identifier") = "S0";
  section.append_attribute("title") = XmlChars(t->Text()).c_str();
  section.append_attribute("visible") = "true";
  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = id.c_str();
  resource.append_attribute("type") = TestType;
  const std::string path = "tests/" + id + ".xml";
  resource.append_attribute("href") = path.c_str();
  resource.append_child("file").append_attribute("href") = path.c_str();
  // Reference identifiers are numbered only over the questions written, so skipped IDs leave no
  // gaps: R0, R1 and so on.
  int n = 0;
  for (const TSimpleTestQuestion* entry : *t->Questions()) {
    auto it = FItemPath.find(entry->QuestionID());
    if (it == FItemPath.end()) {
      FReport.Note(Format(translate("Exchange", "simple test \"%1\": question ID %2 is not in the package"),
                          {t->Text(), std::to_string(entry->QuestionID())}));
      continue;
    }
    pugi::xml_node ref = section.append_child("qti-assessment-item-ref");
    ref.append_attribute("identifier") = ("R" + std::to_string(n++)).c_str();
    ref.append_attribute("href") = ("../" + it->second).c_str();
    // Each reference also becomes a manifest dependency on the item's resource identifier, Q<id>.
    resource.append_child("dependency").append_attribute("identifierref") =
        Id('Q', entry->QuestionID()).c_str();
  }
  // Indented, because a simple test holds only structure and no HTML.
  FPackage.Add(path, Save(doc, true));
  ++FReport.SimpleTests;
}

// Elements that start a line of their own.
const std::set<std::string> Lines = {"p", "br", "div", "h1", "h2", "h3", "h4", "h5", "h6", "li",
                                     "dt", "dd", "tr", "pre", "blockquote", "hr"};

// The text a reader sees in html, without markup, for fields that hold plain text.
std::string PlainText(const TStrings& lines) {
  // Parses the lines into a scratch div so the markup can be walked. No link rewriting is passed,
  // since only text is kept.
  pugi::xml_document doc;
  pugi::xml_node div = doc.append_child("div");
  AppendXhtml(div, JoinLines(lines));
  std::string text;
  // find_node visits every descendant in document order, and returning false keeps it going to the
  // end. A line element adds its newline before its own text: "<p>a</p><p>b</p>" gives "\na\nb"
  // before the trim.
  div.find_node([&](pugi::xml_node n) {
    if (n.type() == pugi::node_pcdata) text += n.value();
    else if (n.type() == pugi::node_element && Lines.count(n.name()))
      text += '\n';
    return false;
  });
  return std::string(Trim(text));
}

// The package's catalogue entry: the schema's title and description, and its copyright
// and licence as the package's rights, where every content-package reader looks.
void TExporter::Lom(pugi::xml_node metadata) const {
  pugi::xml_node lom = metadata.append_child("lom");
  lom.append_attribute("xmlns") = "http://ltsc.ieee.org/xsd/LOM";
  pugi::xml_node general = lom.append_child("general");
  if (!FExam.Title().empty())
    general.append_child("title").append_child("string").text() = XmlChars(FExam.Title()).c_str();
  const std::string description = PlainText(FExam.Description());
  if (!description.empty())
    general.append_child("description").append_child("string").text() = XmlChars(description).c_str();
  // Empty parts are removed, first general and then the whole lom element, so an exam with no
  // title, description or rights leaves metadata with only its schema entries.
  if (!general.first_child()) lom.remove_child(general);
  std::string rights = FExam.Copyright();
  const std::string licence = PlainText(FExam.EULA());
  if (!licence.empty()) rights += (rights.empty() ? "" : "\n\n") + licence;
  if (!rights.empty()) {
    pugi::xml_node r = lom.append_child("rights");
    pugi::xml_node restricted = r.append_child("copyrightAndOtherRestrictions");
    restricted.append_child("source").text() = "LOMv1.0";
    restricted.append_child("value").text() = "yes";
    r.append_child("description").append_child("string").text() = XmlChars(rights).c_str();
  }
  if (!lom.first_child()) metadata.remove_child(lom);
}

// The schema as a whole: its title, time, scores and description where QTI keeps them, as
// a test of every item written.
void TExporter::SchemaTest(pugi::xml_node resources) {
  // Nothing is written when no item was written, so this test never refers to an empty set.
  if (FItems.empty()) return;
  pugi::xml_node test;
  pugi::xml_document doc = NewDocument("qti-assessment-test", test);
  test.append_attribute("xmlns") = ItemNamespace;
  test.append_attribute("identifier") = SchemaTestIdentifier;
  const std::string title = FExam.Title().empty() ? std::string("Schema") : FExam.Title();
  test.append_attribute("title") = XmlChars(title).c_str();
  pugi::xml_node score = test.append_child("qti-outcome-declaration");
  score.append_attribute("identifier") = "SCORE";
  score.append_attribute("cardinality") = "single";
  score.append_attribute("base-type") = "float";
  // normal-maximum is written only for a positive total score; the passing score is written as it
  // is, whatever its value.
  if (FExam.TotalScore() > 0) score.append_attribute("normal-maximum") = FExam.TotalScore();
  pugi::xml_node passing = test.append_child("qti-outcome-declaration");
  passing.append_attribute("identifier") = "PASSING_SCORE";
  passing.append_attribute("cardinality") = "single";
  passing.append_attribute("base-type") = "float";
  passing.append_child("qti-default-value").append_child("qti-value").text() = FExam.PassingScore();
  if (FExam.Time() > 0)
    test.append_child("qti-time-limits").append_attribute("max-time") = std::int64_t{FExam.Time()} * 60;
  pugi::xml_node part = test.append_child("qti-test-part");
  part.append_attribute("identifier") = "P0";
  // Unlike the simple tests, this one lets the candidate move freely between items and submit them
  // all together.
  part.append_attribute("navigation-mode") = "nonlinear";
  part.append_attribute("submission-mode") = "simultaneous";
  pugi::xml_node section = part.append_child("qti-assessment-section");
  section.append_attribute("identifier") = "S0";
  section.append_attribute("title") = XmlChars(title).c_str();
  section.append_attribute("visible") = "true";
  if (!FExam.Description().empty()) {
    pugi::xml_node rubric = section.append_child("qti-rubric-block");
    rubric.append_attribute("use") = "instructions";
    rubric.append_attribute("view") = "candidate";
    Html(rubric.append_child("qti-content-body").append_child("div"), FExam.Description());
  }
  // Help items: the candidate's to open while answering, a use QTI leaves to extensions.
  for (const THelpItem* h : *FExam.HelpItems()) {
    pugi::xml_node rubric = section.append_child("qti-rubric-block");
    rubric.append_attribute("use") = "ext:help";
    rubric.append_attribute("view") = "candidate";
    pugi::xml_node div = rubric.append_child("qti-content-body").append_child("div");
    div.append_child("h2").text() = XmlChars(h->Title()).c_str();
    Html(div, h->Text());
  }
  const std::string path = std::string("tests/") + SchemaTestIdentifier + ".xml";
  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = SchemaTestIdentifier;
  resource.append_attribute("type") = TestType;
  resource.append_attribute("href") = path.c_str();
  resource.append_child("file").append_attribute("href") = path.c_str();
  int n = 0;
  // FItems keeps the order of the questions in the exam, and each href is rebuilt exactly as Item
  // stored the file.
  for (const std::string& id : FItems) {
    pugi::xml_node ref = section.append_child("qti-assessment-item-ref");
    ref.append_attribute("identifier") = ("R" + std::to_string(n++)).c_str();
    ref.append_attribute("href") = ("../items/" + id + ".xml").c_str();
    resource.append_child("dependency").append_attribute("identifierref") = id.c_str();
  }
  FPackage.Add(path, Save(doc));  // rubric blocks hold HTML: no added blanks
}

// What QTI has no place for goes in a file of our own: the schema itself, in its own
// format, with every embedded file named by its package path in place of its bytes.
void TExporter::RoundTrip(pugi::xml_node resources) {
  // Everything is built in a copy so the exporter's const exam is never changed. Any exception
  // leaves only a note and no resource, and the rest of the package is still written.
  std::string bytes;
  try {
    TExam copy;
    CopyExam(FExam, copy);
    // Copy and original are paired by position, so the i-th binary of the copy gets the package
    // path of the i-th original, not its encoded bytes.
    for (int i = 0; i < copy.BinariesData()->Count() && i < FExam.BinariesData()->Count(); ++i) {
      auto it = FBinaryPath.find(FExam.BinariesData()->Items(i));
      if (it != FBinaryPath.end()) copy.BinariesData()->Items(i)->SetData(TExam::EncodeStream(it->second));
    }
    bytes = copy.SaveToString("");
  } catch (const std::exception& e) {
    FReport.Note(Format(translate("Exchange", "the schema's own fields are not kept in the package: %1"),
                        {e.what()}));
    return;
  }
  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = RoundTripIdentifier;
  resource.append_attribute("type") = RoundTripType;
  resource.append_attribute("href") = RoundTripPath;
  resource.append_child("file").append_attribute("href") = RoundTripPath;
  FPackage.Add(RoundTripPath, std::move(bytes));
}

std::string TExporter::Run(const TProgress& progress, bool simpleTests) {
  // A QTI test cannot branch on the answers: the author must hear, first, before the
  // report runs out of room, that other players will not see the adaptive tests; they
  // travel in the package's copy of the schema, for this program only.
  if (const int adaptive = FExam.AdaptiveTests()->Count(); adaptive > 0)
    FReport.Note(adaptive == 1
                     ? translate("Exchange",
                                 "%n adaptive test: QTI tests cannot branch on the answers, so other "
                                 "players will not see it (kept in rizuzu/schema.sch for this program)",
                                 nullptr, adaptive)
                     : translate("Exchange",
                                 "%n adaptive tests: QTI tests cannot branch on the answers, so other "
                                 "players will not see them (kept in rizuzu/schema.sch for this program)",
                                 nullptr, adaptive));
  pugi::xml_node manifest;
  pugi::xml_document doc = NewDocument("manifest", manifest);
  manifest.append_attribute("xmlns") = PackageNamespace;
  manifest.append_attribute("identifier") =
      ("MANIFEST-" + (FExam.Guid().empty() ? std::string("schema") : SafeName(FExam.Guid()))).c_str();
  pugi::xml_node metadata = manifest.append_child("metadata");
  metadata.append_child("schema").text() = "QTI Package";
  metadata.append_child("schemaversion").text() = "3.0.0";
  Lom(metadata);
  FReport.Categories += FExam.Categories()->Count();
  manifest.append_child("organizations");
  pugi::xml_node resources = manifest.append_child("resources");

  // Every embedded file goes along: pictures of questions and of texts alike.
  int index = 0;
  // Binaries are numbered in order and all of them are added before any item is written, because
  // Link and PictureOf look their paths up in FBinaryPath.
  for (const TBinaryData* b : *FExam.BinariesData()) {
    const std::string path = "media/" + std::to_string(index++) + "-" + SafeName(b->Text());
    FBinaryPath[b] = path;
    FPackage.Add(path, TExam::DecodeToStream(b->Data()));
    ++FReport.Pictures;
  }
  const int total = FExam.Questions()->Count();
  int done = 0;
  for (const TQuestion* q : *FExam.Questions()) {
    Item(q, resources);
    // Progress counts questions looked at, skipped ones included, so done always reaches total.
    if (progress) progress(++done, total);
  }
  // The files' resources follow the items, which may add pictures from outside files.
  std::vector<std::string> media;
  // Gathered only after the items, because PictureOf may have added outside pictures to
  // FOutsideMedia in the meantime.
  for (const TBinaryData* b : *FExam.BinariesData()) media.push_back(FBinaryPath[b]);
  media.insert(media.end(), FOutsideMedia.begin(), FOutsideMedia.end());
  int testIndex = 0;
  if (simpleTests)
    for (const TSimpleTest* t : *FExam.SimpleTests()) Test(t, testIndex++, resources);
  SchemaTest(resources);
  RoundTrip(resources);
  for (const std::string& path : media) {
    pugi::xml_node resource = resources.append_child("resource");
    // substr(6) removes "media/", matching the dependency identifiers that Item wrote for picture
    // questions.
    resource.append_attribute("identifier") = ("MEDIA-" + SafeName(path.substr(6))).c_str();
    resource.append_attribute("type") = "webcontent";
    resource.append_attribute("href") = path.c_str();
    resource.append_child("file").append_attribute("href") = path.c_str();
  }
  // The manifest is saved last, once every resource has been added to it; Finish then gives back
  // the package's bytes.
  FPackage.Add("imsmanifest.xml", Save(doc, true));
  return FPackage.Finish();
}

}  // namespace

std::string ExportQtiPackage(const TExam& exam, TReport& report, const TProgress& progress,
                             const TExportOptions& options) {
  // Each call makes a new exporter, so the path maps and item lists start empty for every package.
  return TExporter(exam, report).Run(progress, options.SimpleTests);
}

}  // namespace rizuzu::exchange
