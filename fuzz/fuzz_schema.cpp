// Schema files as our writer makes them, then damaged. The first part of the input
// chooses a model that the real writer encodes, so that every value passes its
// checksum and the reader gets into the body, the binary items and the icon; the
// second part edits the written document (its bytes, and whole values replaced by
// any text encoded with the right key), so the reader meets every kind of damage a
// file can carry. None of it may crash, hang or leak, and an undamaged file of a
// complete model must load back whole.
//
// Input: two bytes (little endian) with the length of the model part, the model part,
// then the edits. An input that starts with "<" is a whole file instead (its password,
// if any, is "guess"), so that real files (the seeds, with binary items and an icon)
// are damaged byte by byte as well.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "checkimage.h"
#include "exam.h"
#include "fuzz_support.h"

namespace {

using namespace rizuzu;

constexpr const char* kGuid = "{6F9619FF-8B86-D011-B42D-00C04FC964FF}";

// Builds a model from the fuzzer's choices. Unless the input asks for a sloppy model,
// every value the reader requires is filled, so the written file must load back.
class TModelBuilder {
public:
  explicit TModelBuilder(FuzzedDataProvider& in) : FIn(in), FSloppy(in.ConsumeBool()) {}

  bool Sloppy() const { return FSloppy; }

  std::string Text(std::size_t max, bool required = false) {
    std::string s = FIn.ConsumeRandomLengthString(max);
    if (s.empty() && required && !FSloppy) s = "x";
    return s;
  }
  TStrings Lines(bool required = false) {
    TStrings lines(FIn.ConsumeIntegralInRange<int>(0, 3));
    for (std::string& line : lines) line = Text(48);
    std::string all;
    for (const std::string& line : lines) all += line;
    if (all.empty() && required && !FSloppy) lines = {"x"};
    return lines;
  }
  int Int() {
    switch (FIn.ConsumeIntegralInRange<int>(0, 3)) {
      case 0: return FIn.ConsumeIntegralInRange<int>(-2, 8);
      case 1: return FIn.ConsumeIntegral<int>();
      default: return FIn.ConsumeIntegralInRange<int>(0, 100);
    }
  }
  std::string Bytes(std::size_t max) { return FIn.ConsumeRandomLengthString(max); }
  int Count(int max) { return FIn.ConsumeIntegralInRange<int>(0, max); }
  bool Bool() { return FIn.ConsumeBool(); }
  // An ID of one of ids most of the time, so references meet their items.
  int IdOf(const std::vector<int>& ids) {
    if (!ids.empty() && FIn.ConsumeIntegralInRange<int>(0, 3) != 0)
      return ids[FIn.ConsumeIntegralInRange<std::size_t>(0, ids.size() - 1)];
    return Int();
  }

