// Tag substitution on a model whose texts, and the host's answers, are made of page
// tags, answer references and bytes the fuzzer chooses: whatever the texts refer to,
// substitution must end, and must not crash or leak.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "exam.h"
#include "render_tags.h"
#include "resources.h"

namespace {

using namespace rizuzu;

// Draws from the same provider as the main function, so its calls interleave with the model's
// choices, and the order of every call decides what each input byte means.
class TTagText {
public:
  explicit TTagText(FuzzedDataProvider& in) : FIn(in) {}

  // Pieces: a page tag, a reference to an answer ID, or a few bytes.
  std::string Text(int maxPieces = 6) {
    std::string s;
    for (int n = FIn.ConsumeIntegralInRange<int>(0, maxPieces); n > 0; --n) {
      switch (FIn.ConsumeIntegralInRange<int>(0, 3)) {
        case 0:
        // Cases 0 and 1 both give a page tag, so about half of all pieces are tags; the index
        // spans the whole PageTags table.
        case 1: s += PageTags[FIn.ConsumeIntegralInRange<int>(0, PageTagCount - 1)]; break;
        // IDs from -1 to 6 are the same range the answers below take, so a reference often meets
        // one answer, sometimes none, and sometimes several with the same ID.
        case 2: s += "{ANSWER:ID=" + std::to_string(FIn.ConsumeIntegralInRange<int>(-1, 6)) + "}"; break;
        default: s += FIn.ConsumeRandomLengthString(12); break;
      }
    }
    return s;
  }
  TStrings Lines() {
    TStrings lines(FIn.ConsumeIntegralInRange<int>(0, 2));
    for (std::string& line : lines) line = Text();
    return lines;
  }

private:
  FuzzedDataProvider& FIn;
};

const char* const kTemplates[] = {"QUESTION_TYPE1.HTML", "QUESTION_TYPE2.HTML",
                                  "QUESTION_TYPE3.HTML", "GRADE.HTML",
                                  "CUSTOM.HTML",         "CATEGORIES.HTML",
                                  "SCORE.HTML"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  TTagText gen(in);
  TExam exam;
  // At most two pieces, so the file name can itself hold tags.
  exam.SetFileName("/schemas/" + gen.Text(2) + ".sch");
  exam.SetTitle(gen.Text());
  exam.SetShortTitle(gen.Text());
  exam.SetImageFile(gen.Text());
  exam.SetInteractiveItemCaption(gen.Text());
  exam.SetTotalScore(in.ConsumeIntegral<int>());
  exam.SetPassingScore(in.ConsumeIntegral<int>());
  exam.SetShowScoreResult(in.ConsumeBool());
  exam.SetShowCategoriesResult(in.ConsumeBool());
  for (int n = in.ConsumeIntegralInRange<int>(0, 3); n > 0; --n) {
    TCategory* c = exam.Categories()->Add();
    c->SetID(in.ConsumeIntegralInRange<int>(-1, 3));
    c->SetText(gen.Text());
    c->SetQuestions(in.ConsumeIntegral<int>());
  }
  for (int n = in.ConsumeIntegralInRange<int>(0, 4); n > 0; --n) {
    TQuestion* q = exam.Questions()->Add();
    // Small ranges with -1 make duplicate IDs and references that meet no item likely.
    q->SetID(in.ConsumeIntegralInRange<int>(-1, 4));
    q->SetCategoryID(in.ConsumeIntegralInRange<int>(-1, 3));
    q->SetQuestionType(static_cast<TQuestionType>(in.ConsumeIntegralInRange<int>(0, 4)));
    q->SetText(gen.Lines());
    q->SetGrade(gen.Lines());
    q->SetDisplayID(gen.Text(2));
  }
  for (int n = in.ConsumeIntegralInRange<int>(0, 7); n > 0; --n) {
    TAnswer* a = exam.Answers()->Add();
    a->SetID(in.ConsumeIntegralInRange<int>(-1, 6));
    a->SetQuestionID(in.ConsumeIntegralInRange<int>(-1, 4));
    a->SetText(gen.Lines());
  }
  for (int n = in.ConsumeIntegralInRange<int>(0, 2); n > 0; --n) {
    THelpItem* h = exam.HelpItems()->Add();
    h->SetTitle(gen.Text());
    h->SetText(gen.Lines());
    for (int k = in.ConsumeIntegralInRange<int>(0, 2); k > 0; --k)
      h->Questions()->Add()->SetQuestionID(in.ConsumeIntegralInRange<int>(-1, 4));
  }
  for (int n = in.ConsumeIntegralInRange<int>(0, 2); n > 0; --n)
    exam.MetaVariables()->Add()->SetText(gen.Text());

  // The host's answers: its tag values, answer orders and category results, all
  // chosen by the input as well.
  std::vector<std::string> hostValues(in.ConsumeIntegralInRange<int>(0, 3));
  for (std::string& v : hostValues) v = gen.Text(3);
  std::size_t nextValue = 0;
  exam.OnTag = [&](TExam*, const std::string&, std::string& value) {
    // Cycles through the host's values in call order; with none, the value passed in is left as it
    // is.
    if (!hostValues.empty()) value = hostValues[nextValue++ % hostValues.size()];
  };
  // 0 leaves the order alone, 1 reverses it, 2 adds an ID that no answer has (answer IDs stay
  // within -1 to 6), and 3 repeats the first entry.
  const int orderChange = in.ConsumeIntegralInRange<int>(0, 3);
  exam.OnAnswersOrder = [&](TExam*, const TQuestion*, TIntArray& order) {
    if (orderChange == 1) order.assign(order.rbegin(), order.rend());
    if (orderChange == 2) order.push_back(12345);
    if (orderChange == 3 && !order.empty()) order.push_back(order.front());
  };
  // Chosen independently, so correct can exceed questions, and either can be zero or -1.
  const int categoryQuestions = in.ConsumeIntegralInRange<int>(-1, 5);
  const int categoryCorrect = in.ConsumeIntegralInRange<int>(-1, 5);
  exam.OnCalculateCategoryResult = [&](TExam*, const TCategory*, int& questions, int& correct) {
    questions = categoryQuestions;
    correct = categoryCorrect;
  };

  // The pages as the renderers make them (without their files), then a text of its own.
  const TStrings custom = gen.Lines();
  exam.CustomLines = &custom;
  for (int n = in.ConsumeIntegralInRange<int>(1, 2); n > 0; --n) {
    // With no questions the range is -1 to -1, so the page gets no current question.
    const int q = in.ConsumeIntegralInRange<int>(-1, exam.Questions()->Count() - 1);
    exam.CurrentQuestion = q >= 0 ? exam.Questions()->Items(q) : nullptr;
    exam.ReplaceTags(LoadHtmlResource(in.PickValueInArray(kTemplates)));
  }
  // Whatever bytes the model did not use become a page of its own.
  exam.ReplaceTags(in.ConsumeRemainingBytesAsString());
  exam.CurrentQuestion = nullptr;
  // Cleared because custom is declared after exam and so is destroyed before it; this keeps exam
  // from holding a pointer to a dead local.
  exam.CustomLines = nullptr;
  return 0;
}
