/*
 * Shared helpers for the editor tests. PrepareApplication and IsolateSettings set up the process
 * before the tests run. MakeExam builds the one fixed model whose item indexes and IDs every test
 * relies on, and Snapshot flattens a model into text so that a before and after comparison catches
 * any write. DialogNamed, Click and RunWith drive the modal editors through a TModalAnswerer.
 * RunWith starts the answerer before calling the code that opens the dialog, then checks that
 * every step ran without failure.
 */
#include "editortesting.h"

#include <sstream>

#include <QAbstractButton>
#include <QSettings>

#include "webbrowser.h"

namespace rizuzu::testing {

// The offscreen platform is used only when none is set in the environment. The application
// attribute must be set before the application object is created, so this is called before that.
void PrepareApplication() {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  TWebBrowser::RegisterSchemes();
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

void IsolateSettings(const QString& folder) {
  // Both the native and the INI formats, in both the user and the system scope, are sent under
  // folder, so neither scope reaches the real settings.
  for (auto format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    QSettings::setPath(format, QSettings::UserScope, folder + QStringLiteral("/user"));
    QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/machine"));
  }
}

// Questions 0 to 3 are a single-answer, a multi-answer, a text and a point-on-picture question.
// Both answers belong to question 0. The tests address items by these indexes and IDs.
std::unique_ptr<TExam> MakeExam(const std::string& picturePath) {
  auto exam = std::make_unique<TExam>();
  TCategory* geography = exam->Categories()->Add();
  geography->SetText("Geography");
  geography->SetQuestions(2);
  exam->Categories()->Add()->SetText("History");

  TQuestion* q0 = exam->Questions()->Add();
  q0->SetText({"Capital of ", "France?"});
  q0->SetCategoryID(0);
  q0->SetDisplayID("1");
  TQuestion* q1 = exam->Questions()->Add();
  q1->SetText({"Kings of France"});
  q1->SetGrade({"Look it up."});
  q1->SetCategoryID(1);
  q1->SetQuestionType(TQuestionType::qtMulti);
  q1->SetCountCurrentAnswers(2);
  q1->SetAllAnswersMustBeCorrect(true);
  TQuestion* q2 = exam->Questions()->Add();
  q2->SetText({"Name a river"});
  q2->SetQuestionType(TQuestionType::qtText);
  TQuestion* q3 = exam->Questions()->Add();
  q3->SetText({"Where is the tower?"});
  q3->SetQuestionType(TQuestionType::qtPointOnPicture);
  q3->SetCountCurrentAnswers(1);
  q3->SetValue(picturePath);

  TAnswer* a0 = exam->Answers()->Add();
  a0->SetText({"Paris"});
  a0->SetQuestionID(0);
  a0->SetCost(1);
  TAnswer* a1 = exam->Answers()->Add();
  a1->SetText({"Lyon"});
  a1->SetQuestionID(0);
  a1->SetCost(0);

  TSimpleTest* simple = exam->SimpleTests()->Add();
  simple->SetText("Basics");
  simple->Questions()->Add()->SetQuestionID(0);
  simple->Questions()->Add()->SetQuestionID(2);

  TAdaptiveTest* adaptive = exam->AdaptiveTests()->Add();
  adaptive->SetText("Ladder");
  adaptive->SetTime(20);
  adaptive->ParseTree("0{1;2}");

  THelpItem* help = exam->HelpItems()->Add();
  help->SetTitle("Hints");
  help->SetText({"<b>Think</b> first."});
  help->Questions()->Add()->SetQuestionID(1);

  TBinaryData* binary = exam->BinariesData()->Add();
  binary->SetText("Photo.jpg");
  binary->SetData(TExam::EncodeStream("not really a picture"));
  // Cleared last, so any later Modified() comes from the editor under test.
  exam->SetModified(false);
  return exam;
}

// Each text line is bracketed, so line breaks and empty lines show up in the comparison. The
// modified flag is part of the snapshot.
std::string Snapshot(const TExam& exam) {
  std::ostringstream out;
  auto lines = [&](const TStrings& list) {
    for (const std::string& line : list) out << '[' << line << ']';
  };
  for (TCategory* c : *exam.Categories())
    out << "category " << c->ID() << ' ' << c->Text() << ' ' << c->Questions() << '\n';
  for (TQuestion* q : *exam.Questions()) {
    out << "question " << q->ID() << ' ' << q->CategoryID() << ' '
        << static_cast<int>(q->QuestionType()) << ' ' << q->DisplayID() << ' '
        << q->CountCurrentAnswers() << ' ' << q->Value() << ' ' << q->AllAnswersMustBeCorrect();
    lines(q->Text());
    lines(q->Grade());
    out << '\n';
  }
  for (TAnswer* a : *exam.Answers()) {
    out << "answer " << a->ID() << ' ' << a->QuestionID() << ' ' << a->Cost();
    lines(a->Text());
    out << '\n';
  }
  for (TSimpleTest* t : *exam.SimpleTests()) out << "simple " << t->Text() << ' ' << t->QuestionIDsText() << '\n';
  for (TAdaptiveTest* t : *exam.AdaptiveTests()) {
    out << "adaptive " << t->Text() << ' ' << t->Time();
    // Each adaptive node is written as (question, parent, correct).
    for (TAdaptiveTestQuestion* n : *t->Questions())
      out << " (" << n->QuestionID() << ',' << n->ParentID() << ',' << n->Correct() << ')';
    out << '\n';
  }
  for (THelpItem* h : *exam.HelpItems()) {
    out << "help " << h->Title() << ' ' << h->QuestionIDsText();
    lines(h->Text());
    out << '\n';
  }
  for (TBinaryData* b : *exam.BinariesData()) out << "binary " << b->Text() << ' ' << b->Data() << '\n';
  out << "modified " << exam.Modified() << '\n';
  return out.str();
}

// Matches a window by its objectName, the dialog's name as the cases give it.
TModalAnswerer::TMatch DialogNamed(const char* name) {
  const QString wanted = QString::fromLatin1(name);
  return [wanted](QWidget* window) { return window->objectName() == wanted; };
}

// A missing or disabled button fails the test instead of being clicked in vain.
void Click(QWidget* dialog, const char* name) {
  auto* button = Control<QAbstractButton>(dialog, name);
  QVERIFY2(button, name);
  QVERIFY2(button->isEnabled(), name);
  button->click();
}

// The answerer is started before open(), which blocks in the modal dialog while the answerer
// handles it. Afterwards, any recorded failure is reported, and an expected step that never ran
// fails the test too.
void RunWith(TModalAnswerer& answerer, const std::function<void()>& open) {
  answerer.Start();
  open();
  QVERIFY2(answerer.Failed().isEmpty(), qPrintable(answerer.Failed()));
  QVERIFY2(answerer.Done(), "a dialog step did not run");
}

}  // namespace rizuzu::testing
