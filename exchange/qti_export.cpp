// Writing QTI 3.0 content packages.
#include <pugixml.hpp>
#include <unordered_map>

#include "checkimage.h"
#include "package.h"
#include "qti.h"
#include "qti_names.h"
#include "text.h"

namespace rizuzu::exchange {

using namespace qti;

namespace {

struct TStringWriter : pugi::xml_writer {
  std::string Text;
  void write(const void* data, size_t size) override {
    Text.append(static_cast<const char*>(data), size);
  }
};

// Items keep HTML whose blanks between elements count, so they are written without added
// indentation; the manifest and tests, plain data, are indented for the reader.
std::string Save(const pugi::xml_document& doc, bool indent = false) {
  TStringWriter writer;
  doc.save(writer, "  ", indent ? pugi::format_default : pugi::format_raw, pugi::encoding_utf8);
  return writer.Text;
}

// Archive names of our own making: letters, digits, ".", "-" and "_" only, so that a
// name needs no escaping in an href and means the same on every system.
std::string SafeName(const std::string& name) {
  std::string out;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                    c == '.' || c == '-' || c == '_';
    out += ok ? c : '_';
  }
  if (out.empty() || out[0] == '.') out.insert(0, "file");
  return out;
}

std::string Id(char prefix, int id) { return std::string(1, prefix) + std::to_string(id); }

std::string Cost(int cost) { return std::to_string(cost); }

pugi::xml_document NewDocument(const char* root, pugi::xml_node& node) {
  pugi::xml_document doc;
  pugi::xml_node decl = doc.append_child(pugi::node_declaration);
  decl.append_attribute("version") = "1.0";
  decl.append_attribute("encoding") = "UTF-8";
  node = doc.append_child(root);
  return doc;
}

class TExporter {
public:
  TExporter(const TExam& exam, TReport& report) : FExam(exam), FReport(report) {}
  std::string Run(const TProgress& progress, bool simpleTests);

private:
  bool Item(const TQuestion* q, pugi::xml_node resources);
  std::string PictureOf(const TQuestion* q);
  void Test(const TSimpleTest* t, int index, pugi::xml_node resources);

