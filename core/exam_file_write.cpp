// Writing schema files.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <functional>
#include <ctime>
#include <iomanip>
#include <locale>
#include <new>
#include <sstream>
#include <string>

#include "atomicsave.h"
#include "exam.h"
#include "schemalimits.h"
#include "translate.h"
#include "xmlmemory.h"
#include "xmlstream.h"

namespace rizuzu {

namespace {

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

class FileWriter {
public:
  // progress gets the bytes written so far, every few megabytes.
  FileWriter(int fd, std::size_t limit, std::function<void(std::size_t)> progress = nullptr)
      : FFd(fd), FLimit(limit), FProgress(std::move(progress)) {
    FBuffer.reserve(kBuffer);
  }
  void write(const void* data, size_t size) {
    // A file above the readers' limit is never finished: they would refuse it.
    FWritten += size;
    if (FWritten > FLimit) FOk = false;
    if (!FOk) return;
    // The stream hands over some kilobytes at a time: collected into large writes, the
    // system calls cost little next to the encoding.
    if (FBuffer.size() + size > kBuffer) Flush();
    if (size >= kBuffer) {
      Put(static_cast<const char*>(data), size);
      return;
    }
    FBuffer.append(static_cast<const char*>(data), size);
  }
  // Writes what is still buffered; the result is in Ok().
  void Flush() {
    if (!FBuffer.empty() && FOk) Put(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
  }
  bool Ok() const { return FOk; }
  int Errno() const { return FErrno; }
  bool TooLarge() const { return FWritten > FLimit; }

private:
  static constexpr std::size_t kBuffer = 1 << 20;
  void Put(const char* p, std::size_t size) {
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
    if (FProgress && FOk && FWritten - FReported >= (4u << 20)) {
      FReported = FWritten;
      FProgress(FWritten);
    }
  }
  int FFd;
  std::size_t FLimit, FWritten = 0, FReported = 0;
  bool FOk = true;
  int FErrno = 0;
  std::string FBuffer;
  std::function<void(std::size_t)> FProgress;
};

[[noreturn]] void ThrowSaveError(const std::string& fileName, int err) {
  throw std::runtime_error(Format(SaveFailureText(), {fileName, std::strerror(err)}));
}

// what is a sentence with %1 for the limit and %2 for the item's name.
[[noreturn]] void ThrowTooLarge(const std::string& fileName, const std::string& what,
                                std::uint64_t limit, const std::string& name = {}) {
  throw std::runtime_error(
      Format(SaveFailureText(), {fileName, Format(what, {SizeText(limit), name})}));
}

std::string SchemaTooLarge() {
  return translate("SchemaFile", "The schema is larger than the %1 a schema can hold.");
}

std::string ValueTooLarge() {
  return translate("SchemaFile", "The value of <%2> is larger than the %1 a schema can hold.");
}

// The length of EncodeField's text for a value of size bytes: base64 of the base64 text
// with its five-character checksum tag.
std::size_t EncodedSize(std::size_t size) {
  if (size == 0) return 0;
  const std::size_t inner = (size + 2) / 3 * 4 + 5;
  return (inner + 2) / 3 * 4;
}

std::size_t EncodedSize(const TStrings& lines) {
  std::size_t size = lines.empty() ? 0 : 2 * (lines.size() - 1);
  for (const std::string& line : lines) size += line.size();
  return EncodedSize(size);
}

}  // namespace

void TExam::SaveToFile(const std::string& fileName, const std::string& password) {
  // Memory that runs out anywhere on the way fails the save before the old file is
  // touched (xmlmemory.h).
  TXmlMemoryCheck memory;
  try {
    // A tree the file cannot keep whole stops the save before anything is changed.
    TStrings trees;
    for (const TAdaptiveTest* t : *FAdaptiveTests) trees.push_back(t->TreeText());
    CheckSizes(fileName);
    if (FGuid.empty()) {
      FGuid = NewGuid();
      FCreated = NowText();
    }
    ++FVersion;
    if (OnProgress) OnProgress(0);
    const std::size_t estimate = std::max<std::size_t>(SizeEstimate(trees), 1);
    // The elements are encoded and written one at a time: the file is never held in
    // memory whole. A value or a file the readers would refuse fails the write, and a
    // failed write leaves the old file as it was.
    SaveFileAtomically(fileName, [&](int fd) {
      FileWriter writer(fd, MaxSchemaFileSize, [&](std::size_t written) {
        if (OnProgress) OnProgress(static_cast<int>(99 * std::min(written, estimate) / estimate));
      });
      TXmlStream stream(
          [&](const char* p, std::size_t size) {
            writer.write(p, size);
            if (writer.TooLarge()) ThrowTooLarge(fileName, SchemaTooLarge(), MaxSchemaFileSize);
            if (!writer.Ok()) ThrowSaveError(fileName, writer.Errno());
          },
          MaxElementSize,
          [&](const char* name) { ThrowTooLarge(fileName, ValueTooLarge(), MaxElementSize, name); });
      stream.Declaration();
      WriteDocument(stream, password, FGuid, FCreated, trees);
      stream.Flush();
      writer.Flush();
      if (!writer.Ok()) ThrowSaveError(fileName, writer.Errno());
      memory.Check();
    });
    if (OnProgress) OnProgress(100);
  } catch (const std::bad_alloc&) {
    ThrowSaveError(fileName, ENOMEM);
  }
  FFileName = fileName;
  FModified = false;
}

std::string TExam::SaveToString(const std::string& password) const {
  const std::string name = "(copy)";
  TXmlMemoryCheck memory;
  try {
    TStrings trees;
    for (const TAdaptiveTest* t : *FAdaptiveTests) trees.push_back(t->TreeText());
    CheckSizes(name);
    std::string bytes;
    bytes.reserve(SizeEstimate(trees));
    TXmlStream stream(
        [&](const char* p, std::size_t size) {
          if (bytes.size() + size > MaxSchemaFileSize)
            ThrowTooLarge(name, SchemaTooLarge(), MaxSchemaFileSize);
          bytes.append(p, size);
        },
        MaxElementSize,
        [&](const char* element) { ThrowTooLarge(name, ValueTooLarge(), MaxElementSize, element); });
    // The keys need a GUID and the reader a date; a copy puts the model's own (none) back.
    stream.Declaration();
    WriteDocument(stream, password, FGuid.empty() ? NewGuid() : FGuid,
                  FCreated.empty() ? NowText() : FCreated, trees);
    stream.Flush();
    memory.Check();
    return bytes;
  } catch (const std::bad_alloc&) {
    ThrowSaveError(name, ENOMEM);
  }
}

void TExam::WriteTo(TSchemaSink& sink, const std::string& password) const {
  TStrings trees;
  for (const TAdaptiveTest* t : *FAdaptiveTests) trees.push_back(t->TreeText());
  WriteDocument(sink, password, FGuid.empty() ? NewGuid() : FGuid,
                FCreated.empty() ? NowText() : FCreated, trees);
}

std::size_t TExam::SizeEstimate(const TStrings& trees) const {
  // Tags, indents and line ends of one value, and an encoded integer, on average.
  constexpr std::size_t kValue = 40, kInteger = 20;
  std::size_t size = 4096 + EncodedSize(FIconData.size()) + EncodedSize(FEULA) +
                     EncodedSize(FDescription);
  for (const TCategory* c : *FCategories) size += 3 * kValue + EncodedSize(c->Text().size());
  for (const TQuestion* q : *FQuestions)
    size += 9 * kValue + 6 * kInteger + EncodedSize(q->Text()) + EncodedSize(q->Grade()) +
            EncodedSize(q->DisplayID().size()) + EncodedSize(q->Value().size());
  for (const TAnswer* a : *FAnswers) size += 4 * kValue + 3 * kInteger + EncodedSize(a->Text());
  for (const TSimpleTest* t : *FSimpleTests)
    size += 2 * kValue + EncodedSize(t->Text().size()) + EncodedSize(t->QuestionIDsText().size());
  for (const std::string& tree : trees) size += 3 * kValue + EncodedSize(tree.size());
  for (const THelpItem* h : *FHelpItems)
    size += 3 * kValue + EncodedSize(h->Title().size()) + EncodedSize(h->Text()) +
            EncodedSize(h->QuestionIDsText().size());
  for (const TMetaVariable* m : *FMetaVariables) size += kValue + EncodedSize(m->Text().size());
  for (const TBinaryData* b : *FBinariesData)
    size += 2 * kValue + EncodedSize(b->Text().size()) + EncodedSize(b->Data().size());
  return size;
}

// Nothing is written that the readers would refuse or cut.
void TExam::CheckSizes(const std::string& fileName) const {
  if (DecodedSize(FIconData) > MaxIconSize)
    ThrowTooLarge(fileName,
                  translate("SchemaFile", "The icon is larger than the %1 a schema can hold."),
                  MaxIconSize);
  for (const TBinaryData* b : *FBinariesData)
    if (DecodedSize(b->Data()) > MaxEmbeddedFileSize)
      ThrowTooLarge(fileName,
                    translate("SchemaFile",
                              "The embedded file \"%2\" is larger than the %1 a schema can hold."),
                    MaxEmbeddedFileSize, b->Text());
  CheckRequired(fileName);
}

// The reader refuses a file in which one of these texts is empty (or, for embedded
// files, ends the list there): such a file would not open again, so it is not written.
void TExam::CheckRequired(const std::string& fileName) const {
  // what is a sentence with %1 for the item's number, %2 for its ID or name.
  auto refuse = [&](const std::string& what, int index = -1, const std::string& name = {}) {
    throw std::runtime_error(Format(
        SaveFailureText(), {fileName, Format(what, {std::to_string(index + 1), name})}));
  };
  auto id = [](int value) { return std::to_string(value); };
  auto joinedEmpty = [](const TStrings& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const std::string& l) { return l.empty(); }) &&
           lines.size() <= 1;
  };
  if (FProgramVersion.empty())
    refuse(translate("SchemaFile",
                     "The program version is empty; a schema cannot be saved without it."));
  if (FInteractiveItemCaption.empty())
    refuse(translate("SchemaFile", "The caption of the interactive item button is empty; a "
                                   "schema cannot be saved without it."));
  for (const TCategory* c : *FCategories)
    if (c->Text().empty())
      refuse(translate("SchemaFile", "The title of category %1 (ID %2) is empty; a schema "
                                     "cannot be saved without it."),
             c->Index(), id(c->ID()));
  for (const TQuestion* q : *FQuestions)
    if (joinedEmpty(q->Text()))
      refuse(translate("SchemaFile", "The text of question %1 (ID %2) is empty; a schema "
                                     "cannot be saved without it."),
             q->Index(), id(q->ID()));
  for (const TSimpleTest* t : *FSimpleTests)
    if (t->Text().empty())
      refuse(translate("SchemaFile", "The title of simple test %1 is empty; a schema cannot be "
                                     "saved without it."),
             t->Index());
  for (const TAdaptiveTest* t : *FAdaptiveTests) {
    if (t->Text().empty())
      refuse(translate("SchemaFile", "The title of adaptive test %1 is empty; a schema cannot "
                                     "be saved without it."),
             t->Index());
    if (t->TreeText().empty())
      refuse(translate("SchemaFile", "The question tree of adaptive test \"%2\" is empty; a "
                                     "schema cannot be saved without it."),
             t->Index(), t->Text());
  }
  for (const THelpItem* h : *FHelpItems)
    if (h->Title().empty())
      refuse(translate("SchemaFile", "The title of help item %1 is empty; a schema cannot be "
                                     "saved without it."),
             h->Index());
  for (const TMetaVariable* m : *FMetaVariables)
    if (m->Text().empty())
      refuse(translate("SchemaFile",
                       "Meta variable %1 is empty; a schema cannot be saved without it."),
             m->Index());
  for (const TBinaryData* b : *FBinariesData) {
    if (b->Text().empty())
      refuse(translate("SchemaFile", "The name of embedded file %1 is empty; a schema cannot be "
                                     "saved without it."),
             b->Index());
    if (b->Data().empty())
      refuse(translate("SchemaFile", "The embedded file \"%2\" is empty; a schema cannot be "
                                     "saved without it."),
             b->Index(), b->Text());
  }
}

