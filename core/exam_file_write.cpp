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
#include <pugixml.hpp>
#include <string>

#include "atomicsave.h"
#include "exam.h"
#include "schemalimits.h"
#include "translate.h"
#include "xmlmemory.h"

namespace rizuzu {

namespace {

// Short date and long time of the user's locale, joined by one blank.
std::string NowText() {
  // localtime_r fills a local copy, so no shared static buffer from localtime is involved.
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::ostringstream out;
  try {
    // An empty locale name takes the locale from the environment; if it is unknown, std::locale
    // throws and the stream keeps the classic locale.
    out.imbue(std::locale(""));
  } catch (...) {
    // An unknown locale in the environment: the classic one still gives a date.
  }
  // %x and %X are the locale's own date and time formats.
  out << std::put_time(&tm, "%x %X");
  return out.str();
}

// Collects pugixml's output into a buffer of up to 1 MiB and writes it to the descriptor in large
// chunks. Once the size limit is passed or a write fails, FOk stays false and nothing more reaches
// the descriptor, though sizes are still counted. Ok() is false in both cases; Errno() is nonzero
// only after a failed write.
class FileWriter : public pugi::xml_writer {
public:
  // progress gets the bytes written so far, every few megabytes.
  FileWriter(int fd, std::size_t limit, std::function<void(std::size_t)> progress = nullptr)
      : FFd(fd), FLimit(limit), FProgress(std::move(progress)) {
    // Reserving the whole buffer up front keeps the appends in write() from reallocating.
    FBuffer.reserve(kBuffer);
  }
  void write(const void* data, size_t size) override {
    // A file above the readers' limit is never finished: they would refuse it.
    FWritten += size;
    // The total includes the current chunk, so the chunk that crosses the limit is never written.
    // With a limit of 10 and chunks of 6 and 6, the count reaches 12 and the second chunk is
    // dropped; the first stays in the buffer, and Flush skips it because FOk is false.
    if (FWritten > FLimit) FOk = false;
    if (!FOk) return;
    // pugixml hands over a few kilobytes at a time: collected into large writes, the
    // system calls cost little next to the formatting.
    if (FBuffer.size() + size > kBuffer) Flush();
    // The buffer is empty here, so a chunk at least as large as the buffer is written straight
    // through without being copied.
    if (size >= kBuffer) {
      Put(static_cast<const char*>(data), size);
      return;
    }
    FBuffer.append(static_cast<const char*>(data), size);
  }
  // Writes what is still buffered; the result is in Ok().
  void Flush() {
    // The buffer is cleared even after a failure, so it cannot keep growing.
    if (!FBuffer.empty() && FOk) Put(FBuffer.data(), FBuffer.size());
    FBuffer.clear();
  }
  bool Ok() const { return FOk; }
  int Errno() const { return FErrno; }
  bool TooLarge() const { return FWritten > FLimit; }

private:
  static constexpr std::size_t kBuffer = 1 << 20;
  void Put(const char* p, std::size_t size) {
    // write() may take only part of the data, so the loop goes on from where the last call
    // stopped.
    while (size > 0 && FOk) {
      ssize_t n = ::write(FFd, p, size);
      // A call interrupted by a signal wrote nothing and is simply retried.
      if (n < 0 && errno == EINTR) continue;
      // A return of zero sets no errno, so it is recorded as EIO; this also stops the loop from
      // spinning forever.
      if (n <= 0) {
        FOk = false;
        FErrno = n < 0 ? errno : EIO;
        break;
      }
      p += n;
      size -= static_cast<size_t>(n);
    }
    // Progress is reported only after a successful write, and only when the count has grown by at
    // least 4 MiB (4,194,304 bytes) since the last report.
    if (FProgress && FOk && FWritten - FReported >= (4u << 20)) {
      FReported = FWritten;
      FProgress(FWritten);
    }
  }
  int FFd;
  // FWritten counts every byte pugixml has offered, including bytes still buffered and bytes after
  // a failure. FReported is its value at the last progress call.
  std::size_t FLimit, FWritten = 0, FReported = 0;
  bool FOk = true;
  int FErrno = 0;
  std::string FBuffer;
  std::function<void(std::size_t)> FProgress;
};

void Add(pugi::xml_node parent, const char* name, const std::string& value) {
  pugi::xml_node node = parent.append_child(name);
  // An empty value gives an empty element with no text child.
  if (!value.empty()) node.append_child(pugi::node_pcdata).set_value(value.c_str());
}

[[noreturn]] void ThrowSaveError(const std::string& fileName, int err) {
  // strerror turns the error number into the system's message, which is then set into the
  // translated failure sentence.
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

// Bytes in memory, for copies of a model; refused above the readers' limit like a file.
class StringWriter : public pugi::xml_writer {
public:
  explicit StringWriter(std::size_t limit) : FLimit(limit) {}
  // A chunk that would exceed the limit is dropped and the flag stays set. For example, with a
  // limit of 100, 90 bytes held and a 20-byte chunk, the total would be 110, so the chunk is
  // dropped. The caller must check TooLarge() before using Bytes().
  void write(const void* data, size_t size) override {
    if (FBytes.size() + size > FLimit) {
      FTooLarge = true;
      return;
    }
    FBytes.append(static_cast<const char*>(data), size);
  }
  bool TooLarge() const { return FTooLarge; }
  // Returning a reference lets SaveToString move the bytes out without a copy.
  std::string& Bytes() { return FBytes; }

private:
  std::size_t FLimit;
  std::string FBytes;
  bool FTooLarge = false;
};

// The longest element value of a document, and its element; and about how many bytes
// the document makes, for the progress of its writing.
struct LongestValue : pugi::xml_tree_walker {
  // Size is the length of the longest text node; Total is the running estimate of the saved size.
  std::size_t Size = 0, Total = 0;
  std::string Element;
  bool for_each(pugi::xml_node& node) override {
    // Each node adds its name twice (opening and closing tag), 8 bytes, and two blanks per level
    // for the two-space indent used by the save calls. For example, <title> at depth 2 adds 10 + 8
    // + 4 = 22. Text nodes have an empty name, so they add 8 plus the indent plus their own
    // length.
    Total += 2 * std::strlen(node.name()) + 8 + 2 * static_cast<std::size_t>(depth());
    if (node.type() == pugi::node_pcdata) {
      const std::size_t size = std::strlen(node.value());
      Total += size;
      if (size > Size) {
        Size = size;
        // The element named is the parent of the text. Because the comparison is strict, the first
        // value of a tied length is the one reported.
        Element = node.parent().name();
      }
    }
    return true;
  }
};

}  // namespace

// Saves in a fixed order so that a failure changes as little as possible: sizes and required texts
// are checked first, the GUID, date and version change only after those checks pass, and the file
// name and modified flag change only once the whole write has succeeded.
void TExam::SaveToFile(const std::string& fileName, const std::string& password) {
  // Memory that runs out anywhere on the way fails the save before the old file is
  // touched; pugixml itself would only leave nodes out (xmlmemory.h).
  TXmlMemoryCheck memory;
  // Running out of memory anywhere in the block is reported as an ENOMEM save error.
  try {
    // A tree the file cannot keep whole stops the save before anything is changed.
    TStrings trees;
    // The trees are collected in list order, and WriteDocument looks each one up by its test's
    // Index.
    for (const TAdaptiveTest* t : *FAdaptiveTests) trees.push_back(t->TreeText());
    // This runs before the GUID, date or version are touched, so a refused model keeps all three
    // unchanged.
    CheckSizes(fileName);
    // Only the first save gives a model its GUID and creation date; later saves keep them.
    if (FGuid.empty()) {
      FGuid = NewGuid();
      FCreated = NowText();
    }
    ++FVersion;
    pugi::xml_document doc;
    if (OnProgress) OnProgress(0);
    // The returned estimate is the LongestValue total, used below as the denominator for progress.
    const std::size_t estimate = WriteDocument(doc, fileName, password, FGuid, FCreated, trees);
    memory.Check();
    // Building the document took about a third of the time, writing it the rest.
    if (OnProgress) OnProgress(33);
    SaveFileAtomically(fileName, [&](int fd) {
      FileWriter writer(fd, MaxSchemaFileSize, [&](std::size_t written) {
        // Progress maps onto the range 33 to 99. With an estimate of 40 MB and 20 MB written, this
        // gives 33 + 66·20/40 = 66. The min keeps an estimate that is too low from going past 99,
        // and the max avoids dividing by zero.
        if (OnProgress) OnProgress(33 + static_cast<int>(66 * std::min(written, estimate) / std::max<std::size_t>(estimate, 1)));
      });
      doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
               pugi::encoding_utf8);
      // Up to 1 MiB may still be buffered when save returns, so it must be flushed before the
      // result is checked.
      writer.Flush();
      // The size check comes first because passing the limit also clears Ok(); in that case
      // Errno() would be 0 and the message would be meaningless.
      if (writer.TooLarge()) ThrowTooLarge(fileName, SchemaTooLarge(), MaxSchemaFileSize);
      if (!writer.Ok()) ThrowSaveError(fileName, writer.Errno());
      memory.Check();
    });
    if (OnProgress) OnProgress(100);
  } catch (const std::bad_alloc&) {
    ThrowSaveError(fileName, ENOMEM);
  }
  // These lines are reached only when nothing above has thrown.
  FFileName = fileName;
  FModified = false;
}

// The method is const, so the model's GUID, date and version are never changed; the copy carries
// the current FVersion without increasing it.
std::string TExam::SaveToString(const std::string& password) const {
  // This label stands in for a file name in error messages.
  const std::string name = "(copy)";
  TXmlMemoryCheck memory;
  try {
    TStrings trees;
    for (const TAdaptiveTest* t : *FAdaptiveTests) trees.push_back(t->TreeText());
    CheckSizes(name);
    // The keys need a GUID and the reader a date; a copy puts the model's own (none) back.
    pugi::xml_document doc;
    WriteDocument(doc, name, password, FGuid.empty() ? NewGuid() : FGuid,
                  FCreated.empty() ? NowText() : FCreated, trees);
    memory.Check();
    StringWriter writer(MaxSchemaFileSize);
    doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
             pugi::encoding_utf8);
    if (writer.TooLarge()) ThrowTooLarge(name, SchemaTooLarge(), MaxSchemaFileSize);
    memory.Check();
    // The method either returns here or throws; ThrowSaveError never returns, so the catch needs
    // no return.
    return std::move(writer.Bytes());
  } catch (const std::bad_alloc&) {
    ThrowSaveError(name, ENOMEM);
  }
}

