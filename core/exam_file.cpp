// Reading and writing schema files.
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <locale>
#include <new>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>
#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

#include "atomicsave.h"
#include "exam.h"
#include "schemalimits.h"
#include "safefile.h"
#include "scope_exit.h"

namespace rizuzu {

namespace {

// Nothing a real schema holds comes near these; they keep damaged or hostile files
// from exhausting memory.
constexpr std::size_t kMaxFileSize = MaxSchemaFileSize;
constexpr std::size_t kMaxElementValue = MaxElementSize;

class ELoadError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The progress handler asked to stop.
class ELoadStopped : public std::runtime_error {
public:
  ELoadStopped() : std::runtime_error("load stopped") {}
};

// The bytes of the document being read by this thread, for the progress of its items:
// parsed in place, an element's name points into them.
thread_local std::uintptr_t LoadStart = 0;
thread_local std::size_t LoadSize = 0;

// The shares of a load's time: reading the file, parsing it, and the items.
constexpr int kReadDone = 10, kParseDone = 40;

// The bytes of a file: like a string, but growing leaves the new room unfilled, as
// read() fills it at once. A large buffer is asked for in huge pages where the system
// grants them: a first load in a process then takes a few hundred page faults instead
// of one per 4 KiB of the file.
class TFileBytes {
public:
  TFileBytes() = default;
  TFileBytes(const TFileBytes&) = delete;
  TFileBytes& operator=(const TFileBytes&) = delete;
  ~TFileBytes() { Release(); }
  std::size_t size() const { return FSize; }
  char* data() { return FData; }
  operator std::string_view() const { return {FData, FSize}; }
  void clear() { FSize = 0; }
  void reserve(std::size_t capacity) {
    if (capacity <= FCapacity) return;
    char* bigger = nullptr;
    bool mapped = false;
    if (capacity >= kMapFrom) {
      void* p = ::mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
      if (p != MAP_FAILED) {
        ::madvise(p, capacity, MADV_HUGEPAGE);
        bigger = static_cast<char*>(p);
        mapped = true;
      }
    }
    if (!bigger) bigger = new char[capacity];
    if (FSize) std::memcpy(bigger, FData, FSize);
    Release();
    FData = bigger;
    FCapacity = capacity;
    FMapped = mapped;
  }
  void resize(std::size_t size) {
    if (size > FCapacity) reserve(std::max(size, FCapacity * 2));
    FSize = size;
  }
  TFileBytes& operator+=(std::string_view more) {
    const std::size_t old = FSize;
    resize(old + more.size());
    std::memcpy(FData + old, more.data(), more.size());
    return *this;
  }

private:
  static constexpr std::size_t kMapFrom = std::size_t(8) << 20;
  void Release() {
    if (FMapped)
      ::munmap(FData, FCapacity);
    else
      delete[] FData;
    FData = nullptr;
  }
  char* FData = nullptr;
  std::size_t FSize = 0, FCapacity = 0;
  bool FMapped = false;
};

// Reads a regular file whole, or up to the end of its header when headerOnly is set.
bool ReadFileBytes(const std::string& fileName, TFileBytes& bytes, bool headerOnly) {
  std::uint64_t size = 0;
  const int fd = OpenRegularFile(fileName, kMaxFileSize, nullptr, &size);
  if (fd < 0) return false;
  constexpr std::size_t kChunk = 64 * 1024;
  bytes.clear();
  // Room for the whole file and the read that finds its end, so the buffer is never
  // moved.
  if (!headerOnly) bytes.reserve(static_cast<std::size_t>(size) + kChunk + 1);
  static const std::string_view kEnd = "</header>";
  for (;;) {
    const std::size_t old = bytes.size();
    const std::size_t want =
        headerOnly ? kChunk
                   : std::max<std::size_t>(kChunk, static_cast<std::size_t>(size) + 1 - std::min<std::size_t>(old, size));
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

// Set when the last load in this thread failed for want of memory rather than for the
// file: the caller can then say so instead of calling the file damaged.
thread_local bool LoadOutOfMemory = false;

// Inside a catch (...): notes whether the exception being handled is std::bad_alloc.
void NoteIfNoMemory() {
  try {
    throw;
  } catch (const std::bad_alloc&) {
    LoadOutOfMemory = true;
  } catch (...) {
  }
}

bool ParseDocument(pugi::xml_document& doc, TFileBytes& bytes) {
  // Line ends inside values need no normalising: every value is base64, whose decoder
  // skips them. A value is kept in its element rather than in a node of its own: half
  // the nodes, and child_value() reads the same.
  const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_embed_pcdata;
  const pugi::xml_parse_result result =
      doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
  if (result.status == pugi::status_out_of_memory) LoadOutOfMemory = true;
  return result;
}

// Element access with the reader rules of the file format.
pugi::xml_node Need(const pugi::xml_node& parent, const char* name) {
  pugi::xml_node node = parent.child(name);
  if (!node) throw ELoadError(std::string("missing element ") + name);
  return node;
}

// Values are read where the parsed document holds them.
std::string_view Value(const pugi::xml_node& node) {
  const char* text = node.child_value();
  const std::size_t len = std::strlen(text);
  if (len > kMaxElementValue) throw ELoadError("element value too large");
  return std::string_view(text, len);
}

// "required": the element exists and holds a value.
std::string_view Required(const pugi::xml_node& parent, const char* name) {
  std::string_view v = Value(Need(parent, name));
  if (v.empty()) throw ELoadError(std::string("empty element ") + name);
  return v;
}

// "may be empty": the element exists; its value may be empty.
std::string_view Optional(const pugi::xml_node& parent, const char* name) {
  return Value(Need(parent, name));
}

std::string Decoded(std::string_view text, const std::string& key) {
  std::string value;
  TExam::DecodeFieldTo(text, key, value);
  return value;
}

// DecodeStrings of a value in place.
TStrings DecodedLines(std::string_view text, const std::string& key) {
  const std::string value = Decoded(text, key);
  TStrings lines;
  std::size_t start = 0;
  for (std::size_t pos; (pos = value.find("\r\n", start)) != std::string::npos; start = pos + 2)
    lines.push_back(value.substr(start, pos - start));
  lines.push_back(value.substr(start));
  return lines;
}

std::string DecodeText(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return Decoded(Required(parent, name), key);
}
int DecodeInt(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return TExam::DecodeInteger(std::string(Required(parent, name)), key);
}
bool DecodeBool(const pugi::xml_node& parent, const char* name, const std::string& key) {
  return TExam::DecodeBoolean(std::string(Required(parent, name)), key);
}
TDefineType DecodeDefine(const pugi::xml_node& parent, const char* name, const std::string& key) {
  const int v = DecodeInt(parent, name, key);
  if (v < 0 || v > 2) throw ELoadError(std::string("value out of range in ") + name);
  return static_cast<TDefineType>(v);
}

}  // namespace

// ---------------------------------------------------------------- reading

void TExam::ReadHeader(const pugi::xml_node& exam) {
  const pugi::xml_node header = Need(exam, "header");
  FGuid = std::string(Required(header, "guid"));
  const std::string key = HeaderKey(FGuid);
  FVersion = DecodeInt(header, "version", key);
  FCreated = DecodeText(header, "created", key);
  FAppVersion = DecodeText(header, "appversion", key);
  auto text = [&](const char* name, std::string& field) {
    std::string_view v = Optional(header, name);
    if (!v.empty()) field = Decoded(v, key);
  };
  auto lines = [&](const char* name, TStrings& field) {
    std::string_view v = Optional(header, name);
    if (!v.empty()) field = DecodedLines(v, key);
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
    FIconData = Decoded(Value(header.child("icondata")), key);
    // An icon above the limit counts as damaged: it is never decoded.
    if (DecodedSize(FIconData) > MaxIconSize) FIconData.clear();
  } catch (const std::bad_alloc&) {
    throw;  // not a damaged icon: the load fails rather than drop it
  } catch (...) {
    FIconData.clear();
  }
}

bool TExam::ReadBinaries(const pugi::xml_node& exam) {
  std::string key;
  try {
    key = HeaderKey(std::string(Required(Need(exam, "header"), "guid")));
  } catch (...) {
    NoteIfNoMemory();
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
      std::string text = Decoded(Required(item, "data"), key);
      // An item above the limit is a faulty one: nothing hands its bytes on.
      if (DecodedSize(text) > MaxEmbeddedFileSize) throw ELoadError("embedded file too large");
      data->SetData(std::move(text));
    }
  } catch (const std::bad_alloc&) {
    // Out of memory is no damage: a model without some of its files would be saved so.
    LoadOutOfMemory = true;
    Reset();
    return false;
  } catch (...) {
  }
  return true;
}

void TExam::ReadBody(const pugi::xml_node& exam, const std::string& password, bool mayRetry) {
  const std::string key = BodyKey(FGuid, password);
  const pugi::xml_node options = Need(exam, "options");
  // The key is used byte by byte from its start, so a short value never meets the
  // password part of it; the check value is long enough to cover the whole key and
  // tells a wrong password before anything of the body is read. Files without it are
  // read as before.
  bool checked = false;
  if (const pugi::xml_node check = options.child("passcheck"); check && *check.child_value()) {
    const std::string value = Decoded(Value(check), key);
    bool ok = !value.empty() && value.size() % FGuid.size() == 0;
    for (std::size_t at = 0; ok && at < value.size(); at += FGuid.size())
      ok = value.compare(at, FGuid.size(), FGuid) == 0;
    if (!ok) throw EChecksumError();
    // Only a check value as long as the key has met every byte of it; a short one (a
    // file whose GUID is short) lets some other passwords through, to fail later.
    checked = value.size() >= key.size();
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
  if (std::string_view v = Optional(options, "shorttitle"); !v.empty()) SetShortTitle(Decoded(v, key));
  if (std::string_view v = Optional(options, "eula"); !v.empty()) SetEULA(DecodedLines(v, key));

  const pugi::xml_node metadata = Need(exam, "metadata");
  // Items read are dropped from the document as the reading goes: the parser's memory
  // is given back page by page and the model's items take its place, so a load never
  // holds a whole document and a whole model at once. Only a second reading of the
  // same document needs them: a retry with another password, which a checked password
  // rules out (the same password fails at the same item again, another one at the check).
  const bool release = checked || !mayRetry;
  // Progress follows the position in the document: items are read in file order.
  int shown = kParseDone, count = 0;
  auto items = [&](const char* name, auto&& read) {
    pugi::xml_node list = Need(metadata, name);
    for (pugi::xml_node item = list.first_child(); item;) {
      const pugi::xml_node next = item.next_sibling();
      if (OnProgress && LoadSize > 0 && ++count % 1024 == 0) {
        const auto name = reinterpret_cast<std::uintptr_t>(item.name());
        const std::size_t at = name >= LoadStart ? name - LoadStart : 0;
        const int percent =
            kParseDone + static_cast<int>((100 - kParseDone) * std::min(at, LoadSize) / LoadSize);
        if (percent != shown) ReportProgress(shown = percent);
      }
      if (item.type() == pugi::node_element) read(item);
      if (release) list.remove_child(item);
      item = next;
    }
  };
  // After an ID of the largest integer the next one wraps round to the smallest (in
  // 64 bits first: the sum itself must not overflow).
  auto raiseNextID = [](auto* collection, int id) {
    if (id >= collection->NextID()) collection->SetNextID(static_cast<int>(std::int64_t{id} + 1));
  };
  auto lines = [&](const pugi::xml_node& item, const char* name, bool required) {
    std::string_view v = required ? Required(item, name) : Optional(item, name);
    return v.empty() ? TStrings() : DecodedLines(v, key);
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
    // Straight into place: the load clears Modified at its end anyway.
    q->TextLines() = lines(item, "text", true);
    q->GradeLines() = lines(item, "grade", false);
    const int type = DecodeInt(item, "type", key);
    if (type < 0 || type > 4) throw ELoadError("unknown question type");
    q->SetQuestionType(static_cast<TQuestionType>(type));
    if (std::string_view v = Optional(item, "displayid"); !v.empty()) q->SetDisplayID(Decoded(v, key));
    q->SetCountCurrentAnswers(DecodeInt(item, "countcurranswers", key));
    if (std::string_view v = Optional(item, "value"); !v.empty()) q->SetValue(Decoded(v, key));
    q->SetAllAnswersMustBeCorrect(DecodeBool(item, "allanswersmustbecorrect", key));
  });
  items("answers", [&](const pugi::xml_node& item) {
    TAnswer* a = FAnswers->Add();
    a->SetID(DecodeInt(item, "id", key));
    raiseNextID(FAnswers.get(), a->ID());
    a->SetQuestionID(DecodeInt(item, "question", key));
    a->TextLines() = lines(item, "text", false);
    a->SetCost(DecodeInt(item, "cost", key));
  });
  items("simpletests", [&](const pugi::xml_node& item) {
    TSimpleTest* t = FSimpleTests->Add();
    t->SetText(DecodeText(item, "title", key));
    if (std::string_view v = Optional(item, "questionsid"); !v.empty())
      t->ParseQuestionIDs(Decoded(v, key));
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
    h->TextLines() = lines(item, "text", false);
    if (std::string_view v = Optional(item, "questionsid"); !v.empty())
      h->ParseQuestionIDs(Decoded(v, key));
  });
  items("metavariables", [&](const pugi::xml_node& item) {
    FMetaVariables->Add()->SetText(DecodeText(item, "text", key));
  });
}

bool TExam::LoadHeader(const std::string& fileName) {
  LoadOutOfMemory = false;
  try {
    TFileBytes bytes;
    pugi::xml_document doc;
    bool parsed = false;
    // Only the start of the file up to the end of the header is read and parsed: the
    // file manager asks this for every schema it shows.
    if (ReadFileBytes(fileName, bytes, true)) {
      if (std::string_view(bytes).ends_with("</header>")) {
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
    NoteIfNoMemory();
    Reset();
    return false;
  }
}

bool TExam::LoadBinaries(const std::string& fileName) {
  LoadOutOfMemory = false;
  TFileBytes bytes;
  pugi::xml_document doc;
  if (!ReadFileBytes(fileName, bytes, false) || !ParseDocument(doc, bytes)) {
    Reset();
    return false;
  }
  return ReadBinaries(doc.child("exam"));
}

namespace {

// The value between <name> and </name> inside an element's text, or nothing when the
// element has no such child.
std::optional<std::string_view> ChildText(std::string_view element, std::string_view name) {
  const std::string open = "<" + std::string(name) + ">", close = "</" + std::string(name) + ">";
  if (element.find("<" + std::string(name) + "/>") != std::string_view::npos) return std::string_view();
  const std::size_t from = element.find(open);
  if (from == std::string_view::npos) return std::nullopt;
  const std::size_t to = element.find(close, from + open.size());
  if (to == std::string_view::npos) return std::nullopt;
  return element.substr(from + open.size(), to - from - open.size());
}

// The header and the list of embedded files, every value longer than keep characters
// cut to its first ones, with "<metadata>" standing for all that lies between them:
// the tags and short values that count the files, without the bulk of their bytes and
// without the questions, which may be millions of tags. The list is the last part of
// the file, so it is looked for from the end: only the header, the list and a few
// pieces are read, through one small buffer, whatever the size of the file.
bool ReadSkeleton(const std::string& fileName, std::string& skeleton, std::size_t keep) {
  std::uint64_t fileSize = 0;
  const int fd = OpenRegularFile(fileName, kMaxFileSize, nullptr, &fileSize);
  if (fd < 0) return false;
  ScopeExit closeFile([fd] { ::close(fd); });
  const auto size = static_cast<std::size_t>(fileSize);
  constexpr std::size_t kPiece = 1 << 20;
  static constexpr std::string_view kHeaderEnd = "</header>", kMetadata = "<metadata>",
                                    kBinaries = "<binarydata";
  std::unique_ptr<char[]> buffer(new char[kPiece + 16]);
  // Reads [at, at + want) or less at the end of the file; the number read, -1 on error.
  auto readAt = [&](std::size_t at, std::size_t want) -> ssize_t {
    std::size_t have = 0;
    while (have < want) {
      const ssize_t got = ::pread(fd, buffer.get() + have, want - have, static_cast<off_t>(at + have));
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      if (got == 0) break;
      have += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(have);
  };
  bool inValue = false, header = true;
  std::size_t run = 0;
  // Appends [p, end) to the skeleton, values cut; while the header is read, stops
  // after its end and returns where.
  auto skeletonize = [&](const char* p, const char* end) -> const char* {
    while (p < end) {
      if (!inValue) {
        const auto* gt = static_cast<const char*>(std::memchr(p, '>', static_cast<std::size_t>(end - p)));
        const char* stop = gt ? gt + 1 : end;
        skeleton.append(p, stop);
        p = stop;
        if (gt) {
          inValue = true;
          run = 0;
          if (header && std::string_view(skeleton).ends_with(kHeaderEnd)) return p;
        }
      } else {
        const auto* lt = static_cast<const char*>(std::memchr(p, '<', static_cast<std::size_t>(end - p)));
        const char* stop = lt ? lt : end;
        const auto n = static_cast<std::size_t>(stop - p);
        if (run < keep) skeleton.append(p, std::min(n, keep - run));
        run += n;
        p = stop;
        if (lt) inValue = false;
      }
    }
    return end;
  };

  // The header, then the start of the body; tags are found in the bytes themselves, as
  // no value holds a '<'.
  std::size_t at = 0, bodyStart = std::string::npos;
  while (at < size && bodyStart == std::string::npos) {
    const ssize_t got = readAt(at, std::min(kPiece, size - at));
    if (got <= 0) return got == 0;
    const char* const begin = buffer.get();
    const char* const end = begin + got;
    const char* p = begin;
    if (header) {
      p = skeletonize(p, end);
      if (header && std::string_view(skeleton).ends_with(kHeaderEnd)) header = false;
      if (header) {
        at += static_cast<std::size_t>(got);
        continue;
      }
    }
    const void* hit = ::memmem(p, static_cast<std::size_t>(end - p), kMetadata.data(), kMetadata.size());
    if (hit) {
      bodyStart = at + static_cast<std::size_t>(static_cast<const char*>(hit) - begin) + kMetadata.size();
      break;
    }
    // The next piece starts early enough to hold a tag this one ends inside of.
    const auto read = static_cast<std::size_t>(got);
    at += read > kMetadata.size() ? read - (kMetadata.size() - 1) : read;
  }
  if (header || bodyStart == std::string::npos) return true;
  skeleton += kMetadata;

  // The list of embedded files: its tag, looked for backwards from the end. The search
  // reads the whole list once; where each tag starts is noted on the way, so that the
  // list is then read again only at its tags and the starts of its values, not through
  // the bulk of the files' bytes. A list of very many tags is read again whole.
  constexpr std::size_t kMaxTags = 1 << 20;
  std::vector<std::size_t> tags;
  bool tagsKept = true;
  std::size_t listStart = std::string::npos;
  for (std::size_t high = size; high > bodyStart && listStart == std::string::npos;) {
    const std::size_t low = high - std::min(kPiece, high - bodyStart);
    const std::size_t want = std::min(size, high + kBinaries.size() - 1) - low;
    const ssize_t got = readAt(low, want);
    if (got < 0) return false;
    const char* const begin = buffer.get();
    std::size_t n = std::min(static_cast<std::size_t>(got), high - low);
    while (n > 0) {
      const auto* lt = static_cast<const char*>(::memrchr(begin, '<', n));
      if (!lt) break;
      const auto offset = static_cast<std::size_t>(lt - begin);
      if (tagsKept) {
        if (tags.size() < kMaxTags)
          tags.push_back(low + offset);
        else
          tagsKept = false, tags = {};
      }
      if (offset + kBinaries.size() <= static_cast<std::size_t>(got) &&
          std::memcmp(lt, kBinaries.data(), kBinaries.size()) == 0) {
        listStart = low + offset;
        break;
      }
      n = offset;
    }
    high = low;
  }
  if (listStart == std::string::npos) return true;

  inValue = false;
  if (tagsKept) {
    // From each tag to the next one: the tag, then its value up to where the skeleton
    // stops keeping it. What is skipped holds no '<' and only lengthens the value.
    std::reverse(tags.begin(), tags.end());
    constexpr std::size_t kFirst = 16 << 10;
    for (std::size_t i = 0; i < tags.size(); ++i) {
      const std::size_t end = i + 1 < tags.size() ? tags[i + 1] : size;
      for (at = tags[i]; at < end;) {
        const ssize_t got = readAt(at, std::min(at == tags[i] ? kFirst : kPiece, end - at));
        if (got < 0) return false;
        if (got == 0) return true;
        skeletonize(buffer.get(), buffer.get() + got);
        at += static_cast<std::size_t>(got);
        if (inValue && run >= keep) break;
      }
    }
    return true;
  }
  // The list to the end of the file.
  for (at = listStart; at < size;) {
    const ssize_t got = readAt(at, std::min(kPiece, size - at));
    if (got < 0) return false;
    if (got == 0) break;
    skeletonize(buffer.get(), buffer.get() + got);
    at += static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

int TExam::CountBinaries(const std::string& fileName) {
  // Names of embedded files are far shorter than this; their bytes are far longer, and
  // only whether they are there counts.
  std::string skeleton;
  if (!ReadSkeleton(fileName, skeleton, 4096)) return -1;
  const std::string_view file(skeleton);
  std::string guid;
  {
    // The header is small: parsed as LoadHeader parses it, for the key of the names.
    const std::size_t end = file.find("</header>");
    if (end == std::string_view::npos) return -1;
    TFileBytes head;
    head += file.substr(0, end + 9);
    head += "</exam>";
    pugi::xml_document doc;
    if (!ParseDocument(doc, head)) return -1;
    try {
      guid = std::string(Required(Need(Need(doc, "exam"), "header"), "guid"));
    } catch (...) {
      return -1;
    }
  }
  const std::string key = HeaderKey(guid);
  // The list is found by its tags; the values of the files are skipped unread, as
  // nothing in base64 looks like a tag.
  const std::size_t metadata = file.find("<metadata>");
  if (metadata == std::string_view::npos) return 0;
  std::size_t at = file.find("<binarydata", metadata);
  if (at == std::string_view::npos) return 0;
  at += 11;
  if (file.substr(at, 2) == "/>") return 0;
  if (file.substr(at, 1) != ">") return 0;
  ++at;
  int count = 0;
  for (;;) {
    at = file.find('<', at);
    if (at == std::string_view::npos || file.substr(at, 2) == "</") return count;
    if (file.substr(at, 4) == "<!--") {
      at = file.find("-->", at);
      if (at == std::string_view::npos) return count;
      continue;
    }
    const std::size_t nameEnd = file.find_first_of(" \t\r\n/>", at + 1);
    if (nameEnd == std::string_view::npos) return count;
    const std::string close = "</" + std::string(file.substr(at + 1, nameEnd - at - 1)) + ">";
    if (file.substr(nameEnd, 2) == "/>") {
      ++count;  // an item without text: the list ends with it
      return count;
    }
    const std::size_t end = file.find(close, nameEnd);
    if (end == std::string_view::npos) return count;
    const std::string_view element = file.substr(nameEnd, end - nameEnd);
    ++count;
    const std::optional<std::string_view> text = ChildText(element, "text");
    const std::optional<std::string_view> data = ChildText(element, "data");
    if (!text || text->empty() || !data || data->empty()) return count;
    try {
      std::string name;
      DecodeFieldTo(*text, key, name);
    } catch (...) {
      return count;
    }
    at = end + close.size();
  }
}

bool TExam::LoadParsed(const pugi::xml_node& exam, const std::string& fileName,
                       const std::string& password, bool askPassword) {
  Reset();
  try {
    ReadHeader(exam);
  } catch (...) {
    NoteIfNoMemory();
    Reset();
    return false;
  }
  if (!ReadBinaries(exam)) return false;
  try {
    ReadBody(exam, password, askPassword);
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
    NoteIfNoMemory();
    Reset();
    FFileName = fileName;
    return false;
  }
  FFileName = fileName;
  FModified = false;
  return true;
}

void TExam::ReportProgress(int percent) const {
  if (OnProgress && !OnProgress(percent)) throw ELoadStopped();
}

bool TExam::LoadFromFile(const std::string& fileName, const std::string& password,
                         bool askPassword) {
  LoadOutOfMemory = false;
  Reset();
  TFileBytes bytes;
  pugi::xml_document doc;
  try {
    ReportProgress(0);
    if (!ReadFileBytes(fileName, bytes, false)) return false;
    ReportProgress(kReadDone);
    if (!ParseDocument(doc, bytes)) return false;
    ReportProgress(kParseDone);
  } catch (const ELoadStopped&) {
    return false;
  }
  pugi::xml_node exam = doc.child("exam");
  if (!exam) return false;
  LoadStart = reinterpret_cast<std::uintptr_t>(bytes.data());
  LoadSize = bytes.size();
  ScopeExit forget([] { LoadStart = 0, LoadSize = 0; });
  const bool loaded = LoadParsed(exam, fileName, password, askPassword);
  if (loaded && OnProgress) OnProgress(100);
  return loaded;
}

bool TExam::LoadFromString(std::string bytes, const std::string& fileName,
                           const std::string& password, bool askPassword) {
  LoadOutOfMemory = false;
  Reset();
  if (bytes.size() > kMaxFileSize) return false;
  pugi::xml_document doc;
  const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_embed_pcdata;
  const pugi::xml_parse_result parsed =
      doc.load_buffer_inplace(bytes.data(), bytes.size(), options, pugi::encoding_utf8);
  if (parsed.status == pugi::status_out_of_memory) LoadOutOfMemory = true;
  if (!parsed) return false;
  pugi::xml_node exam = doc.child("exam");
  if (!exam) return false;
  return LoadParsed(exam, fileName, password, askPassword);
}

bool TExam::TrialLoad(const std::string& fileName) {
  auto trial = std::make_unique<TExam>(this);
  trial->OnNeedPassword = OnNeedPassword;
  return trial->LoadFromFile(fileName, std::string(), true);
}

bool TExam::LastLoadOutOfMemory() { return LoadOutOfMemory; }

}  // namespace rizuzu
