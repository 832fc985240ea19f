// Reading and writing schema files.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <locale>
#include <pugixml.hpp>
#include <sstream>

#include "exam.h"

namespace rizuzu {

namespace {

// Nothing a real schema holds comes near these; they keep damaged or hostile files
// from exhausting memory.
constexpr std::size_t kMaxFileSize = std::size_t(1) << 31;     // 2 GiB
constexpr std::size_t kMaxElementValue = std::size_t(1) << 29;  // 512 MiB

class ELoadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Reads a regular file whole, or up to the end of its header when headerOnly is set.
bool ReadFileBytes(const std::string& fileName, std::string& bytes, bool headerOnly) {
  const int fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
      static_cast<std::size_t>(st.st_size) > kMaxFileSize) {
    ::close(fd);
    return false;
  }
  constexpr std::size_t kChunk = 64 * 1024;
  bytes.clear();
  if (!headerOnly) bytes.reserve(static_cast<std::size_t>(st.st_size));
  static const std::string_view kEnd = "</header>";
  for (;;) {
    const std::size_t old = bytes.size();
    const std::size_t want = headerOnly ? kChunk : std::max<std::size_t>(kChunk, static_cast<std::size_t>(st.st_size) + 1 - old);
    bytes.resize(old + want);
    ssize_t got = ::read(fd, bytes.data() + old, want);
    if (got < 0 && errno == EINTR) {
      bytes.resize(old);
      continue;
    }
    if (got < 0) {
      ::close(fd);
      return false;
    }
    bytes.resize(old + static_cast<std::size_t>(got));
    if (got == 0 || bytes.size() > kMaxFileSize) break;
    if (headerOnly) {
      const std::size_t from = old >= kEnd.size() ? old - kEnd.size() : 0;
      const std::size_t at = std::string_view(bytes).find(kEnd, from);
      if (at != std::string_view::npos) {
        bytes.resize(at + kEnd.size());
        break;
      }
    }
  }
  ::close(fd);
  return bytes.size() <= kMaxFileSize;
}

bool ParseDocument(pugi::xml_document& doc, std::string& bytes) {
  // Line ends inside values need no normalising: every value is base64, whose decoder
  // skips them.
  const unsigned options = pugi::parse_default & ~pugi::parse_eol;
  return doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
}

// Element access with the reader rules of the file format.
pugi::xml_node Need(const pugi::xml_node& parent, const char* name) {
  pugi::xml_node node = parent.child(name);
  if (!node) throw ELoadError(std::string("missing element ") + name);
  return node;
}

std::string Value(const pugi::xml_node& node) {
  const char* text = node.child_value();
  const std::size_t len = std::strlen(text);
  if (len > kMaxElementValue) throw ELoadError("element value too large");
  return std::string(text, len);
}

// "required": the element exists and holds a value.
std::string Required(const pugi::xml_node& parent, const char* name) {
  std::string v = Value(Need(parent, name));
  if (v.empty()) throw ELoadError(std::string("empty element ") + name);
  return v;
}

// "may be empty": the element exists; its value may be empty.
std::string Optional(const pugi::xml_node& parent, const char* name) {
  return Value(Need(parent, name));
}

std::string DecodeText(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return TExam::DecodeField(Required(parent, name), key);
}
int DecodeInt(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return TExam::DecodeInteger(Required(parent, name), key);
}
bool DecodeBool(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return TExam::DecodeBoolean(Required(parent, name), key);
}
TDefineType DecodeDefine(const pugi::xml_node& parent, const char* name, const std::string& key) {
  const int v = DecodeInt(parent, name, key);
  if (v < 0 || v > 2) throw ELoadError(std::string("value out of range in ") + name);
  return static_cast<TDefineType>(v);
}

// Short date and long time of the user's locale, joined by one blank.
std::string NowText() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::ostringstream out;
  try {
    out.imbue(std::locale(""));
  } catch (...) {
    // An unknown locale in the environment: the classic one still gives a date.
  }
  out << std::put_time(&tm, "%x %X");
  return out.str();
}

}  // namespace

// ---------------------------------------------------------------- reading

