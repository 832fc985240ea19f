/*
 * Converts a schema model (TExam) to a JSON document and back. ExamToJson walks every part of the
 * exam into an ordered object, with embedded bytes shown as their decoded size and, on request, as
 * base64. JsonToExam resets the exam and reads the document through TFields, which refuses unknown
 * keys and mistyped values and throws EJsonError with a path such as "questions[2].text". Along
 * the way it refuses what the schema file could not store or give back unchanged: empty required
 * texts, malformed base64, bytes over the readers' limits, empty binary items and adaptive trees
 * that would not round-trip.
 */
#include "json_model.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "base64.h"
#include "safefile.h"
#include "schemalimits.h"
#include "translate.h"

namespace pxstool {

using json = nlohmann::ordered_json;
using namespace rizuzu;

namespace {

// A name's position is the TQuestionType value. ExamToJson indexes this table by the enum, and
// Enum returns the index of the matching name, so "text" means value 2. The order must follow the
// enum.
const char* const kQuestionTypes[] = {"single", "multi", "text", "case_sensitive_text",
                                      "point_on_picture"};
// Indexed by TDefineType in the same way in both directions, so "enabled" stands for value 2.
const char* const kDefineTypes[] = {"user", "disabled", "enabled"};
// Minutes of a schema built without a time.
constexpr int kDefaultTime = 90;

// ---------------------------------------------------------------- model to JSON

json Lines(const TStrings& lines) {
  // Each line becomes one JSON string, in order; an empty list gives [].
  json out = json::array();
  for (const std::string& line : lines) out.push_back(line);
  return out;
}

// Only the question ids of the entries are written; ReadQuestionIDs reads such a list back.
json QuestionIDs(const TSimpleTestQuestions& entries) {
  json out = json::array();
  for (const TSimpleTestQuestion* e : entries) out.push_back(e->QuestionID());
  return out;
}

json QuestionIDs(const THelpItemQuestions& entries) {
  json out = json::array();
  for (const THelpItemQuestion* e : entries) out.push_back(e->QuestionID());
  return out;
}

// Embedded bytes are shown decoded: their size, and the bytes themselves on request.
void AddBytes(json& out, const std::string& lineForm, bool withData) {
  // The model keeps bytes in its line form, so the size shown is that of the decoded bytes. This
  // is the figure ReadEmbedded compares a given "size" with.
  const std::string bytes = TExam::DecodeToStream(lineForm);
  out["size"] = bytes.size();
  // The base64 written here is read back by DecodeBase64.
  if (withData) out["data"] = base64::Encode(bytes, 0);
}

// ---------------------------------------------------------------- JSON to model

[[noreturn]] void Fail(const std::string& path, const std::string& what) {
  // Messages read "path: what". An empty path is the top level and is named "the document", e.g.
  // "the document: must be an object".
  throw EJsonError(Format(translate("pxstool", "%1: %2"),
                          {path.empty() ? translate("pxstool", "the document") : path, what}));
}

// Lines are joined with no separator, so ["", ""] gives "" and lets NeedText see a text with no
// content.
std::string Join(const TStrings& lines) {
  std::string all;
  for (const std::string& line : lines) all += line;
  return all;
}

// One JSON object of the form: refuses keys it does not know and values of the wrong
// type, naming the key in the message.
class TFields {
public:
  // Every key is checked against the known list before any value is read. A misspelt key therefore
  // fails even when nothing would have read it.
  TFields(const json& value, std::string path, std::initializer_list<std::string_view> known)
      : FValue(value), FPath(std::move(path)) {
    if (!FValue.is_object()) Fail(FPath, translate("pxstool", "must be an object"));
    for (const auto& [key, item] : FValue.items()) {
      bool ok = false;
      for (std::string_view k : known) ok = ok || k == key;
      if (!ok) Fail(KeyPath(key), translate("pxstool", "unknown key"));
    }
  }

