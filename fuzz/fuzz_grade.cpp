// pxstool grade's answers file: any bytes as the answers to a simple or an adaptive
// test of a schema with a question of every kind. The tool reports bad answers and
// grades good ones; it must not crash, whatever the file holds.
#include <cstdint>
#include <iostream>
#include <sstream>
#include <string>

#include "commands.h"
#include "exam.h"
#include "options.h"
#include "fuzz_support.h"

namespace {

using namespace rizuzu;

// Questions 0 to 4, one of each kind, with answers 10 to 18; simple test 0 asks them
// all and question 0 twice, adaptive test 0 walks 0, then 1 or 2, then 3 or 4.
const std::string& SchemaFile() {
  static const std::string path = [] {
    TExam exam;
    exam.SetProgramVersion("1.0");
    exam.SetTotalScore(10);
    exam.SetPassingScore(5);
    TCategory* c = exam.Categories()->Add();
    c->SetID(0);
    c->SetText("Category");
    for (int type = 0; type <= 4; ++type) {
      TQuestion* q = exam.Questions()->Add();
      q->SetID(type);
      q->SetCategoryID(type % 2 ? 0 : -1);
      q->SetQuestionType(static_cast<TQuestionType>(type));
      q->SetText({"question"});
      q->SetAllAnswersMustBeCorrect(type == 1);
    }
    const int owners[] = {0, 0, 1, 1, 1, 2, 3, 4, 4};
    const char* texts[] = {"a", "b", "c", "d", "e", "Paris", "Ab", "1.1:9.9", "20.20:30.30"};
    for (int i = 0; i < 9; ++i) {
      TAnswer* a = exam.Answers()->Add();
      a->SetID(10 + i);
      a->SetQuestionID(owners[i]);
      a->SetText({texts[i]});
      a->SetCost(1 + i % 2);
    }
    TSimpleTest* simple = exam.SimpleTests()->Add();
    simple->SetText("Simple");
    for (int id : {0, 1, 2, 3, 4, 0}) simple->Questions()->Add()->SetQuestionID(id);
    TAdaptiveTest* adaptive = exam.AdaptiveTests()->Add();
    adaptive->SetText("Adaptive");
    adaptive->ParseTree("0{1{3;4};2}");
    const std::string file = fuzzing::ScratchFolder() + "grade.sch";
    exam.SaveToFile(file, "");
    return file;
  }();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The report and the messages are not what is looked at here.
  static std::ostringstream sink;
  static const bool quiet = [] {
    std::cout.rdbuf(sink.rdbuf());
    std::cerr.rdbuf(sink.rdbuf());
    return true;
  }();
  (void)quiet;
  sink.str(std::string());
  const std::string answers = fuzzing::ScratchFolder() + "answers.json";
  fuzzing::WriteFile(answers, std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  // A refused file ends the command by an exception that pxstool's main turns into its
  // message and status, as here.
  int status = 0;
  try {
    status = pxstool::CmdGrade(
        {data[0] & 1 ? "--adaptive" : "--simple", "0", "--answers", answers, SchemaFile()});
  } catch (const pxstool::Failure& f) {
    status = f.Status;
  } catch (const pxstool::UsageError&) {
    fuzzing::Fail("a usage error for a fixed command line");
  }
  if (status != 0 && status != 1) fuzzing::Fail("an exit status grade does not give");
  return 0;
}
