/*
 * Prints a schema into text, field by field, for tests that compare two schemas. ContentText
 * covers categories, questions, answers, simple tests and binary items, with their IDs and the
 * next ID of each list. WholeText puts the header, options, adaptive tests, help items and meta
 * variables before that. Two schemas count as equal when their texts are equal, and a failing
 * comparison shows the first line that differs.
 */
#include "examtext.h"

#include <sstream>

namespace rizuzu::exchange::test {

namespace {

// Each line is quoted and followed by a space, inside brackets: {"a","b"} gives ["a" "b" ] and an
// empty list gives [].
std::string Lines(const TStrings& lines) {
  std::string text = "[";
  for (const std::string& l : lines) text += "\"" + l + "\" ";
  return text + "]";
}

}  // namespace

std::string ContentText(const TExam& e) {
  std::ostringstream out;
  // NextID is printed, so IDs still in use by deleted items count in a comparison too.
  out << "categories next " << e.Categories()->NextID() << "\n";
  for (const TCategory* c : *e.Categories())
    out << "category " << c->ID() << " \"" << c->Text() << "\" " << c->Questions() << "\n";
  out << "questions next " << e.Questions()->NextID() << "\n";
  for (const TQuestion* q : *e.Questions())
    out << "question " << q->ID() << " cat " << q->CategoryID() << " type "
        << static_cast<int>(q->QuestionType()) << " display \"" << q->DisplayID() << "\" count "
        << q->CountCurrentAnswers() << " value \"" << q->Value() << "\" strict "
        << q->AllAnswersMustBeCorrect() << "\n  text " << Lines(q->Text()) << "\n  grade "
        << Lines(q->Grade()) << "\n";
  out << "answers next " << e.Answers()->NextID() << "\n";
  for (const TAnswer* a : *e.Answers())
    out << "answer " << a->ID() << " of " << a->QuestionID() << " cost " << a->Cost() << " "
        << Lines(a->Text()) << "\n";
  for (const TSimpleTest* t : *e.SimpleTests())
    out << "simple test \"" << t->Text() << "\" " << t->QuestionIDsText() << "\n";
  for (const TBinaryData* b : *e.BinariesData())
    out << "binary \"" << b->Text() << "\" " << b->Data().size() << " "
        << std::hash<std::string>()(b->Data()) << "\n";
  return out.str();
}

std::string WholeText(const TExam& e) {
  std::ostringstream out;
  // Booleans print as 1 or 0, the show and define values run together without spaces, and enums
  // are cast to int so they print as numbers.
  out << "title \"" << e.Title() << "\" short \"" << e.ShortTitle() << "\" maker \""
      << e.Manufacturer() << "\" time " << e.Time() << " total " << e.TotalScore() << " pass "
      << e.PassingScore() << " copyright \"" << e.Copyright() << "\"\n"
      << "description " << Lines(e.Description()) << "\nmail " << Lines(e.Mail()) << "\neula "
      << Lines(e.EULA()) << "\nshow " << e.ShowScoreResult() << e.ShowCategoriesResult()
      << " image \"" << e.ImageFile() << "\" define " << e.DefineCustomTest()
      << static_cast<int>(e.DefineTimer()) << e.DefinePause() << static_cast<int>(e.DefineGrade())
      << static_cast<int>(e.DefineRandomize()) << " web \"" << e.Web() << "\" email \""
      << e.Email() << "\" caption \"" << e.InteractiveItemCaption() << "\"\n"
      << "guid " << e.Guid() << " created \"" << e.Created() << "\" version " << e.Version()
      << " app \"" << e.AppVersion() << "\" icon " << e.IconData().size() << "\n";
  for (const TAdaptiveTest* t : *e.AdaptiveTests())
    out << "adaptive \"" << t->Text() << "\" " << t->Time() << " " << t->TreeText() << "\n";
  for (const THelpItem* h : *e.HelpItems())
    out << "help \"" << h->Title() << "\" " << Lines(h->Text()) << " " << h->QuestionIDsText() << "\n";
  for (const TMetaVariable* m : *e.MetaVariables()) out << "meta \"" << m->Text() << "\"\n";
  // The header part comes first, so in a WholeText comparison a header difference is the first one
  // seen.
  return out.str() + ContentText(e);
}

}  // namespace rizuzu::exchange::test