  const std::string& Path() const { return FPath; }
  // At the top level the key stands alone ("title"); inside an item the path is prefixed, e.g.
  // "icon.data" or "answers[3].id".
  std::string KeyPath(std::string_view key) const {
    return FPath.empty() ? std::string(key) : FPath + "." + std::string(key);
  }
  // The pointer points into the JSON this object refers to and is valid only while that JSON
  // lives.
  const json* Find(const char* key) const {
    auto it = FValue.find(key);
    return it == FValue.end() ? nullptr : &*it;
  }
  bool Has(const char* key) const { return Find(key) != nullptr; }

  // An absent key gives def. A key present with null is not absent and fails as "must be a
  // string".
  std::string Text(const char* key, const std::string& def = std::string()) const {
    const json* v = Find(key);
    if (!v) return def;
    if (!v->is_string()) Fail(KeyPath(key), translate("pxstool", "must be a string"));
    return v->get<std::string>();
  }

  // Absent gives def; a present value must pass ToInt's range check.
  int Int(const char* key, int def) const {
    const json* v = Find(key);
    return v ? ToInt(*v, KeyPath(key)) : def;
  }
  int RequiredInt(const char* key) const {
    const json* v = Find(key);
    if (!v) Fail(KeyPath(key), translate("pxstool", "is required"));
    return ToInt(*v, KeyPath(key));
  }

  bool Bool(const char* key, bool def) const {
    const json* v = Find(key);
    return v ? ToBool(*v, KeyPath(key)) : def;
  }
  bool RequiredBool(const char* key) const {
    const json* v = Find(key);
    if (!v) Fail(KeyPath(key), translate("pxstool", "is required"));
    return ToBool(*v, KeyPath(key));
  }

  // Each element is checked, and the error names its index, e.g. "description[3]: must be a
  // string".
  TStrings Lines(const char* key) const {
    TStrings lines;
    const json* v = Find(key);
    if (!v) return lines;
    if (!v->is_array()) Fail(KeyPath(key), translate("pxstool", "must be an array of lines (strings)"));
    for (std::size_t i = 0; i < v->size(); ++i) {
      const json& line = (*v)[i];
      if (!line.is_string())
        Fail(KeyPath(key) + "[" + std::to_string(i) + "]", translate("pxstool", "must be a string"));
      lines.push_back(line.get<std::string>());
    }
    return lines;
  }

  // The array under key, or an empty one when the key is absent.
  const json& Array(const char* key) const {
    // Static, so the returned reference stays valid after the call and callers can iterate an
    // absent array like any other.
    static const json empty = json::array();
    const json* v = Find(key);
    if (!v) return empty;
    if (!v->is_array()) Fail(KeyPath(key), translate("pxstool", "must be an array"));
    return *v;
  }

  // Returns the position of the matching name. A non-string or an unknown name fails with all the
  // names listed, e.g. "must be one of "user", "disabled", "enabled"".
  template <std::size_t N>
  int Enum(const char* key, const char* const (&names)[N], int def) const {
    const json* v = Find(key);
    if (!v) return def;
    if (v->is_string())
      for (std::size_t i = 0; i < N; ++i)
        if (v->get<std::string>() == names[i]) return static_cast<int>(i);
    std::string list;
    for (std::size_t i = 0; i < N; ++i) list += (i ? ", \"" : "\"") + std::string(names[i]) + "\"";
    Fail(KeyPath(key), Format(translate("pxstool", "must be one of %1"), {list}));
  }