void TExam::ReadHeader(const pugi::xml_node& exam) {
  const pugi::xml_node header = Need(exam, "header");
  FGuid = Required(header, "guid");
  const std::string key = HeaderKey(FGuid);
  FVersion = DecodeInt(header, "version", key);
  FCreated = DecodeText(header, "created", key);
  FAppVersion = DecodeText(header, "appversion", key);
  auto text = [&](const char* name, std::string& field) {
    std::string v = Optional(header, name);
    if (!v.empty()) field = DecodeField(v, key);
  };
  auto lines = [&](const char* name, TStrings& field) {
    std::string v = Optional(header, name);
    if (!v.empty()) field = DecodeStrings(v, key);
  };
  text("title", FTitle);
  text("manufacturer", FManufacturer);
  text("copyright", FCopyright);
  lines("description", FDescription);
  lines("mail", FMail);
  text("www", FWeb);
  text("email", FEmail);
  text("imagefile", FImageFile);
  try {
    FIconData = DecodeField(Value(header.child("icondata")), key);
  } catch (...) {
    FIconData.clear();
  }
}

bool TExam::ReadBinaries(const pugi::xml_node& exam) {
  std::string key;
  try {
    key = HeaderKey(Required(Need(exam, "header"), "guid"));
  } catch (...) {
    Reset();
    return false;
  }
  // A faulty item ends the list quietly; what was read so far stays.
  try {
    const pugi::xml_node list = Need(Need(exam, "metadata"), "binarydata");
    for (pugi::xml_node item = list.first_child(); item; item = item.next_sibling()) {
      if (item.type() != pugi::node_element) continue;
      TBinaryData* data = FBinariesData->Add();
      data->SetText(DecodeText(item, "text", key));
      data->SetData(DecodeField(Required(item, "data"), key));
    }
  } catch (...) {
  }
  return true;
}

void TExam::ReadBody(const pugi::xml_node& exam, const std::string& password) {
  const std::string key = BodyKey(FGuid, password);
  const pugi::xml_node options = Need(exam, "options");
  // The key is used byte by byte from its start, so a short value never meets the
  // password part of it; the check value is long enough to cover the whole key and
  // tells a wrong password before anything of the body is read. Files without it are
  // read as before.
  if (const pugi::xml_node check = options.child("passcheck"); check && *check.child_value()) {
    const std::string value = DecodeField(Value(check), key);
    bool ok = !value.empty() && value.size() % FGuid.size() == 0;
    for (std::size_t at = 0; ok && at < value.size(); at += FGuid.size())
      ok = value.compare(at, FGuid.size(), FGuid) == 0;
    if (!ok) throw EChecksumError();
  }
  // totalscore first: a wrong password shows here, before anything of the body is kept.
  SetTotalScore(DecodeInt(options, "totalscore", key));
  SetPassingScore(DecodeInt(options, "passscore", key));
  SetTime(DecodeInt(options, "time", key));
  SetShowScoreResult(DecodeBool(options, "showscoreresult", key));
  SetShowCategoriesResult(DecodeBool(options, "showscategoriesresult", key));
  SetDefineCustomTest(DecodeBool(options, "definecustomtest", key));
  SetDefineTimer(DecodeDefine(options, "definetimer", key));
  SetDefinePause(DecodeBool(options, "definepause", key));
  SetDefineGrade(DecodeDefine(options, "definegrade", key));
  SetDefineRandomize(DecodeDefine(options, "definerandomize", key));
  SetInteractiveItemCaption(DecodeText(options, "interactiveitemcaption", key));
  if (std::string v = Optional(options, "shorttitle"); !v.empty()) SetShortTitle(DecodeField(v, key));
  if (std::string v = Optional(options, "eula"); !v.empty()) SetEULA(DecodeStrings(v, key));

  const pugi::xml_node metadata = Need(exam, "metadata");
  auto items = [&](const char* name, auto&& read) {
    for (pugi::xml_node item = Need(metadata, name).first_child(); item; item = item.next_sibling())
      if (item.type() == pugi::node_element) read(item);
  };
  // After an ID of the largest integer the next one wraps round to the smallest (in
  // 64 bits first: the sum itself must not overflow).
  auto raiseNextID = [](auto* collection, int id) {
    if (id >= collection->NextID()) collection->SetNextID(static_cast<int>(std::int64_t{id} + 1));
  };
  auto lines = [&](const pugi::xml_node& item, const char* name, bool required) {
    std::string v = required ? Required(item, name) : Optional(item, name);
    return v.empty() ? TStrings() : DecodeStrings(v, key);
  };

  items("categories", [&](const pugi::xml_node& item) {
    TCategory* c = FCategories->Add();
    c->SetID(DecodeInt(item, "id", key));
    raiseNextID(FCategories.get(), c->ID());
    c->SetText(DecodeText(item, "title", key));
    c->SetQuestions(DecodeInt(item, "questions", key));
  });
  items("questions", [&](const pugi::xml_node& item) {
    TQuestion* q = FQuestions->Add();
    q->SetID(DecodeInt(item, "id", key));
    raiseNextID(FQuestions.get(), q->ID());
    q->SetCategoryID(DecodeInt(item, "category", key));
    q->SetText(lines(item, "text", true));
    q->SetGrade(lines(item, "grade", false));
    const int type = DecodeInt(item, "type", key);
    if (type < 0 || type > 4) throw ELoadError("unknown question type");
    q->SetQuestionType(static_cast<TQuestionType>(type));
    if (std::string v = Optional(item, "displayid"); !v.empty()) q->SetDisplayID(DecodeField(v, key));
    q->SetCountCurrentAnswers(DecodeInt(item, "countcurranswers", key));
    if (std::string v = Optional(item, "value"); !v.empty()) q->SetValue(DecodeField(v, key));
    q->SetAllAnswersMustBeCorrect(DecodeBool(item, "allanswersmustbecorrect", key));
  });
  items("answers", [&](const pugi::xml_node& item) {
    TAnswer* a = FAnswers->Add();
    a->SetID(DecodeInt(item, "id", key));
    raiseNextID(FAnswers.get(), a->ID());
    a->SetQuestionID(DecodeInt(item, "question", key));
    a->SetText(lines(item, "text", false));
    a->SetCost(DecodeInt(item, "cost", key));
  });
  items("simpletests", [&](const pugi::xml_node& item) {
    TSimpleTest* t = FSimpleTests->Add();
    t->SetText(DecodeText(item, "title", key));
    if (std::string v = Optional(item, "questionsid"); !v.empty())
      t->ParseQuestionIDs(DecodeField(v, key));
  });
  items("adaptivetests", [&](const pugi::xml_node& item) {
    TAdaptiveTest* t = FAdaptiveTests->Add();
    t->SetText(DecodeText(item, "title", key));
    t->SetTime(DecodeInt(item, "time", key));
    t->ParseTree(DecodeText(item, "questionsid", key));
  });
  items("helpitems", [&](const pugi::xml_node& item) {
    THelpItem* h = FHelpItems->Add();
    h->SetTitle(DecodeText(item, "title", key));
    h->SetText(lines(item, "text", false));
    if (std::string v = Optional(item, "questionsid"); !v.empty())
      h->ParseQuestionIDs(DecodeField(v, key));
  });
  items("metavariables", [&](const pugi::xml_node& item) {
    FMetaVariables->Add()->SetText(DecodeText(item, "text", key));
  });
}

