// import-text: new schema, appending in place, and bad input that writes nothing.
#include <gtest/gtest.h>

#include "exam.h"
#include "tool_run.h"

namespace pxstool::test {
namespace {

// Tests the import-text command end to end through RunTool and reads the result back with TExam: a
// new schema from a text bank, a second import appended into a password-protected schema in place,
// and skipped blocks reported on stderr by line for both the text and GIFT formats. Bad input must
// leave the existing schema byte for byte as it was. kBank holds two questions of two answers
// each, which gives the "2 question(s) and 4 answer(s)" count; "Answer: a, b" marks two keys, so
// the second question becomes qtMulti.
const char* kBank = "1. One?\n\nA. yes\nB. no\n\nAnswer: A\n\n2. Two?\n\nA. x\nB. y\n\nAnswer: a, b\n";

TEST(ImportText, NewSchemaAndAppendingInPlace) {
  TTempDir dir;
  WriteFile(dir / "bank.txt", kBank);
  TRun run = RunTool({"import-text", dir / "bank.txt", "-o", dir / "bank.sch"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "Successfully imported 2 question(s) and 4 answer(s).\n");
  rizuzu::TExam exam;
  ASSERT_TRUE(exam.LoadFromFile(dir / "bank.sch", "", false));
  ASSERT_EQ(exam.Questions()->Count(), 2);
  EXPECT_EQ(exam.Questions()->Items(1)->DisplayID(), "2");
  EXPECT_EQ(exam.Questions()->Items(1)->QuestionType(), rizuzu::TQuestionType::qtMulti);

  // Into a protected schema, in place, to category 0, with no option.
  exam.Categories()->Add()->SetText("Imported");
  // The schema is saved with a category and a password so that the next import must open it with
  // "pw" and find category 0; an unknown category such as 9 is refused below.
  exam.SaveToFile(dir / "bank.sch", "pw");
  run = RunTool({"import-text", dir / "bank.txt", "--into", dir / "bank.sch", "--password", "pw",
                 "--options", "0", "--category", "0"},
                dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  ASSERT_TRUE(exam.LoadFromFile(dir / "bank.sch", "pw", false));
  ASSERT_EQ(exam.Questions()->Count(), 4);
  // The appended questions follow the first two, so index 2 is the first imported block again, and
  // its number prefix stays in the text.
  EXPECT_EQ(exam.Questions()->Items(2)->Text()[0], "1. One?");
  EXPECT_EQ(exam.Questions()->Items(2)->CategoryID(), 0);
}

// The counts go to stdout for scripts, each block left out or changed to stderr with
// its line, for the text import and for the item bank formats alike.
TEST(ImportText, FindingsGoToStderrByLine) {
  TTempDir dir;
  WriteFile(dir / "bank.txt", std::string("1. Q\nA. x\n\n") + kBank);
  TRun run = RunTool({"import-text", dir / "bank.txt", "-o", dir / "bank.sch"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "Successfully imported 2 question(s) and 4 answer(s).\n");
  EXPECT_EQ(run.Err, "pxstool: " + dir / "bank.txt" + ": Skipped: line 1: no answers (no line \"A.\" after a "
                     "blank line), so the block is no question\n");

  WriteFile(dir / "bank.gift", "What? {}\n\n2 + 2 = {=4 ~5}\n\nLast {~a ~b}\n");
  run = RunTool({"import", "gift", dir / "bank.gift", "-o", dir / "gift.sch"}, dir.Path());
  ASSERT_EQ(run.Status, 0) << run.Err;
  EXPECT_EQ(run.Out, "Imported 1 question, 2 answers. Skipped 2.\n");
  const std::string gift = "pxstool: " + dir / "bank.gift";
  EXPECT_EQ(run.Err,
            gift + ": Skipped: line 1: essay questions cannot be kept in a schema\n" + gift +
            ": Skipped: line 5: no answer is correct (no \"=\" and no positive "
            "weight)\n");
}

TEST(ImportText, BadInputWritesNothing) {
  TTempDir dir;
  WriteFile(dir / "bank.txt", kBank);
  // The length 7 keeps both NUL bytes, which a bare literal would cut off.
  WriteFile(dir / "binary.txt", std::string("1. Q\n\0\0", 7));
  ASSERT_EQ(RunTool({"import-text", dir / "bank.txt", "-o", dir / "exam.sch"}, dir.Path()).Status, 0);
  const std::string before = ReadFile(dir / "exam.sch");
  struct TCase {
    std::vector<std::string> Args;
    int Status;
    std::string Message;
  } cases[] = {
      {{"import-text", dir / "binary.txt", "--into", dir / "exam.sch"}, 1, "is not a text file"},
      {{"import-text", dir.Path().string(), "--into", dir / "exam.sch"}, 3, "not a regular file"},
      {{"import-text", dir / "bank.txt", "--into", dir / "exam.sch", "--category", "9"}, 1,
       "no category with ID 9"},
      {{"import-text", dir / "bank.txt", "--into", dir / "exam.sch", "--password", "wrong"}, 1,
       "wrong password"},
      {{"import-text", dir / "bank.txt"}, 2, "give -o"},
      {{"import-text", dir / "bank.txt", "-o", dir / "x.sch", "--options", "8"}, 2, "--options"},
  };
  for (const TCase& c : cases) {
    const TRun run = RunTool(c.Args, dir.Path());
    EXPECT_EQ(run.Status, c.Status) << c.Message;
    EXPECT_NE(run.Err.find(c.Message), std::string::npos) << run.Err;
    EXPECT_EQ(ReadFile(dir / "exam.sch"), before);
  }
  // The refused --options 8 run never creates its output file.
  EXPECT_FALSE(std::filesystem::exists(dir / "x.sch"));
}

}  // namespace
}  // namespace pxstool::test