  // The JSON library keeps non-negative integers as unsigned, so they are range-checked apart from
  // signed ones: 3000000000 fails, and so does -3000000000. Floating values, 1.0 included, fail as
  // not integers.
  static int ToInt(const json& v, const std::string& path) {
    if (v.is_number_unsigned()) {
      if (v.get<std::uint64_t>() <= std::uint64_t(INT32_MAX)) return static_cast<int>(v.get<std::uint64_t>());
      Fail(path, translate("pxstool", "is out of range for a 32-bit integer"));
    }
    if (v.is_number_integer()) {
      const auto n = v.get<std::int64_t>();
      if (n >= INT32_MIN && n <= INT32_MAX) return static_cast<int>(n);
      Fail(path, translate("pxstool", "is out of range for a 32-bit integer"));
    }
    Fail(path, translate("pxstool", "must be an integer"));
  }
  static bool ToBool(const json& v, const std::string& path) {
    if (!v.is_boolean()) Fail(path, translate("pxstool", "must be true or false"));
    return v.get<bool>();
  }

private:
  // A reference: a TFields must not outlive the JSON value it was built on.
  const json& FValue;
  std::string FPath;
};

// ("answers", 3) gives "answers[3]".
std::string ItemPath(const char* list, std::size_t index) {
  return std::string(list) + "[" + std::to_string(index) + "]";
}

// Every value the reader requires must be there: an empty one would make the written
// file unreadable as a whole.
void NeedText(const std::string& value, const std::string& path) {
  // Used only on values the code requires to be non-empty; the key may still be absent and yield
  // "" from Text.
  if (value.empty()) Fail(path, translate("pxstool", "must not be empty (the schema file cannot hold an empty value here)"));
}

// Accepts exactly 38 characters: braces at both ends, dashes at 9, 14, 19 and 24, and hex digits
// of either case everywhere else.
bool IsGuid(const std::string& text) {
  if (text.size() != 38 || text.front() != '{' || text.back() != '}') return false;
  for (std::size_t i = 1; i < 37; ++i) {
    const char c = text[i];
    if (i == 9 || i == 14 || i == 19 || i == 24) {
      if (c != '-') return false;
    } else if (!std::isxdigit(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

// The readers' limits are the writer's: what they would refuse is refused here.
// what is a sentence with %1 for the limit.
std::string TooLarge(const std::string& what, std::uint64_t maxSize) {
  // what carries %1, which is filled with SizeText of the limit.
  return Format(what, {SizeText(maxSize)});
}

// Strict base64: the decoder of the core skips anything it does not know, which would
// turn a typing error into silently different bytes.
std::string DecodeBase64(const std::string& text, const std::string& path) {
  // Whitespace is dropped first, so base64 wrapped over several lines is accepted.
  std::string compact;
  compact.reserve(text.size());
  for (char c : text)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
  auto inAlphabet = [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
           c == '+' || c == '/';
  };
  // After whitespace is dropped, the length must be a multiple of 4.
  bool ok = compact.size() % 4 == 0;
  for (std::size_t i = 0; ok && i < compact.size(); ++i) {
    const char c = compact[i];
    // '=' is allowed only in the last two places, and a '=' in the second-to-last place needs
    // another after it. "QQ==" and "QQA=" pass; "QQ=A" and "Q===" fail.
    if (c == '=')
      ok = i + 2 >= compact.size() && (i + 1 == compact.size() || compact[i + 1] == '=');
    else
      ok = inAlphabet(c);
  }
  if (!ok) Fail(path, translate("pxstool", "is not valid base64"));
  return base64::Decode(compact);
}

std::string ReadBytes(const std::filesystem::path& file, const std::string& path,
                      std::uint64_t maxSize, const std::string& what) {
  std::string bytes, reason;
  // ReadRegularFile reads at most maxSize bytes; on failure reason holds the core's message.
  if (!ReadRegularFile(file.string(), maxSize, bytes, &reason))
  {
    // The core's "too large: N bytes, at most M" becomes the limit of what is read.
    const std::string tooLarge = translate("SafeFile", "too large: %1 bytes, at most %2");
    const std::string head = tooLarge.substr(0, tooLarge.find("%1"));
    Fail(path, Format(translate("pxstool", "cannot read \"%1\": %2"),
                      {file.string(), reason.rfind(head, 0) == 0 ? TooLarge(what, maxSize) : reason}));
  }
  return bytes;
}

// The bytes of an icon or a binary item: "data" (base64) or "file" (a path relative to
// the JSON file). A "size" from a dump is checked against them.
std::string ReadEmbedded(const TFields& f, const std::filesystem::path& baseDir,
                         std::uint64_t maxSize, const std::string& what) {
  // "data" and "file" exclude each other. When neither is given, the message hints at --with-data
  // if a "size" shows the item came from a dump without bytes.
  const bool hasData = f.Has("data"), hasFile = f.Has("file");
  if (hasData && hasFile) Fail(f.Path(), translate("pxstool", "give either \"data\" or \"file\", not both"));
  if (!hasData && !hasFile)
    Fail(f.Path(), f.Has("size") ? translate("pxstool", "has a \"size\" but no bytes: give \"data\" or "
                                                        "\"file\" (dump with --with-data)")
                                 : translate("pxstool", "needs \"data\" (base64) or \"file\""));
  std::string bytes;
  if (hasData) {
    bytes = DecodeBase64(f.Text("data"), f.KeyPath("data"));
    // The limit applies to the decoded bytes, not to the length of the base64 text.
    if (bytes.size() > maxSize) Fail(f.KeyPath("data"), TooLarge(what, maxSize));
  }
  if (hasFile) {
    const std::string name = f.Text("file");
    NeedText(name, f.KeyPath("file"));
    // The name is joined to the JSON file's folder with std::filesystem's /, so an absolute name
    // replaces the folder.
    bytes = ReadBytes(baseDir / name, f.KeyPath("file"), maxSize, what);
  }
  // "size" is optional. When given it must equal the byte count; a negative value or one beyond 32
  // bits fails.
  if (const json* size = f.Find("size")) {
    const int n = TFields::ToInt(*size, f.KeyPath("size"));
    if (n < 0 || static_cast<std::size_t>(n) != bytes.size())
      Fail(f.KeyPath("size"), Format(translate("pxstool", "%1 does not match the %2 bytes given"),
                                     {std::to_string(n), std::to_string(bytes.size())}));
  }
  return bytes;
}

template <class TEntries>
void ReadQuestionIDs(const TFields& f, TEntries* entries) {
  // A missing "questions" key adds no entries.
  const json& ids = f.Array("questions");
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const std::string path = f.KeyPath("questions") + "[" + std::to_string(i) + "]";
    const int id = TFields::ToInt(ids[i], path);
    // The file's id list keeps only ids of 0 and more.
    if (id < 0) Fail(path, translate("pxstool", "must be a question id of 0 or more"));
    entries->Add()->SetQuestionID(id);
  }
}

// The file keeps an adaptive test as a tree text, which holds only nodes with both
// children or none, in pre-order. Nodes that would not come back as given are refused
// instead of being lost on the next load.
void CheckTree(const TAdaptiveTest& test, const std::string& path) {
  // Round-trips the tree through a scratch exam. The given nodes are written as tree text, parsed
  // into a fresh test, and compared node by node on question id, parent id and correct.
  TExam scratch;
  TAdaptiveTest* back = scratch.AdaptiveTests()->Add();
  std::string text;
  // TreeText throws a runtime_error for a tree it cannot write; its message is reported at path.
  try {
    text = test.TreeText();
  } catch (const std::runtime_error& e) {
    Fail(path, e.what());
  }
  back->ParseTree(text);
  const TAdaptiveTestQuestions& given = *test.Questions();
  const TAdaptiveTestQuestions& kept = *back->Questions();
  // The loop runs to the longer count, so a node present on only one side counts as a difference.
  for (int i = 0; i < std::max(given.Count(), kept.Count()); ++i) {
    const bool same = i < given.Count() && i < kept.Count() &&
                      given[i]->QuestionID() == kept[i]->QuestionID() &&
                      given[i]->ParentID() == kept[i]->ParentID() &&
                      given[i]->Correct() == kept[i]->Correct();
    if (same) continue;
    // When no nodes were given, the difference can come only from the read-back side, so the
    // message asks for a root instead of naming an index.
    if (given.Count() == 0) Fail(path, translate("pxstool", "needs a root node (parent_id -1)"));
    // The first node that differs is named, e.g. "adaptive_tests[0].questions[3]".
    Fail(path + "[" + std::to_string(i) + "]",
         translate("pxstool", "the schema file cannot keep these nodes as given: the root comes first with "
         "parent_id -1 and correct true, every node has both a correct and an incorrect "
         "child or none, and the nodes are listed in pre-order (node, its correct "
         "subtree, its incorrect subtree)"));
  }
}

}  // namespace

// Keys come out in the order assigned here, since ordered_json keeps insertion order. JsonToExam's
// known-key list covers every one of them, so a dump reads back.
json ExamToJson(const TExam& exam, bool withData) {
  json out;
  out["guid"] = exam.Guid();
  out["created"] = exam.Created();
  out["version"] = exam.Version();
  out["app_version"] = exam.AppVersion();
  out["title"] = exam.Title();
  out["short_title"] = exam.ShortTitle();
  out["manufacturer"] = exam.Manufacturer();
  out["time"] = exam.Time();
  out["total_score"] = exam.TotalScore();
  out["passing_score"] = exam.PassingScore();
  out["copyright"] = exam.Copyright();
  out["description"] = Lines(exam.Description());
  // An empty icon is written as null, which JsonToExam reads as no icon.
  if (exam.IconData().empty()) {
    out["icon"] = nullptr;
  } else {
    json icon = json::object();
    AddBytes(icon, exam.IconData(), withData);
    out["icon"] = std::move(icon);
  }
  out["show_score_result"] = exam.ShowScoreResult();
  out["show_categories_result"] = exam.ShowCategoriesResult();
  out["image_file"] = exam.ImageFile();

  json answers = json::array();
  for (const TAnswer* a : *exam.Answers())
    answers.push_back({{"id", a->ID()},
                       {"text", Lines(a->Text())},
                       {"question_id", a->QuestionID()},
                       {"cost", a->Cost()}});
  json categories = json::array();
  for (const TCategory* c : *exam.Categories())
    categories.push_back({{"id", c->ID()}, {"text", c->Text()}, {"questions", c->Questions()}});
  json questions = json::array();
  for (const TQuestion* q : *exam.Questions())
    questions.push_back({{"id", q->ID()},
                         {"text", Lines(q->Text())},
                         {"grade", Lines(q->Grade())},
                         {"category_id", q->CategoryID()},
                         {"question_type", kQuestionTypes[static_cast<int>(q->QuestionType())]},
                         {"display_id", q->DisplayID()},
                         {"count_current_answers", q->CountCurrentAnswers()},
                         {"value", q->Value()},
                         {"all_answers_must_be_correct", q->AllAnswersMustBeCorrect()}});
  json simple = json::array();
  for (const TSimpleTest* t : *exam.SimpleTests())
    simple.push_back({{"questions", QuestionIDs(*t->Questions())}, {"text", t->Text()}});
  json adaptive = json::array();
  for (const TAdaptiveTest* t : *exam.AdaptiveTests()) {
    json nodes = json::array();
    for (const TAdaptiveTestQuestion* n : *t->Questions())
      nodes.push_back({{"question_id", n->QuestionID()},
                       {"parent_id", n->ParentID()},
                       {"correct", n->Correct()}});
    adaptive.push_back({{"questions", std::move(nodes)}, {"text", t->Text()}, {"time", t->Time()}});
  }
  json help = json::array();
  for (const THelpItem* h : *exam.HelpItems())
    help.push_back({{"questions", QuestionIDs(*h->Questions())},
                    {"title", h->Title()},
                    {"text", Lines(h->Text())}});
  json metas = json::array();
  for (const TMetaVariable* m : *exam.MetaVariables()) metas.push_back({{"text", m->Text()}});
  json binaries = json::array();
  for (const TBinaryData* b : *exam.BinariesData()) {
    json item = {{"name", b->Text()}};
    AddBytes(item, b->Data(), withData);
    binaries.push_back(std::move(item));
  }

  // Built apart and moved in: members of an ordered object live in a vector, so a
  // reference to one would not survive adding the next.
  out["answers"] = std::move(answers);
  out["categories"] = std::move(categories);
  out["questions"] = std::move(questions);
  out["simple_tests"] = std::move(simple);
  out["adaptive_tests"] = std::move(adaptive);
  out["help_items"] = std::move(help);
  out["meta_variables"] = std::move(metas);
  out["binaries_data"] = std::move(binaries);
  out["define_custom_test"] = exam.DefineCustomTest();
  // The three define settings go through kDefineTypes by enum value.
  out["define_timer"] = kDefineTypes[static_cast<int>(exam.DefineTimer())];
  out["define_pause"] = exam.DefinePause();
  out["define_grade"] = kDefineTypes[static_cast<int>(exam.DefineGrade())];
  out["define_randomize"] = kDefineTypes[static_cast<int>(exam.DefineRandomize())];
  out["web"] = exam.Web();
  out["email"] = exam.Email();
  out["mail"] = Lines(exam.Mail());
  out["eula"] = Lines(exam.EULA());
  out["interactive_item_caption"] = exam.InteractiveItemCaption();
  return out;
}

// The exam is reset first so nothing earlier mixes in. After a throw, the exam holds whatever was
// set before it.
void JsonToExam(const json& doc, const std::filesystem::path& baseDir, TExam& exam) {
  exam.Reset();
  // A key missing from this list would make a dump containing it fail as "unknown key".
  const TFields f(doc, "",
                  {"guid", "created", "version", "app_version", "title", "short_title",
                   "manufacturer", "time", "total_score", "passing_score", "copyright",
                   "description", "icon", "show_score_result", "show_categories_result",
                   "image_file", "answers", "categories", "questions", "simple_tests",
                   "adaptive_tests", "help_items", "meta_variables", "binaries_data",
                   "define_custom_test", "define_timer", "define_pause", "define_grade",
                   "define_randomize", "web", "email", "mail", "eula",
                   "interactive_item_caption"});

  // Identity: kept when given, so that a rebuilt schema is still the same schema to
  // the examiner. The first save fixes both together, so they come together.
  if (f.Has("guid") && !f.Has("created")) Fail("created", translate("pxstool", "is required together with \"guid\""));
  if (f.Has("created") && !f.Has("guid")) Fail("guid", translate("pxstool", "is required together with \"created\""));
  // Without a guid, the exam keeps what Reset gave it. With one, "created" must also be non-empty.
  if (f.Has("guid")) {
    const std::string guid = f.Text("guid");
    if (!IsGuid(guid)) Fail("guid", translate("pxstool", "must have the form {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"));
    const std::string created = f.Text("created");
    NeedText(created, "created");
    exam.SetGuid(guid);
    exam.SetCreated(created);
  }
  // "version" is the version the written file carries; saving counts itself.
  const int version = f.Int("version", 1);
  if (version < 1) Fail("version", translate("pxstool", "must be 1 or more"));
  // Stored one lower because saving adds one: "version": 3 is kept as 2 and written as 3. An
  // absent key gives 1, stored as 0.
  exam.SetVersion(version - 1);
  // The program that writes the file is the one named in it; a given value is
  // accepted only because dumps carry it.
  f.Text("app_version");

  exam.SetTitle(f.Text("title"));
  exam.SetShortTitle(f.Text("short_title"));
  exam.SetManufacturer(f.Text("manufacturer"));
  // A test of 0 minutes is over the moment it starts: without a time the schema gets
  // the 90 minutes a new schema has in the authoring program.
  exam.SetTime(f.Int("time", kDefaultTime));
  // Defaults are read from the exam itself, so an absent key keeps the value Reset left.
  exam.SetTotalScore(f.Int("total_score", exam.TotalScore()));
  exam.SetPassingScore(f.Int("passing_score", exam.PassingScore()));
  exam.SetCopyright(f.Text("copyright"));
  exam.SetDescription(f.Lines("description"));
  // A null icon counts the same as an absent one.
  if (const json* icon = f.Find("icon"); icon && !icon->is_null()) {
    const TFields fi(*icon, "icon", {"size", "data", "file"});
    // EncodeStream turns the raw bytes back into the model's line form, the reverse of
    // DecodeToStream in AddBytes.
    exam.SetIconData(TExam::EncodeStream(ReadEmbedded(
        fi, baseDir, MaxIconSize,
        translate("pxstool", "too large: a schema holds an icon of at most %1"))));
  }
  exam.SetShowScoreResult(f.Bool("show_score_result", exam.ShowScoreResult()));
  exam.SetShowCategoriesResult(f.Bool("show_categories_result", exam.ShowCategoriesResult()));
  exam.SetImageFile(f.Text("image_file", exam.ImageFile()));

  const json& answers = f.Array("answers");
  for (std::size_t i = 0; i < answers.size(); ++i) {
    // "id" and "question_id" are required. A missing cost keeps the value a new answer starts
    // with.
    const TFields fa(answers[i], ItemPath("answers", i), {"id", "text", "question_id", "cost"});
    TAnswer* a = exam.Answers()->Add();
    a->SetID(fa.RequiredInt("id"));
    a->SetText(fa.Lines("text"));
    a->SetQuestionID(fa.RequiredInt("question_id"));
    a->SetCost(fa.Int("cost", a->Cost()));
  }
  const json& categories = f.Array("categories");
  for (std::size_t i = 0; i < categories.size(); ++i) {
    const TFields fc(categories[i], ItemPath("categories", i), {"id", "text", "questions"});
    TCategory* c = exam.Categories()->Add();
    c->SetID(fc.RequiredInt("id"));
    c->SetText(fc.Text("text"));
    // Checked on the stored text, so an absent "text" fails here as empty.
    NeedText(c->Text(), fc.KeyPath("text"));
    c->SetQuestions(fc.Int("questions", c->Questions()));
  }
  const json& questions = f.Array("questions");
  for (std::size_t i = 0; i < questions.size(); ++i) {
    const TFields fq(questions[i], ItemPath("questions", i),
                     {"id", "text", "grade", "category_id", "question_type", "display_id",
                      "count_current_answers", "value", "all_answers_must_be_correct"});
    TQuestion* q = exam.Questions()->Add();
    q->SetID(fq.RequiredInt("id"));
    q->SetText(fq.Lines("text"));
    // At least one line must hold text: ["", ""] joins to "" and fails.
    NeedText(Join(q->Text()), fq.KeyPath("text"));
    q->SetGrade(fq.Lines("grade"));
    q->SetCategoryID(fq.Int("category_id", q->CategoryID()));
    q->SetQuestionType(static_cast<TQuestionType>(
        fq.Enum("question_type", kQuestionTypes, static_cast<int>(q->QuestionType()))));
    q->SetDisplayID(fq.Text("display_id"));
    q->SetCountCurrentAnswers(fq.Int("count_current_answers", q->CountCurrentAnswers()));
    q->SetValue(fq.Text("value"));
    q->SetAllAnswersMustBeCorrect(
        fq.Bool("all_answers_must_be_correct", q->AllAnswersMustBeCorrect()));
  }
  // Ids are kept as given; new items added later by an editor must not collide.
  auto raiseNextID = [](auto* collection) {
    for (const auto* item : *collection)
      if (item->ID() >= collection->NextID())
        collection->SetNextID(static_cast<int>(std::int64_t{item->ID()} + 1));  // wraps, as the reader's
  };
  // Run once all three collections are filled; tests, help items and the rest carry no ids of
  // their own.
  raiseNextID(exam.Answers());
  raiseNextID(exam.Categories());
  raiseNextID(exam.Questions());

  const json& simple = f.Array("simple_tests");
  for (std::size_t i = 0; i < simple.size(); ++i) {
    const TFields ft(simple[i], ItemPath("simple_tests", i), {"questions", "text"});
    TSimpleTest* t = exam.SimpleTests()->Add();
    // Ids here must be 0 or more; a missing list leaves the test with no questions.
    ReadQuestionIDs(ft, t->Questions());
    t->SetText(ft.Text("text"));
    NeedText(t->Text(), ft.KeyPath("text"));
  }
  const json& adaptive = f.Array("adaptive_tests");
  for (std::size_t i = 0; i < adaptive.size(); ++i) {
    const TFields ft(adaptive[i], ItemPath("adaptive_tests", i), {"questions", "text", "time"});
    TAdaptiveTest* t = exam.AdaptiveTests()->Add();
    const json& nodes = ft.Array("questions");
    for (std::size_t k = 0; k < nodes.size(); ++k) {
      const TFields fn(nodes[k], ft.KeyPath("questions") + "[" + std::to_string(k) + "]",
                       {"question_id", "parent_id", "correct"});
      TAdaptiveTestQuestion* n = t->Questions()->Add();
      n->SetQuestionID(fn.RequiredInt("question_id"));
      n->SetParentID(fn.RequiredInt("parent_id"));
      n->SetCorrect(fn.RequiredBool("correct"));
    }
    // The tree is checked once all its nodes are in and before the text is read, so a bad tree is
    // reported first.
    CheckTree(*t, ft.KeyPath("questions"));
    t->SetText(ft.Text("text"));
    NeedText(t->Text(), ft.KeyPath("text"));
    // An absent time keeps the new test's own value.
    t->SetTime(ft.Int("time", t->Time()));
  }
  const json& help = f.Array("help_items");
  for (std::size_t i = 0; i < help.size(); ++i) {
    const TFields fh(help[i], ItemPath("help_items", i), {"questions", "title", "text"});
    THelpItem* h = exam.HelpItems()->Add();
    // Same id rules as simple tests.
    ReadQuestionIDs(fh, h->Questions());
    h->SetTitle(fh.Text("title"));
    NeedText(h->Title(), fh.KeyPath("title"));
    h->SetText(fh.Lines("text"));
  }
  const json& metas = f.Array("meta_variables");
  for (std::size_t i = 0; i < metas.size(); ++i) {
    const TFields fm(metas[i], ItemPath("meta_variables", i), {"text"});
    TMetaVariable* m = exam.MetaVariables()->Add();
    m->SetText(fm.Text("text"));
    NeedText(m->Text(), fm.KeyPath("text"));
  }
  const json& binaries = f.Array("binaries_data");
  for (std::size_t i = 0; i < binaries.size(); ++i) {
    // Binary items take "name" instead of "text", plus the same bytes keys as the icon.
    const TFields fb(binaries[i], ItemPath("binaries_data", i), {"name", "size", "data", "file"});
    TBinaryData* b = exam.BinariesData()->Add();
    b->SetText(fb.Text("name"));
    NeedText(b->Text(), fb.KeyPath("name"));
    const std::string bytes = ReadEmbedded(
        fb, baseDir, MaxEmbeddedFileSize,
        translate("pxstool", "too large: a schema holds an embedded file of at most %1"));
    // The reader of binary items stops at an empty one, which would lose every item
    // after it.
    if (bytes.empty()) Fail(fb.Path(), translate("pxstool", "holds no bytes; the schema file cannot store an empty item"));
    // Stored in the model's line form, like the icon.
    b->SetData(TExam::EncodeStream(bytes));
  }

  // Absent define keys keep the values Reset left, as with the earlier settings.
  exam.SetDefineCustomTest(f.Bool("define_custom_test", exam.DefineCustomTest()));
  exam.SetDefineTimer(static_cast<TDefineType>(
      f.Enum("define_timer", kDefineTypes, static_cast<int>(exam.DefineTimer()))));
  exam.SetDefinePause(f.Bool("define_pause", exam.DefinePause()));
  exam.SetDefineGrade(static_cast<TDefineType>(
      f.Enum("define_grade", kDefineTypes, static_cast<int>(exam.DefineGrade()))));
  exam.SetDefineRandomize(static_cast<TDefineType>(
      f.Enum("define_randomize", kDefineTypes, static_cast<int>(exam.DefineRandomize()))));
  exam.SetWeb(f.Text("web"));
  exam.SetEmail(f.Text("email"));
  exam.SetMail(f.Lines("mail"));
  exam.SetEULA(f.Lines("eula"));
  // Set only when given. An absent caption keeps Reset's value; a given one must not be empty.
  if (f.Has("interactive_item_caption")) {
    const std::string caption = f.Text("interactive_item_caption");
    NeedText(caption, "interactive_item_caption");
    exam.SetInteractiveItemCaption(caption);
  }
}

}  // namespace pxstool