bool TExam::LoadHeader(const std::string& fileName) {
  try {
    std::string bytes;
    pugi::xml_document doc;
    bool parsed = false;
    // Only the start of the file up to the end of the header is read and parsed: the
    // file manager asks this for every schema it shows.
    if (ReadFileBytes(fileName, bytes, true)) {
      if (bytes.size() >= 9 && bytes.compare(bytes.size() - 9, 9, "</header>") == 0) {
        bytes += "</exam>";
        parsed = ParseDocument(doc, bytes) && doc.child("exam").child("header");
      }
    }
    if (!parsed) {
      if (!ReadFileBytes(fileName, bytes, false) || !ParseDocument(doc, bytes))
        throw ELoadError("not a schema file");
    }
    ReadHeader(Need(doc, "exam"));
    return true;
  } catch (...) {
    Reset();
    return false;
  }
}

bool TExam::LoadBinaries(const std::string& fileName) {
  std::string bytes;
  pugi::xml_document doc;
  if (!ReadFileBytes(fileName, bytes, false) || !ParseDocument(doc, bytes)) {
    Reset();
    return false;
  }
  return ReadBinaries(doc.child("exam"));
}

bool TExam::LoadParsed(const pugi::xml_node& exam, const std::string& fileName,
                       const std::string& password, bool askPassword) {
  Reset();
  try {
    ReadHeader(exam);
  } catch (...) {
    Reset();
    return false;
  }
  if (!ReadBinaries(exam)) return false;
  try {
    ReadBody(exam, password);
  } catch (const EChecksumError&) {
    if (askPassword) {
      std::string pass;
      bool cancel = true;
      if (OnNeedPassword) OnNeedPassword(this, fileName, pass, cancel);
      if (!cancel) return LoadParsed(exam, fileName, pass, false);
      // The model keeps the header and the binary data, and nothing of the body even
      // when the failing value was not the first one.
      Reset();
      ReadHeader(exam);
      ReadBinaries(exam);
      FModified = false;
      return false;
    }
    Reset();
    FFileName = fileName;
    return false;
  } catch (...) {
    Reset();
    FFileName = fileName;
    return false;
  }
  FFileName = fileName;
  FModified = false;
  return true;
}