void TExam::WriteDocument(TSchemaSink& sink, const std::string& password,
                          const std::string& guid, const std::string& created,
                          const TStrings& trees) const {
  const std::string hkey = HeaderKey(guid);
  auto Add = [&sink](const char* name, const std::string& value) { sink.Value(name, value); };
  sink.Open("exam");
  sink.Open("header");
  Add("guid", guid);
  Add("appversion", EncodeField(FProgramVersion, hkey));
  Add("created", EncodeField(created, hkey));
  Add("version", EncodeInteger(FVersion, hkey));
  Add("title", EncodeField(FTitle, hkey));
  Add("manufacturer", EncodeField(FManufacturer, hkey));
  Add("copyright", EncodeField(FCopyright, hkey));
  Add("description", EncodeStrings(FDescription, hkey));
  Add("mail", EncodeStrings(FMail, hkey));
  Add("www", EncodeField(FWeb, hkey));
  Add("email", EncodeField(FEmail, hkey));
  Add("imagefile", EncodeField(FImageFile, hkey));
  Add("icondata", EncodeField(FIconData, hkey));

  sink.Close();

  const std::string key = BodyKey(guid, password);
  sink.Open("options");
  Add("shorttitle", EncodeField(FShortTitle, key));
  Add("totalscore", EncodeInteger(FTotalScore, key));
  Add("passscore", EncodeInteger(FPassingScore, key));
  Add("time", EncodeInteger(FTime, key));
  Add("showscoreresult", EncodeBoolean(FShowScoreResult, key));
  Add("showscategoriesresult", EncodeBoolean(FShowCategoriesResult, key));
  Add("definecustomtest", EncodeBoolean(FDefineCustomTest, key));
  Add("definetimer", EncodeInteger(static_cast<int>(FDefineTimer), key));
  Add("definepause", EncodeBoolean(FDefinePause, key));
  Add("definegrade", EncodeInteger(static_cast<int>(FDefineGrade), key));
  Add("definerandomize", EncodeInteger(static_cast<int>(FDefineRandomize), key));
  Add("interactiveitemcaption", EncodeField(FInteractiveItemCaption, key));
  Add("eula", EncodeStrings(FEULA, key));
  std::string check;
  for (std::size_t copies = 2 + password.size() / 25; copies > 0; --copies) check += guid;
  Add("passcheck", EncodeField(check, key));

  sink.Close();

  sink.Open("metadata");
  sink.Open("categories");
  for (const TCategory* c : *FCategories) {
    sink.Open("category");
    Add("id", EncodeInteger(c->ID(), key));
    Add("title", EncodeField(c->Text(), key));
    Add("questions", EncodeInteger(c->Questions(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("questions");
  for (const TQuestion* q : *FQuestions) {
    sink.Open("question");
    Add("id", EncodeInteger(q->ID(), key));
    Add("category", EncodeInteger(q->CategoryID(), key));
    Add("text", EncodeStrings(q->Text(), key));
    Add("grade", EncodeStrings(q->Grade(), key));
    Add("type", EncodeInteger(static_cast<int>(q->QuestionType()), key));
    Add("displayid", EncodeField(q->DisplayID(), key));
    Add("countcurranswers", EncodeInteger(q->CountCurrentAnswers(), key));
    Add("value", EncodeField(q->Value(), key));
    Add("allanswersmustbecorrect", EncodeBoolean(q->AllAnswersMustBeCorrect(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("answers");
  for (const TAnswer* a : *FAnswers) {
    sink.Open("answer");
    Add("id", EncodeInteger(a->ID(), key));
    Add("question", EncodeInteger(a->QuestionID(), key));
    Add("text", EncodeStrings(a->Text(), key));
    Add("cost", EncodeInteger(a->Cost(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("simpletests");
  for (const TSimpleTest* t : *FSimpleTests) {
    sink.Open("test");
    Add("title", EncodeField(t->Text(), key));
    Add("questionsid", EncodeField(t->QuestionIDsText(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("adaptivetests");
  for (const TAdaptiveTest* t : *FAdaptiveTests) {
    sink.Open("test");
    Add("title", EncodeField(t->Text(), key));
    Add("time", EncodeInteger(t->Time(), key));
    Add("questionsid", EncodeField(trees[static_cast<std::size_t>(t->Index())], key));
    sink.Close();
  }
  sink.Close();
  sink.Open("helpitems");
  for (const THelpItem* h : *FHelpItems) {
    sink.Open("helpitem");
    Add("title", EncodeField(h->Title(), key));
    Add("text", EncodeStrings(h->Text(), key));
    Add("questionsid", EncodeField(h->QuestionIDsText(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("metavariables");
  for (const TMetaVariable* m : *FMetaVariables) {
    sink.Open("metavariable");
    Add("text", EncodeField(m->Text(), key));
    sink.Close();
  }
  sink.Close();
  sink.Open("binarydata");
  for (const TBinaryData* b : *FBinariesData) {
    sink.Open("binary");
    Add("text", EncodeField(b->Text(), hkey));
    Add("data", EncodeField(b->Data(), hkey));
    sink.Close();
  }
  sink.Close();  // binarydata
  sink.Close();  // metadata
  sink.Close();  // exam
}

}  // namespace rizuzu