  const TExam& FExam;
  TReport& FReport;
  TPackageWriter FPackage;
  std::unordered_map<const TBinaryData*, std::string> FBinaryPath;
  std::unordered_map<int, std::string> FItemPath;  // question ID -> archive path
  std::vector<std::string> FOutsideMedia;  // pictures that came from files, not from the schema
};

std::string TExporter::PictureOf(const TQuestion* q) {
  const std::string& link = q->Value();
  // A picture inside this schema is the binary item named after the link's last "/".
  if (StartsWithNoCase(link, "sch://")) {
    const std::string name = link.substr(link.rfind('/') + 1);
    for (const TBinaryData* b : *FExam.BinariesData())
      if (EqualNoCase(b->Text(), name)) return FBinaryPath[b];
  }
  TPicture picture;
  if (!LoadPictureLink(link, &picture, const_cast<TExam*>(&FExam))) return std::string();
  const std::string path = "media/q" + std::to_string(q->ID()) + "-" +
                           SafeName(link.substr(link.find_last_of("/\\") + 1));
  FPackage.Add(path, std::move(picture.Bytes));
  ++FReport.Pictures;
  FOutsideMedia.push_back(path);
  return path;
}

bool TExporter::Item(const TQuestion* q, pugi::xml_node resources) {
  const std::string name = "question " + q->DisplayID() + " (ID " + std::to_string(q->ID()) + ")";
  const std::vector<TAnswer*>& answers = FExam.Answers()->OfQuestion(q->ID());
  const TQuestionType type = q->QuestionType();
  const bool text = type == TQuestionType::qtText || type == TQuestionType::qtCaseSensitiveText;
  const bool point = type == TQuestionType::qtPointOnPicture;
  if (answers.empty()) {
    FReport.Skip(name + ": it has no answers");
    return false;
  }
  std::string picture;
  if (point && (picture = PictureOf(q)).empty()) {
    FReport.Skip(name + ": its picture \"" + q->Value() + "\" cannot be found");
    return false;
  }

  pugi::xml_node item;
  pugi::xml_document doc = NewDocument("qti-assessment-item", item);
  item.append_attribute("xmlns") = ItemNamespace;
  item.append_attribute("identifier") = Id('Q', q->ID()).c_str();
  item.append_attribute("title") =
      (q->DisplayID().empty() ? "Question " + std::to_string(q->ID()) : q->DisplayID()).c_str();
  item.append_attribute("adaptive") = "false";
  item.append_attribute("time-dependent") = "false";

  pugi::xml_node response = item.append_child("qti-response-declaration");
  response.append_attribute("identifier") = "RESPONSE";
  const bool single = type == TQuestionType::qtSingle || text || (point && answers.size() == 1);
  response.append_attribute("cardinality") = single ? "single" : "multiple";
  response.append_attribute("base-type") = text ? "string" : point ? "point" : "identifier";
  if (!point) {
    pugi::xml_node correct = response.append_child("qti-correct-response");
    for (const TAnswer* a : answers) {
      if (a->Cost() <= 0) continue;
      correct.append_child("qti-value").text() = (text ? a->FirstLine() : Id('A', a->ID())).c_str();
      if (text || type == TQuestionType::qtSingle) break;
    }
    if (!correct.first_child()) response.remove_child(correct);
    pugi::xml_node mapping = response.append_child("qti-mapping");
    mapping.append_attribute("default-value") = "0";
    for (const TAnswer* a : answers) {
      pugi::xml_node entry = mapping.append_child("qti-map-entry");
      entry.append_attribute("map-key") = (text ? a->FirstLine() : Id('A', a->ID())).c_str();
      entry.append_attribute("mapped-value") = Cost(a->Cost()).c_str();
      if (text)
        entry.append_attribute("case-sensitive") =
            type == TQuestionType::qtCaseSensitiveText ? "true" : "false";
      if (text && a->Text().size() > 1)
        FReport.Note(name + ": only the first line of an answer is compared, and only it is written");
    }
  } else {
    pugi::xml_node mapping = response.append_child("qti-area-mapping");
    mapping.append_attribute("default-value") = "0";
    for (const TAnswer* a : answers) {
      TRect r;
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
  if (!q->Grade().empty()) {
    pugi::xml_node feedback = item.append_child("qti-outcome-declaration");
    feedback.append_attribute("identifier") = "FEEDBACK";
    feedback.append_attribute("cardinality") = "multiple";
    feedback.append_attribute("base-type") = "identifier";
  }

  pugi::xml_node body = item.append_child("qti-item-body");
  pugi::xml_node textDiv = body.append_child("div");
  textDiv.append_attribute("data-rizuzu") = "text";
  AppendHtml(textDiv, JoinLines(q->Text()));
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
      AppendHtml(choice, JoinLines(a->Text()));
    }
  }
  item.append_child("qti-response-processing").append_attribute("template") =
      (std::string(TemplateBase) + (point ? "map_response_point.xml" : "map_response.xml")).c_str();
  if (!q->Grade().empty()) {
    // Shown once the response is processed, whatever it was: FEEDBACK never holds GRADE.
    pugi::xml_node modal = item.append_child("qti-modal-feedback");
    modal.append_attribute("outcome-identifier") = "FEEDBACK";
    modal.append_attribute("identifier") = "GRADE";
    modal.append_attribute("show-hide") = "hide";
    pugi::xml_node div = modal.append_child("qti-content-body").append_child("div");
    div.append_attribute("data-rizuzu") = "grade";
    AppendHtml(div, JoinLines(q->Grade()));
  }

  const std::string path = "items/" + Id('Q', q->ID()) + ".xml";
  FPackage.Add(path, Save(doc));
  FItemPath[q->ID()] = path;

  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = Id('Q', q->ID()).c_str();
  resource.append_attribute("type") = ItemType;
  resource.append_attribute("href") = path.c_str();
  pugi::xml_node own = resource.append_child("metadata").append_child("rz:question");
  own.append_attribute("id") = q->ID();
  own.append_attribute("category") = q->CategoryID();
  own.append_attribute("type") = static_cast<int>(type);
  own.append_attribute("display-id") = q->DisplayID().c_str();
  own.append_attribute("count-current-answers") = q->CountCurrentAnswers();
  own.append_attribute("all-answers-must-be-correct") = q->AllAnswersMustBeCorrect();
  std::string ids;
  for (const TAnswer* a : answers) ids += std::to_string(a->ID()) + ";";
  own.append_attribute("answers") = ids.c_str();
  resource.append_child("file").append_attribute("href") = path.c_str();
  if (point)
    resource.append_child("dependency").append_attribute("identifierref") =
        ("MEDIA-" + SafeName(picture.substr(6))).c_str();
  FReport.Answers += static_cast<int>(answers.size());
  ++FReport.Questions;
  return true;
}

void TExporter::Test(const TSimpleTest* t, int index, pugi::xml_node resources) {
  pugi::xml_node test;
  pugi::xml_document doc = NewDocument("qti-assessment-test", test);
  const std::string id = "T" + std::to_string(index);
  test.append_attribute("xmlns") = ItemNamespace;
  test.append_attribute("identifier") = id.c_str();
  test.append_attribute("title") = t->Text().c_str();
  pugi::xml_node part = test.append_child("qti-test-part");
  part.append_attribute("identifier") = "P0";
  part.append_attribute("navigation-mode") = "linear";
  part.append_attribute("submission-mode") = "individual";
  pugi::xml_node section = part.append_child("qti-assessment-section");
  section.append_attribute("identifier") = "S0";
  section.append_attribute("title") = t->Text().c_str();
  section.append_attribute("visible") = "true";
  pugi::xml_node resource = resources.append_child("resource");
  resource.append_attribute("identifier") = id.c_str();
  resource.append_attribute("type") = TestType;
  const std::string path = "tests/" + id + ".xml";
  resource.append_attribute("href") = path.c_str();
  resource.append_child("file").append_attribute("href") = path.c_str();
  int n = 0;
  for (const TSimpleTestQuestion* entry : *t->Questions()) {
    auto it = FItemPath.find(entry->QuestionID());
    if (it == FItemPath.end()) {
      FReport.Note("simple test \"" + t->Text() + "\": question ID " +
                   std::to_string(entry->QuestionID()) + " is not in the package");
      continue;
    }
    pugi::xml_node ref = section.append_child("qti-assessment-item-ref");
    ref.append_attribute("identifier") = ("R" + std::to_string(n++)).c_str();
    ref.append_attribute("href") = ("../" + it->second).c_str();
    resource.append_child("dependency").append_attribute("identifierref") =
        Id('Q', entry->QuestionID()).c_str();
  }
  FPackage.Add(path, Save(doc, true));
  ++FReport.SimpleTests;
}

std::string TExporter::Run(const TProgress& progress, bool simpleTests) {
  // A QTI test cannot branch on the answers: the author must hear that the adaptive
  // tests stayed behind, first, before the report runs out of room.
  if (const int adaptive = FExam.AdaptiveTests()->Count(); adaptive > 0)
    FReport.Skip(std::to_string(adaptive) + (adaptive == 1 ? " adaptive test" : " adaptive tests") +
                 ": QTI tests cannot branch on the answers");
  pugi::xml_node manifest;
  pugi::xml_document doc = NewDocument("manifest", manifest);
  manifest.append_attribute("xmlns") = PackageNamespace;
  manifest.append_attribute("xmlns:rz") = OwnNamespace;
  manifest.append_attribute("identifier") =
      ("MANIFEST-" + (FExam.Guid().empty() ? std::string("schema") : SafeName(FExam.Guid()))).c_str();
  pugi::xml_node metadata = manifest.append_child("metadata");
  metadata.append_child("schema").text() = "QTI Package";
  metadata.append_child("schemaversion").text() = "3.0.0";
  pugi::xml_node own = metadata.append_child("rz:schema");
  own.append_attribute("title") = FExam.Title().c_str();
  for (const TCategory* c : *FExam.Categories()) {
    pugi::xml_node category = own.append_child("rz:category");
    category.append_attribute("id") = c->ID();
    category.append_attribute("questions") = c->Questions();
    category.text() = c->Text().c_str();
    ++FReport.Categories;
  }
  manifest.append_child("organizations");
  pugi::xml_node resources = manifest.append_child("resources");

  // Every embedded file goes along: pictures of questions and of texts alike.
  int index = 0;
  for (const TBinaryData* b : *FExam.BinariesData()) {
    const std::string path = "media/" + std::to_string(index++) + "-" + SafeName(b->Text());
    FBinaryPath[b] = path;
    FPackage.Add(path, TExam::DecodeToStream(b->Data()));
    pugi::xml_node entry = own.append_child("rz:binary");
    entry.append_attribute("href") = path.c_str();
    entry.text() = b->Text().c_str();
    ++FReport.Pictures;
  }
  const int total = FExam.Questions()->Count();
  int done = 0;
  for (const TQuestion* q : *FExam.Questions()) {
    Item(q, resources);
    if (progress) progress(++done, total);
  }
  // The files' resources follow the items, which may add pictures from outside files.
  std::vector<std::string> media;
  for (const TBinaryData* b : *FExam.BinariesData()) media.push_back(FBinaryPath[b]);
  media.insert(media.end(), FOutsideMedia.begin(), FOutsideMedia.end());
  int testIndex = 0;
  if (simpleTests)
    for (const TSimpleTest* t : *FExam.SimpleTests()) Test(t, testIndex++, resources);
  for (const std::string& path : media) {
    pugi::xml_node resource = resources.append_child("resource");
    resource.append_attribute("identifier") = ("MEDIA-" + SafeName(path.substr(6))).c_str();
    resource.append_attribute("type") = "webcontent";
    resource.append_attribute("href") = path.c_str();
    resource.append_child("file").append_attribute("href") = path.c_str();
  }
  FPackage.Add("imsmanifest.xml", Save(doc, true));
  return FPackage.Finish();
}

}  // namespace

std::string ExportQtiPackage(const TExam& exam, TReport& report, const TProgress& progress,
                             const TExportOptions& options) {
  return TExporter(exam, report).Run(progress, options.SimpleTests);
}

}  // namespace rizuzu::exchange