// Nothing is written that the readers would refuse or cut.
void TExam::CheckSizes(const std::string& fileName) const {
  // Sizes are compared after decoding, against each reader's own limit.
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
  // Required texts are checked after sizes, so a model with both problems reports its size first.
  CheckRequired(fileName);
}

// The reader refuses a file in which one of these texts is empty (or, for embedded
// files, ends the list there): such a file would not open again, so it is not written.
void TExam::CheckRequired(const std::string& fileName) const {
  // what is a sentence with %1 for the item's number, %2 for its ID or name.
  auto refuse = [&](const std::string& what, int index = -1, const std::string& name = {}) {
    // The item's index is shown one-based. With the default of -1, %1 would read "0"; sentences
    // without %1 never show it.
    throw std::runtime_error(Format(
        SaveFailureText(), {fileName, Format(what, {std::to_string(index + 1), name})}));
  };
  auto id = [](int value) { return std::to_string(value); };
  // A text counts as empty only when it has no lines or a single empty line. For example, {} and
  // {""} are empty, but {"", ""} is not.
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

// Builds the whole document in memory and returns the size estimate from LongestValue. The header
// and embedded files are encoded with a key made from the GUID alone; options and metadata use a
// key made from the GUID and the password.
std::size_t TExam::WriteDocument(pugi::xml_document& doc, const std::string& fileName,
                          const std::string& password, const std::string& guid,
                          const std::string& created, const TStrings& trees) const {
  const std::string hkey = HeaderKey(guid);
  // The declaration is parsed into the tree, and the save calls pass format_no_declaration, so
  // pugixml writes this declaration and does not add one of its own.
  if (!doc.load_string("<?xml version=\"1.0\"?>\r\n<exam>\r\n</exam>", pugi::parse_declaration))
    throw std::bad_alloc();  // a constant text: only memory can fail it
  pugi::xml_node exam = doc.child("exam");

  pugi::xml_node header = exam.append_child("header");
  // The GUID is stored as plain text, because both keys are derived from it.
  Add(header, "guid", guid);
  Add(header, "appversion", EncodeField(FProgramVersion, hkey));
  Add(header, "created", EncodeField(created, hkey));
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

  const std::string key = BodyKey(guid, password);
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
  // The check text is the GUID repeated 2 + password length / 25 times. For example, a
  // 30-character password gives 2 + 1 = 3 copies.
  for (std::size_t copies = 2 + password.size() / 25; copies > 0; --copies) check += guid;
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
    // This relies on each test's Index being its position in FAdaptiveTests, the order in which
    // trees was filled.
    Add(item, "questionsid", EncodeField(trees[static_cast<std::size_t>(t->Index())], key));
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
    // Embedded files use the header key, not the password key.
    Add(item, "text", EncodeField(b->Text(), hkey));
    Add(item, "data", EncodeField(b->Data(), hkey));
  }

  // No value longer than a reader takes, and (below) no file larger than it reads.
  LongestValue longest;
  // One walk over the tree both checks element lengths and totals the size estimate.
  doc.traverse(longest);
  if (longest.Size > MaxElementSize)
    ThrowTooLarge(fileName,
                  translate("SchemaFile", "The value of <%2> is larger than the %1 a schema can hold."),
                  MaxElementSize, longest.Element);
  return longest.Total;
}

}  // namespace rizuzu
