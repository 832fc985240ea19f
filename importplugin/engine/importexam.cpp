#include "importexam.h"

#include "examcopy.h"
#include "impexstrings.h"

namespace rizuzu::impex {

int TMappings::NewID(int oldID) const {
  auto it = FMap.find(oldID);
  return it == FMap.end() ? oldID : it->second;
}

TUniqueNames::TUniqueNames(const TBinariesData& existing) {
  for (const TBinaryData* item : existing) FTaken.insert(item->Text());
}

std::string TUniqueNames::Take(const std::string& name) {
  if (FTaken.insert(name).second) return name;
  // The extension runs from the last dot; a name without one has none.
  const std::size_t dot = name.rfind('.');
  const std::string rest = dot == std::string::npos ? name : name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? std::string() : name.substr(dot);
  int& n = FLastNumber[name];
  for (;;) {
    const std::string candidate = rest + "[" + std::to_string(++n) + "]" + extension;
    if (FTaken.insert(candidate).second) return candidate;
  }
}

int MergeTotal(const TExam& source, unsigned kinds) {
  std::int64_t total = 0;
  if (kinds & mkCategories) total += source.Categories()->Count();
  if (kinds & mkQuestions) total += source.Questions()->Count();
  if (kinds & mkAnswers) total += source.Answers()->Count();
  if (kinds & mkSimpleTests) total += source.SimpleTests()->Count();
  if (kinds & mkHelpItems) total += source.HelpItems()->Count();
  if (kinds & mkMetaVariables) total += source.MetaVariables()->Count();
  if (kinds & mkBinaryData) total += source.BinariesData()->Count();
  return static_cast<int>(std::min<std::int64_t>(total, INT32_MAX));
}

namespace {

void Merge(TExam& target, const TExam& source, unsigned kinds, TImportProgress& progress) {
  int copied = 0;
  auto step = [&] { progress.Position(++copied); };
  TMappings categories, questions;

  if (kinds & mkCategories)
    for (const TCategory* from : *source.Categories()) {
      TCategory* to = target.Categories()->Add();
      to->SetText(from->Text());
      // The default number of questions goes with the category: it is part of it.
      to->SetQuestions(from->Questions());
      categories.Add(from->ID(), to->ID());
      step();
    }
  if (kinds & mkQuestions)
    for (const TQuestion* from : *source.Questions()) {
      TQuestion* to = target.Questions()->Add();
      to->SetCategoryID(categories.NewID(from->CategoryID()));
      to->SetText(from->Text());
      to->SetGrade(from->Grade());
      to->SetQuestionType(from->QuestionType());
      to->SetDisplayID(from->DisplayID());
      to->SetValue(from->Value());
      to->SetAllAnswersMustBeCorrect(from->AllAnswersMustBeCorrect());
      to->SetCountCurrentAnswers(from->CountCurrentAnswers());
      questions.Add(from->ID(), to->ID());
      step();
    }
  if (kinds & mkAnswers)
    for (const TAnswer* from : *source.Answers()) {
      TAnswer* to = target.Answers()->Add();
      to->SetQuestionID(questions.NewID(from->QuestionID()));
      to->SetText(from->Text());
      to->SetCost(from->Cost());
      step();
    }
  if (kinds & mkHelpItems)
    for (const THelpItem* from : *source.HelpItems()) {
      THelpItem* to = target.HelpItems()->Add();
      // A help item without its title and text would be an empty shell: both go along.
      to->SetTitle(from->Title());
      to->SetText(from->Text());
      for (const THelpItemQuestion* entry : *from->Questions())
        to->Questions()->Add()->SetQuestionID(questions.NewID(entry->QuestionID()));
      step();
    }
  if (kinds & mkSimpleTests)
    for (const TSimpleTest* from : *source.SimpleTests()) {
      TSimpleTest* to = target.SimpleTests()->Add();
      to->SetText(from->Text());
      for (const TSimpleTestQuestion* entry : *from->Questions())
        to->Questions()->Add()->SetQuestionID(questions.NewID(entry->QuestionID()));
      step();
    }
  // Adaptive tests are offered in the tree, so they are copied, their nodes' questions
  // and parents (question IDs as well) mapped like the entries of simple tests. They
  // count nothing in the progress, as the total leaves them out.
  if (kinds & mkAdaptiveTests)
    for (const TAdaptiveTest* from : *source.AdaptiveTests()) {
      TAdaptiveTest* to = target.AdaptiveTests()->Add();
      to->SetText(from->Text());
      to->SetTime(from->Time());
      for (const TAdaptiveTestQuestion* node : *from->Questions()) {
        TAdaptiveTestQuestion* copy = to->Questions()->Add();
        copy->SetQuestionID(questions.NewID(node->QuestionID()));
        copy->SetParentID(questions.NewID(node->ParentID()));
        copy->SetCorrect(node->Correct());
      }
    }
  if (kinds & mkMetaVariables)
    for (const TMetaVariable* from : *source.MetaVariables()) {
      target.MetaVariables()->Add()->SetText(from->Text());
      step();
    }
  if (kinds & mkBinaryData) {
    TUniqueNames names(*target.BinariesData());
    for (const TBinaryData* from : *source.BinariesData()) {
      TBinaryData* to = target.BinariesData()->Add();
      to->SetData(from->Data());
      to->SetText(names.Take(from->Text()));
      step();
    }
  }
}

}  // namespace

void MergeExam(TExam& target, const TExam& source, unsigned kinds, TImportProgress& progress) {
  progress.Status(LoadStr(sImporting));
  progress.Maximum(MergeTotal(source, kinds));
  // Into a copy first: the open schema takes the result whole, or nothing of it.
  TExam work;
  CopyExam(target, work);
  Merge(work, source, kinds, progress);
  target.TakeLoaded(work);
  progress.Changed();
  progress.Finished(LoadStr(sImportCompleted));
}

}  // namespace rizuzu::impex