bool TExam::LoadFromFile(const std::string& fileName, const std::string& password,
                         bool askPassword) {
  Reset();
  std::string bytes;
  pugi::xml_document doc;
  if (!ReadFileBytes(fileName, bytes, false) || !ParseDocument(doc, bytes)) return false;
  pugi::xml_node exam = doc.child("exam");
  if (!exam) return false;
  return LoadParsed(exam, fileName, password, askPassword);
}

bool TExam::TrialLoad(const std::string& fileName) {
  auto trial = std::make_unique<TExam>(this);
  trial->OnNeedPassword = OnNeedPassword;
  return trial->LoadFromFile(fileName, std::string(), true);
}

// ---------------------------------------------------------------- writing

namespace {

class FileWriter : public pugi::xml_writer {
public:
  explicit FileWriter(int fd) : FFd(fd) {}
  void write(const void* data, size_t size) override {
    const char* p = static_cast<const char*>(data);
    while (size > 0 && FOk) {
      ssize_t n = ::write(FFd, p, size);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        FOk = false;
        FErrno = n < 0 ? errno : EIO;
        break;
      }
      p += n;
      size -= static_cast<size_t>(n);
    }
  }
  bool Ok() const { return FOk; }
  int Errno() const { return FErrno; }

private:
  int FFd;
  bool FOk = true;
  int FErrno = 0;
};

void Add(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node node = parent.append_child(name);
  if (!value.empty()) node.append_child(pugi::node_pcdata).set_value(value.c_str());
}

[[noreturn]] void ThrowSaveError(const std::string& fileName, int err) {
  throw std::runtime_error("Cannot create file \"" + fileName + "\". " + std::strerror(err));
}

}  // namespace