  // Fills exam and returns the password to save it with.
  std::string Build(TExam& exam) {
    // The program makes GUIDs itself and build takes only well-formed ones, so any text
    // in braces will do; a zero byte cannot be written.
    std::string guid = Bool() ? std::string(kGuid) : "{" + Text(40) + "}";
    std::erase(guid, '\0');
    exam.SetGuid(guid);
    exam.SetCreated(Text(20, true));
    exam.SetProgramVersion(Text(12, true));
    const std::string password = Bool() ? std::string() : Text(24);

    exam.SetTitle(Text(40));
    exam.SetShortTitle(Text(20));
    exam.SetManufacturer(Text(20));
    exam.SetCopyright(Text(20));
    exam.SetDescription(Lines());
    exam.SetMail(Lines());
    exam.SetWeb(Text(20));
    exam.SetEmail(Text(20));
    exam.SetImageFile(Text(40));
    exam.SetTime(Int());
    exam.SetTotalScore(Int());
    exam.SetPassingScore(Int());
    exam.SetShowScoreResult(Bool());
    exam.SetShowCategoriesResult(Bool());
    exam.SetDefineCustomTest(Bool());
    exam.SetDefinePause(Bool());
    exam.SetDefineTimer(static_cast<TDefineType>(FIn.ConsumeIntegralInRange<int>(0, 2)));
    exam.SetDefineGrade(static_cast<TDefineType>(FIn.ConsumeIntegralInRange<int>(0, 2)));
    exam.SetDefineRandomize(static_cast<TDefineType>(FIn.ConsumeIntegralInRange<int>(0, 2)));
    exam.SetInteractiveItemCaption(Text(20));
    exam.SetEULA(Lines());
    if (Bool()) {
      // An icon file: mostly with the header a real one has, so GetIcon takes it.
      std::string icon = Bool() ? std::string("\0\0\1\0\1\0", 6) + std::string(16, '\0') : "";
      icon += Bytes(256);
      exam.SetIconData(TExam::EncodeStream(icon));
    }

    std::vector<int> categoryIDs, questionIDs;
    for (int n = Count(3); n > 0; --n) {
      TCategory* c = exam.Categories()->Add();
      c->SetID(Int());
      c->SetText(Text(20, true));
      c->SetQuestions(Int());
      categoryIDs.push_back(c->ID());
    }
    for (int n = Count(6); n > 0; --n) {
      TQuestion* q = exam.Questions()->Add();
      q->SetID(Int());
      q->SetCategoryID(IdOf(categoryIDs));
      q->SetText(Lines(true));
      q->SetGrade(Lines());
      q->SetQuestionType(static_cast<TQuestionType>(FIn.ConsumeIntegralInRange<int>(0, 4)));
      q->SetDisplayID(Text(8));
      q->SetCountCurrentAnswers(Int());
      q->SetValue(Text(16));
      q->SetAllAnswersMustBeCorrect(Bool());
      questionIDs.push_back(q->ID());
    }
    for (int n = Count(8); n > 0; --n) {
      TAnswer* a = exam.Answers()->Add();
      a->SetID(Int());
      a->SetQuestionID(IdOf(questionIDs));
      a->SetText(Lines());
      a->SetCost(Int());
    }
    for (int n = Count(2); n > 0; --n) {
      TSimpleTest* t = exam.SimpleTests()->Add();
      t->SetText(Text(16, true));
      for (int k = Count(4); k > 0; --k) t->Questions()->Add()->SetQuestionID(IdOf(questionIDs));
    }
    for (int n = Count(2); n > 0; --n) {
      TAdaptiveTest* t = exam.AdaptiveTests()->Add();
      t->SetText(Text(16, true));
      t->SetTime(Int());
      try {
        t->ParseTree(Text(40));
      } catch (const EConvertError&) {
        t->Delete();
        continue;
      }
      // The file keeps a test only with its tree.
      if (!FSloppy && t->TreeText().empty()) t->Delete();
    }
    for (int n = Count(2); n > 0; --n) {
      THelpItem* h = exam.HelpItems()->Add();
      h->SetTitle(Text(16, true));
      h->SetText(Lines());
      for (int k = Count(3); k > 0; --k) h->Questions()->Add()->SetQuestionID(IdOf(questionIDs));
    }
    for (int n = Count(2); n > 0; --n) exam.MetaVariables()->Add()->SetText(Text(24, true));
    for (int n = Count(3); n > 0; --n) {
      TBinaryData* b = exam.BinariesData()->Add();
      b->SetText(Text(16, true));
      std::string bytes = Bytes(512);
      if (bytes.empty() && !FSloppy) bytes = "x";
      b->SetData(TExam::EncodeStream(bytes));
    }
    return password;
  }

private:
  FuzzedDataProvider& FIn;
  bool FSloppy;
};

// The start of every element "<name" in the document.
std::vector<std::size_t> ElementStarts(const std::string& doc) {
  std::vector<std::size_t> starts;
  for (std::size_t at = doc.find('<'); at != std::string::npos; at = doc.find('<', at + 1))
    if (at + 1 < doc.size() && std::isalpha(static_cast<unsigned char>(doc[at + 1])))
      starts.push_back(at);
  return starts;
}

// Gives the element at start the text value, when it is a leaf.
void SetElementValue(std::string& doc, std::size_t start, const std::string& value) {
  const std::size_t gt = doc.find('>', start);
  if (gt == std::string::npos) return;
  std::size_t nameEnd = start + 1;
  while (nameEnd < gt && doc[nameEnd] != ' ' && doc[nameEnd] != '/') ++nameEnd;
  const std::string name = doc.substr(start + 1, nameEnd - start - 1);
  if (doc[gt - 1] == '/') {
    doc.replace(start, gt + 1 - start, "<" + name + ">" + value + "</" + name + ">");
    return;
  }
  const std::size_t end = doc.find('<', gt + 1);
  if (end == std::string::npos || doc.compare(end, 2, "</") != 0) return;
  doc.replace(gt + 1, end - gt - 1, value);
}

void ApplyEdits(std::string& doc, FuzzedDataProvider& in, const std::string& guid,
                const std::string& password) {
  const std::vector<std::size_t> elements = ElementStarts(doc);
  for (int steps = 0; in.remaining_bytes() > 0 && steps < 16 && !doc.empty(); ++steps) {
    const std::size_t pos = in.ConsumeIntegral<std::uint32_t>() % doc.size();
    switch (in.ConsumeIntegralInRange<int>(0, 5)) {
      case 0: {
        const std::string bytes = in.ConsumeRandomLengthString(16);
        doc.replace(pos, bytes.size(), bytes);
        break;
      }
      case 1: doc.insert(pos, in.ConsumeRandomLengthString(64)); break;
      case 2: doc.erase(pos, in.ConsumeIntegralInRange<std::size_t>(1, 64)); break;
      case 3: {
        // A copy of a stretch elsewhere: repeated items, elements and values.
        const std::size_t from = in.ConsumeIntegral<std::uint32_t>() % doc.size();
        const std::size_t len = in.ConsumeIntegralInRange<std::size_t>(1, 512);
        doc.insert(pos, doc.substr(from, len));
        break;
      }
      default: {
        // A whole value: any text, encoded with the header or the body key so that it
        // passes the checksum, or raw.
        if (elements.empty()) break;
        const std::size_t start = elements[in.ConsumeIntegral<std::uint16_t>() % elements.size()];
        if (start >= doc.size()) break;
        const int how = in.ConsumeIntegralInRange<int>(0, 2);
        const std::string text = in.ConsumeRandomLengthString(64);
        std::string value = text;
        if (how == 0) value = TExam::EncodeField(text, TExam::HeaderKey(guid));
        if (how == 1) value = TExam::EncodeField(text, TExam::BodyKey(guid, password));
        SetElementValue(doc, start, value);
        break;
      }
    }
  }
}

// Every way the programs read a file: the header alone (file manager), the binary
// items alone (picture links), the whole file without the password first and then
// with it, as the examiner asks for it, and a picture link to the first binary item.
struct TLoaded {
  std::unique_ptr<TExam> Header = std::make_unique<TExam>();
  std::unique_ptr<TExam> Exam = std::make_unique<TExam>();
  bool Loaded = false;
};

TLoaded Load(const std::string& path, const std::string& password) {
  TLoaded result;
  result.Header->LoadHeader(path);
  result.Header->GetIcon();
  TExam binaries;
  binaries.LoadBinaries(path);
  int asked = 0;
  TExam& exam = *result.Exam;
  exam.OnNeedPassword = [&](TExam*, const std::string&, std::string& pass, bool& cancel) {
    pass = password;
    cancel = asked++ > 0;
  };
  result.Loaded = exam.LoadFromFile(path, "", true);
  exam.OnNeedPassword = nullptr;
  exam.GetIcon();
  if (binaries.BinariesData()->Count() > 0)
    LoadPictureLink("sch://" + path + "/" + binaries.BinariesData()->Items(0)->Text(), nullptr,
                    nullptr);
  return result;
}

void Expect(bool ok, const char* what) {
  if (!ok) fuzzing::Fail(std::string("an undamaged file of a complete model: ") + what);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  static const std::string path = fuzzing::ScratchFolder() + "schema.sch";
  if (data[0] == '<') {
    fuzzing::WriteFile(path, std::string(reinterpret_cast<const char*>(data), size));
    Load(path, "guess");  // the password of the seed files that have one
    return 0;
  }
  const std::size_t modelSize = std::min<std::size_t>(data[0] | data[1] << 8, size - 2);
  FuzzedDataProvider modelPart(data + 2, modelSize);
  FuzzedDataProvider editPart(data + 2 + modelSize, size - 2 - modelSize);

  TExam model;
  TModelBuilder builder(modelPart);
  const std::string password = builder.Build(model);
  if (builder.Sloppy()) {
    // A model with an empty required text is refused before anything is written: the
    // reader would not take the file back.
    try {
      model.SaveToFile(path, password);
    } catch (const std::runtime_error&) {
      return 0;
    }
  } else {
    model.SaveToFile(path, password);
  }

  const bool edited = editPart.remaining_bytes() > 0;
  if (edited) {
    std::string doc = fuzzing::ReadFile(path);
    ApplyEdits(doc, editPart, model.Guid(), password);
    fuzzing::WriteFile(path, doc);
  }

  TLoaded back = Load(path, password);
  const TExam& exam = *back.Exam;
  const bool loaded = back.Loaded;

  if (!edited && !builder.Sloppy()) {
    Expect(loaded, "it does not load");
    Expect(back.Header->Title() == model.Title(), "the header's title differs");
    Expect(exam.GetIcon() == model.GetIcon(), "the icon differs");
    Expect(exam.Questions()->Count() == model.Questions()->Count(), "questions are lost");
    Expect(exam.Answers()->Count() == model.Answers()->Count(), "answers are lost");
    Expect(exam.Categories()->Count() == model.Categories()->Count(), "categories are lost");
    Expect(exam.SimpleTests()->Count() == model.SimpleTests()->Count(), "simple tests are lost");
    Expect(exam.AdaptiveTests()->Count() == model.AdaptiveTests()->Count(),
           "adaptive tests are lost");
    Expect(exam.HelpItems()->Count() == model.HelpItems()->Count(), "help items are lost");
    Expect(exam.MetaVariables()->Count() == model.MetaVariables()->Count(),
           "meta variables are lost");
    Expect(exam.BinariesData()->Count() == model.BinariesData()->Count(), "binary items are lost");
    for (int i = 0; i < exam.BinariesData()->Count(); ++i)
      Expect(TExam::DecodeToStream(exam.BinariesData()->Items(i)->Data()) ==
                 TExam::DecodeToStream(model.BinariesData()->Items(i)->Data()),
             "a binary item's bytes differ");
  }
  return 0;
}