void TExam::SaveToFile(const std::string& fileName, const std::string& password) {
  if (FGuid.empty()) {
    FGuid = NewGuid();
    FCreated = NowText();
  }
  ++FVersion;
  const std::string hkey = HeaderKey(FGuid);

  pugi::xml_document doc;
  doc.load_string("<?xml version=\"1.0\"?>\r\n<exam>\r\n</exam>", pugi::parse_declaration);
  pugi::xml_node exam = doc.child("exam");

  pugi::xml_node header = exam.append_child("header");
  Add(header, "guid", FGuid);
  Add(header, "appversion", EncodeField(FProgramVersion, hkey));
  Add(header, "created", EncodeField(FCreated, hkey));
  Add(header, "version", EncodeInteger(FVersion, hkey));
  Add(header, "title", EncodeField(FTitle, hkey));
  Add(header, "manufacturer", EncodeField(FManufacturer, hkey));
  Add(header, "copyright", EncodeField(FCopyright, hkey));
  Add(header, "description", EncodeStrings(FDescription, hkey));
  Add(header, "mail", EncodeStrings(FMail, hkey));
  Add(header, "www", EncodeField(FWeb, hkey));
  Add(header, "email", EncodeField(FEmail, hkey));
  Add(header, "imagefile", EncodeField(FImageFile, hkey));
  Add(header, "icondata", EncodeField(FIconData, hkey));

  const std::string key = BodyKey(FGuid, password);
  pugi::xml_node options = exam.append_child("options");
  Add(options, "shorttitle", EncodeField(FShortTitle, key));
  Add(options, "totalscore", EncodeInteger(FTotalScore, key));
  Add(options, "passscore", EncodeInteger(FPassingScore, key));
  Add(options, "time", EncodeInteger(FTime, key));
  Add(options, "showscoreresult", EncodeBoolean(FShowScoreResult, key));
  Add(options, "showscategoriesresult", EncodeBoolean(FShowCategoriesResult, key));
  Add(options, "definecustomtest", EncodeBoolean(FDefineCustomTest, key));
  Add(options, "definetimer", EncodeInteger(static_cast<int>(FDefineTimer), key));
  Add(options, "definepause", EncodeBoolean(FDefinePause, key));
  Add(options, "definegrade", EncodeInteger(static_cast<int>(FDefineGrade), key));
  Add(options, "definerandomize", EncodeInteger(static_cast<int>(FDefineRandomize), key));
  Add(options, "interactiveitemcaption", EncodeField(FInteractiveItemCaption, key));
  Add(options, "eula", EncodeStrings(FEULA, key));
  std::string check;
  for (std::size_t copies = 2 + password.size() / 25; copies > 0; --copies) check += FGuid;
  Add(options, "passcheck", EncodeField(check, key));

  pugi::xml_node metadata = exam.append_child("metadata");
  pugi::xml_node list = metadata.append_child("categories");
  for (const TCategory* c : *FCategories) {
    pugi::xml_node item = list.append_child("category");
    Add(item, "id", EncodeInteger(c->ID(), key));
    Add(item, "title", EncodeField(c->Text(), key));
    Add(item, "questions", EncodeInteger(c->Questions(), key));
  }
  list = metadata.append_child("questions");
  for (const TQuestion* q : *FQuestions) {
    pugi::xml_node item = list.append_child("question");
    Add(item, "id", EncodeInteger(q->ID(), key));
    Add(item, "category", EncodeInteger(q->CategoryID(), key));
    Add(item, "text", EncodeStrings(q->Text(), key));
    Add(item, "grade", EncodeStrings(q->Grade(), key));
    Add(item, "type", EncodeInteger(static_cast<int>(q->QuestionType()), key));
    Add(item, "displayid", EncodeField(q->DisplayID(), key));
    Add(item, "countcurranswers", EncodeInteger(q->CountCurrentAnswers(), key));
    Add(item, "value", EncodeField(q->Value(), key));
    Add(item, "allanswersmustbecorrect", EncodeBoolean(q->AllAnswersMustBeCorrect(), key));
  }
  list = metadata.append_child("answers");
  for (const TAnswer* a : *FAnswers) {
    pugi::xml_node item = list.append_child("answer");
    Add(item, "id", EncodeInteger(a->ID(), key));
    Add(item, "question", EncodeInteger(a->QuestionID(), key));
    Add(item, "text", EncodeStrings(a->Text(), key));
    Add(item, "cost", EncodeInteger(a->Cost(), key));
  }
  list = metadata.append_child("simpletests");
  for (const TSimpleTest* t : *FSimpleTests) {
    pugi::xml_node item = list.append_child("test");
    Add(item, "title", EncodeField(t->Text(), key));
    Add(item, "questionsid", EncodeField(t->QuestionIDsText(), key));
  }
  list = metadata.append_child("adaptivetests");
  for (const TAdaptiveTest* t : *FAdaptiveTests) {
    pugi::xml_node item = list.append_child("test");
    Add(item, "title", EncodeField(t->Text(), key));
    Add(item, "time", EncodeInteger(t->Time(), key));
    Add(item, "questionsid", EncodeField(t->TreeText(), key));
  }
  list = metadata.append_child("helpitems");
  for (const THelpItem* h : *FHelpItems) {
    pugi::xml_node item = list.append_child("helpitem");
    Add(item, "title", EncodeField(h->Title(), key));
    Add(item, "text", EncodeStrings(h->Text(), key));
    Add(item, "questionsid", EncodeField(h->QuestionIDsText(), key));
  }
  list = metadata.append_child("metavariables");
  for (const TMetaVariable* m : *FMetaVariables) {
    pugi::xml_node item = list.append_child("metavariable");
    Add(item, "text", EncodeField(m->Text(), key));
  }
  list = metadata.append_child("binarydata");
  for (const TBinaryData* b : *FBinariesData) {
    pugi::xml_node item = list.append_child("binary");
    Add(item, "text", EncodeField(b->Text(), hkey));
    Add(item, "data", EncodeField(b->Data(), hkey));
  }

  // The document goes to a new file beside the target, which replaces the target only
  // once it is complete on disk: a failed save never costs the user the old file.
  std::string temp = fileName + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) ThrowSaveError(fileName, errno);
  struct stat st {};
  mode_t mode;
  if (::stat(fileName.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  FileWriter writer(fd);
  doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
           pugi::encoding_utf8);
  int err = writer.Ok() ? 0 : writer.Errno();
  if (!err && ::fchmod(fd, mode) != 0) err = errno;
  if (!err && ::fsync(fd) != 0) err = errno;
  if (::close(fd) != 0 && !err) err = errno;
  if (!err && ::rename(temp.c_str(), fileName.c_str()) != 0) err = errno;
  if (err) {
    ::unlink(temp.c_str());
    ThrowSaveError(fileName, err);
  }
  FFileName = fileName;
  FModified = false;
}

}  // namespace rizuzu
