/*
 * Tests the text importer end to end: ImportText on text held in memory is checked against a
 * one-line-per-question rendering of the resulting exam, and ImportTextFile is run on files
 * written to a per-process temporary folder. A recording progress sink can also abort the import
 * at a chosen position. The cases cover the block format (header line, blank line, lettered
 * answers, an optional Answer: line and grade text), the import options, the findings and the
 * report string, and encoding detection. They also check that bad files are refused with the
 * schema unchanged, that a large file reports progress in steps, and the header rule on its own.
 * The last test imports the example block embedded in the manual's HTML page.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "impexstrings.h"
#include "importtext.h"
#include "schemalimits.h"

using namespace rizuzu;
using namespace rizuzu::impex;
namespace fs = std::filesystem;

namespace {

// Renders a text's lines as one string with "/" between them, so {"a", "b"} gives "a/b" and an
// empty list gives an empty string.
std::string Join(const TStrings& lines) {
  std::string text;
  for (const std::string& line : lines) text += (text.empty() ? "" : "/") + line;
  return text;
}

// One line per question: text, type, display ID, answers (* = correct), grade.
std::string Describe(const TExam& exam) {
  // For example, a multiple-choice question "Q" with display ID "12", answers "x" (correct) and
  // "y", and grade "g" renders as "Q [M 12] (x*) (y) => g".
  std::string out;
  for (const TQuestion* q : *exam.Questions()) {
    out += Join(q->Text());
    out += q->QuestionType() == TQuestionType::qtMulti ? " [M" : " [S";
    out += q->DisplayID().empty() ? "]" : " " + q->DisplayID() + "]";
    // Answers come in the order OfQuestion returns them for the question's ID, and an answer with
    // a non-zero Cost is marked correct with "*".
    for (const TAnswer* a : exam.Answers()->OfQuestion(q->ID()))
      out += " (" + Join(a->Text()) + (a->Cost() ? "*" : "") + ")";
    // A question without a grade gets no " => " part, which keeps the expected strings of the
    // plain cases short.
    if (!q->Grade().empty()) out += " => " + Join(q->Grade());
    out += "\n";
  }
  return out;
}

// One table row: Name labels failures through SCOPED_TRACE, Options holds the import flags, and
// Expected is what Describe must print; an empty Expected means nothing was imported.
struct TCase {
  const char* Name;
  const char* Text;
  int Options;
  const char* Expected;
};

// In the expected texts, "//" marks a blank line inside a joined text, because Join puts an empty
// entry between two slashes; the Hex2 grade takes in the "-1. No" and "1) No" blocks because
// neither is a header line. In the first case, "{B}" becomes "{ANSWER:ID=1}".
const TCase kCases[] = {
    {"the example block", "12. Which planets are gas giants?\n\nA. Jupiter\nB. Mars\nC. Saturn\n\n"
     "Answer: A, C\nBoth are gas giants; see {B} for a rocky planet.\n\n13. Next\n\nA. x\n",
     0,
     "12. Which planets are gas giants? [M] (A. Jupiter*) (B. Mars) (C. Saturn*) => Both are gas "
     "giants; see {ANSWER:ID=1} for a rocky planet.\n13. Next [S] (A. x)\n"},
    {"no header line", "What?\n\nA. x\nAnswer: A\n", tioAll, ""},
    {"lines before the first block are ignored", "Title\nintro\n\n1. Q\n\nA. x\n", 0,
     "1. Q [S] (A. x)\n"},
    {"a header under a non-blank line stays in its block", "1. Q\n2. still Q\n\nA. x\n", 0,
     "1. Q/2. still Q [S] (A. x)\n"},
    {"a block without A. after a blank line is skipped", "1. Q\nA. x\n\n2. R\n\nA. y\n", 0,
     "2. R [S] (A. y)\n"},
    {"lower-case letters and no blanks", "1. Q\n\nA. x\nB. y\nC. z\n\nAnswer: a,c\n", 0,
     "1. Q [M] (A. x*) (B. y) (C. z*)\n"},
    {"a part counts by its first character", "1. Q\n\nA. x\nB. y\nC. z\n\nAnswer: AC\n", 0,
     "1. Q [S] (A. x*) (B. y) (C. z)\n"},
    {"no Answer: line leaves all wrong and takes the rest as grade",
     "1. Q\n\nA. x\nB. y\n\nsee\nmore\n", 0, "1. Q [S] (A. x) (B. y) => see/more\n"},
    {"lines before Answer: are dropped; only the first Answer: counts",
     "1. Q\n\nA. x\nB. y\n\nnote\nAnswer: B\nwhy\nAnswer: A\n", 0,
     "1. Q [S] (A. x) (B. y*) => why/Answer: A\n"},
    {"number as display ID", "12. Which?\n\nA. x\n", tioDisplayID, "Which? [S 12] (A. x)\n"},
    {"line breaks but not on one-line texts", "1. Q\nmore\n\nA. x\nstill x\nB. y\n\nAnswer: B\ng1\ng2\n",
     tioLineBreaks, "1. Q<br>/more [S] (A. x<br>/still x) (B. y*) => g1<br>/g2\n"},
    {"answer letters removed", "1. Q\n\nA. Jupiter\nB.Mars\n", tioRemoveAnswerChar,
     "1. Q [S] (Jupiter) (Mars)\n"},
    {"references: upper-case letters of existing answers only",
     "1. Q\n\nA. x\nB. y\n\nAnswer: A\n{A} {a} {C} {B}{A}\n", 0,
     "1. Q [S] (A. x*) (B. y) => {ANSWER:ID=0} {a} {C} {ANSWER:ID=1}{ANSWER:ID=0}\n"},
    {"an answer open at the end of the file is closed", "1. Q\n\nA. x\nB. y", 0,
     "1. Q [S] (A. x) (B. y)\n"},
    {"letters out of order stay in the answer", "1. Q\n\nA. x\nC. y\nB. z\n", 0,
     "1. Q [S] (A. x/C. y) (B. z)\n"},
    {"CR and CR LF line ends, blanks and control characters trimmed",
     "\t 1. Q \x01\r\r\n  a. x\r\nb. y \r\n\r\nAnswer: b\r", 0, "1. Q [S] (a. x) (b. y*)\n"},
    {"headers: hexadecimal and signs; -1 and 1) are none",
     "$1F. Hex\n\nA. x\n\n0x10.Hex2\n\nA. y\n\n-1. No\n\nA. z\n\n1) No\n\nA. w\n\n+5. Yes\n\nA. v\n",
     tioDisplayID,
     "Hex [S $1F] (A. x)\nHex2 [S 0x10] (A. y) => -1. No//A. z//1) No//A. w\n"
     "Yes [S +5] (A. v)\n"},
    {"blank lines at the ends of texts go", "1. Q\n\n\nA. x\n\nAnswer: A\n\n\ng\n\n", tioLineBreaks,
     "1. Q [S] (A. x*) => g\n"},
};

TEST(TextImport, Cases) {
  for (const TCase& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Each case gets a fresh exam, so answer IDs in the expected references start anew and the
    // counts compare with this case alone.
    TExam exam;
    TImportProgress quiet;
    // The -1 is the category every imported question gets, which the loop at the end checks.
    const TTextImportResult result = ImportText(exam, c.Text, c.Options, -1, quiet);
    EXPECT_EQ(Describe(exam), c.Expected);
    // The returned counts must equal what the exam holds, because the exam started empty.
    EXPECT_EQ(result.Questions, exam.Questions()->Count());
    EXPECT_EQ(result.Answers, exam.Answers()->Count());
    for (const TQuestion* q : *exam.Questions()) EXPECT_EQ(q->CategoryID(), -1);
  }
}

// Recorded progress, optionally failing at a position.
struct TRecorder : TImportProgress {
  std::vector<std::string> Events;
  // Position throws when it is handed exactly this value; the default -1 leaves a run
  // uninterrupted as long as no position is -1.
  int FailAt = -1;
  void Status(const std::string& text) override { Events.push_back("status " + text); }
  void Maximum(int value) override { Events.push_back("max " + std::to_string(value)); }
  void Position(int value) override {
    // The throw comes before recording, so the position that failed never shows up in Events.
    if (value == FailAt) throw std::runtime_error("stopped");
    Events.push_back("pos " + std::to_string(value));
  }
  void Changed() override { Events.push_back("changed"); }
  void Finished(const std::string& text) override { Events.push_back("done " + text); }
};

class TextFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process ID in the folder name keeps test processes running at the same time apart;
    // TearDown removes the folder with everything in it.
    FDir = fs::temp_directory_path() / ("rizuzu-textimport-" + std::to_string(::getpid()));
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = (FDir / name).string();
    // Binary mode writes the bytes unchanged, so CR, NUL and non-UTF-8 bytes reach the importer as
    // given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  fs::path FDir;
};

TEST_F(TextFileTest, ImportsIntoTheSchemaWithItsCategoryAndReports) {
  TExam exam;
  TCategory* category = exam.Categories()->Add();
  category->SetText("Planets");
  exam.Questions()->Add()->SetText({"Earlier"});  // keeps its place and ID
  exam.Answers()->Add();
  // Cleared so that the check below shows the import itself set Modified.
  exam.SetModified(false);
  TRecorder progress;
  const std::string file = Write("q.txt", "1. Q\n\nA. x\nB. y\n\nAnswer: B\n\n2. R\n\nA. z\n");
  ImportTextFile(exam, file, 0, category->ID(), progress);
  ASSERT_EQ(exam.Questions()->Count(), 3);
  EXPECT_TRUE(exam.Modified());
  // The first imported question follows the earlier one, at index 1 with ID 1, and it carries the
  // category passed in.
  EXPECT_EQ(exam.Questions()->Items(1)->ID(), 1);
  EXPECT_EQ(exam.Questions()->Items(1)->CategoryID(), category->ID());
  EXPECT_EQ(exam.Answers()->OfQuestion(1).size(), 2u);
  // The report counts only what was imported, 2 questions and 3 answers, and not the question and
  // answer already in the exam.
  const std::vector<std::string> expected = {
      "status Reading file...", "status Importing...", "max 10", "pos 7", "pos 10", "changed",
      "done Successfully imported 2 question(s) and 3 answer(s)."};
  EXPECT_EQ(progress.Events, expected);
}

// Whatever goes wrong, the schema is as it was: nothing half-imported.
TEST_F(TextFileTest, BadInputLeavesTheSchemaAsItWas) {
  // A FIFO exists but is not a regular file, so it must be refused just as a folder is.
  const std::string fifo = (FDir / "fifo.txt").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string big = (FDir / "big.txt").string();
  { std::ofstream(big) << "x"; }
  // One byte over the size limit; resize_file extends the file without writing its content.
  fs::resize_file(big, MaxTextImportSize + 1);
  const std::string text = Write("ok.txt", "1. Q\n\nA. x\n\n2. R\n\nA. y\n\n3. S\n\nA. z\n");
  // One question more than an import may add: refused at that question.
  std::string many;
  for (std::uint64_t i = 1; i <= MaxImportedQuestions + 1; ++i)
    many += std::to_string(i) + ". Q\n\nA. x\n\n";
  // Each case names a file, a progress position at which to abort (-1 for none) and a piece of the
  // expected error message; the binary file is built with an explicit length of 13 so that its NUL
  // byte and the two bytes after it are kept.
  struct TBad {
    std::string File;
    int FailAt;
    std::string Message;
  } cases[] = {
      {(FDir / "missing.txt").string(), -1, "no such file"},
      {FDir.string(), -1, "not a regular file"},
      {fifo, -1, "not a regular file"},
      {big, -1, "too large"},
      {Write("bin.txt", std::string("1. Q\n\nA. x\0\x01\x02", 13)), -1, "is not a text file"},
      {text, 4, "stopped"},  // fails after the first block went in
      {Write("many.txt", many), -1, "more than 100,000 questions, more than one import may add"},
  };
  for (const TBad& c : cases) {
    SCOPED_TRACE(c.File);
    TExam exam;
    // A real schema is the target, so the comparison below would notice any object added, even in
    // the case that aborts after its first block went in.
    ASSERT_TRUE(exam.LoadFromFile(RIZUZU_SAMPLE_SCHEMA, "", false));
    // A snapshot of the whole schema, compared with the schema after the failure.
    const std::string before = exam.SaveToString("");
    TRecorder progress;
    progress.FailAt = c.FailAt;
    try {
      ImportTextFile(exam, c.File, 0, -1, progress);
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
    EXPECT_EQ(exam.SaveToString(""), before);
    EXPECT_FALSE(exam.Modified());
    // The progress sink never hears of a change for a failed import.
    EXPECT_EQ(std::count(progress.Events.begin(), progress.Events.end(), "changed"), 0);
  }
}

TEST_F(TextFileTest, EmptyAndWindows1252Files) {
  TExam exam;
  TRecorder progress;
  // An empty file is no error: it imports nothing and reports zero counts.
  EXPECT_EQ(ImportTextFile(exam, Write("empty.txt", ""), 0, -1, progress).Report,
            "Successfully imported 0 question(s) and 0 answer(s).");
  // Nothing was imported, so the exam is not marked modified.
  EXPECT_FALSE(exam.Modified());

  // A bank written on Windows: its quotes, dashes and euro sign are no control characters.
  const TTextImportResult result = ImportTextFile(
      exam, Write("cp1252.txt", "1. It\x92s \x93q\x94 \x80 \x96 \x81\n\nA. caf\xE9\n\nAnswer: A\n"),
      0, -1, progress);
  // The content is not UTF-8, so the importer reads it as Windows-1252 and says so in a single
  // finding and in the report.
  EXPECT_TRUE(result.ReadAsWindows1252);
  EXPECT_EQ(result.Findings, std::vector<std::string>{LoadStr(sReadAsWindows1252)});
  EXPECT_NE(result.Report.find("read as Windows-1252"), std::string::npos) << result.Report;
  EXPECT_EQ(exam.Questions()->Items(0)->Text()[0],
            "1. It\u2019s \u201Cq\u201D \u20AC \u2013 \u0081");
  EXPECT_EQ(exam.Answers()->Items(0)->Text()[0], "A. caf\u00E9");

  // UTF-8 with a byte order mark is taken as it is.
  const TTextImportResult utf8 =
      ImportTextFile(exam, Write("utf8.txt", "\xEF\xBB\xBF" "1. Caf\xC3\xA9\n\nA. x\n"), 0, -1,
                     progress);
  // A byte order mark followed by valid UTF-8 needs no fallback and gives no findings.
  EXPECT_FALSE(utf8.ReadAsWindows1252);
  EXPECT_TRUE(utf8.Findings.empty());
  // Index 1, because this import goes into the same exam after the Windows-1252 one; the mark does
  // not end up in the text.
  EXPECT_EQ(exam.Questions()->Items(1)->Text()[0], "1. Caf\xC3\xA9");
}

// Every block left out and every change is reported with its line; a block that would
// give a question without text is one of them, and the schema stays saveable.
TEST_F(TextFileTest, SkippedAndChangedBlocksAreReportedByLine) {
  const std::string text =
      "1. Q\nA. x\n"                                // 1-2: no blank line before the answers
      "\n7.\n\nA. a\n"                             // 4: only a number
      "\n2. R\n\nA. y\nB. z\n\nnote\nAnswer: B, E, AC\n"  // 8: 13 dropped, 14: E and AC
      "\n3. S\n\nA. w\n";                          // 16: fine
  TExam exam;
  ASSERT_TRUE(exam.LoadFromFile(RIZUZU_SAMPLE_SCHEMA, "", false));
  const int before = exam.Questions()->Count();
  TRecorder progress;
  const TTextImportResult result = ImportTextFile(exam, Write("mixed.txt", text), tioAll, -1, progress);
  EXPECT_EQ(result.Questions, 2);
  EXPECT_EQ(exam.Questions()->Count(), before + 2);
  const std::vector<std::string> expected = {
      "Skipped: line 1: no answers (no line \"A.\" after a blank line), so the block is no question",
      "Skipped: line 4: the question has no text after its number",
      "Note: line 13: 1 line(s) between the answers and \"Answer:\" were left out",
      "Note: line 14: \"Answer:\" names \"E\", which is no answer of the question",
      "Note: line 14: \"Answer:\" part \"AC\" marks answer A only",
  };
  EXPECT_EQ(result.Findings, expected);
  // The summary counts 3 answers: y and z of block "2. R" and w of block "3. S".
  EXPECT_EQ(result.Summary, "Successfully imported 2 question(s) and 3 answer(s).");
  // The wizard gets at most 255 bytes: the counts, the findings that fit, how many more.
  EXPECT_LE(result.Report.size(), 255u);
  // The report opens with the summary and the first finding; with five findings and "3 more"
  // announced, exactly two findings fit.
  EXPECT_EQ(result.Report.rfind(result.Summary + "\n" + expected[0] + "\n", 0), 0u) << result.Report;
  EXPECT_NE(result.Report.find("\n... and 3 more."), std::string::npos) << result.Report;
  EXPECT_EQ(progress.Events.back(), "done " + result.Report);
  EXPECT_NO_THROW(exam.SaveToString(""));

  // Without the number taken as ID, "7." is the question's text.
  TExam plain;
  const TTextImportResult kept = ImportTextFile(plain, Write("mixed.txt", text), 0, -1, progress);
  EXPECT_EQ(kept.Questions, 3);
  EXPECT_EQ(plain.Questions()->Items(0)->Text()[0], "7.");
  EXPECT_NO_THROW(plain.SaveToString(""));
}

// A large file reports its progress in bounded steps that only go forward.
TEST_F(TextFileTest, ProgressOfALargeFile) {
  std::string text;
  // Each block is seven lines, so 20000 blocks make 140000 lines and the last position must be
  // exactly 140000.
  for (int i = 1; i <= 20000; ++i) text += std::to_string(i) + ". Q\n\nA. x\nB. y\n\nAnswer: A\n\n";
  TExam exam;
  TRecorder progress;
  const TTextImportResult result = ImportTextFile(exam, Write("large.txt", text), 0, -1, progress);
  EXPECT_EQ(result.Questions, 20000);
  int last = 0, reports = 0;
  for (const std::string& e : progress.Events)
    if (e.rfind("pos ", 0) == 0) {
      const int at = std::stoi(e.substr(4));
      EXPECT_GT(at, last);
      last = at;
      ++reports;
    }
  EXPECT_EQ(last, 140000);
  // Between 100 and 1001 reports: progress comes in bounded steps rather than once per block.
  EXPECT_LE(reports, 1001);
  EXPECT_GE(reports, 100);
}

TEST(TextImport, HeaderLines) {
  // Accepted: leading zeros, no space after the dot, a sign (except "-1"), hexadecimal with "$" or
  // "0x"/"0X" in either letter case, and a header with nothing after the dot.
  for (const char* yes : {"1. What", "12.How", "007. x", "-2. x", "$ff. x", "0X1a. x", "+0."})
    EXPECT_TRUE(IsHeaderLine(yes)) << yes;
  // Refused: ")" instead of ".", a letter, "-1", no digits, no dot, two signs, an eleven-digit
  // number, a prefix without digits, and leading blank space.
  for (const char* no : {"1) x", "A. x", "-1. x", "1 2. x", ". x", "12", "+-3. x", "99999999999. x",
                         "$. x", "0x. x", " 1. x"})
    EXPECT_FALSE(IsHeaderLine(no)) << no;
}

}  // namespace

// The manual's example of the format imports as the page says: two questions, the first
// with two correct answers and an answer reference in its grade.
TEST(TextImport, ManualExample) {
  std::ifstream in(MANUAL_DIR "/import-text.html");
  ASSERT_TRUE(in);
  // The whole page is read into one string.
  const std::string html((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::string open = "<pre class=\"example\" id=\"example-text\">";
  const auto start = html.find(open);
  ASSERT_NE(start, std::string::npos);
  const auto end = html.find("</pre>", start);
  // The text between the end of the opening tag and the next "</pre>" is the example, taken
  // without changes.
  const std::string text = html.substr(start + open.size(), end - start - open.size());
  rizuzu::TExam exam;
  exam.Reset();
  TImportProgress progress;
  // The -1 leaves the imported questions without a category.
  const auto result = rizuzu::impex::ImportText(exam, text, 7, -1, progress);
  EXPECT_EQ(result.Questions, 2);
  EXPECT_EQ(result.Answers, 5);
  ASSERT_EQ(exam.Questions()->Count(), 2);
  EXPECT_EQ(exam.Questions()->Items(0)->QuestionType(), rizuzu::TQuestionType::qtMulti);
  EXPECT_EQ(exam.Questions()->Items(1)->QuestionType(), rizuzu::TQuestionType::qtSingle);
  ASSERT_FALSE(exam.Questions()->Items(0)->Grade().empty());
  // The grade of the first question holds a resolved answer reference.
  EXPECT_NE(exam.Questions()->Items(0)->Grade()[0].find("{ANSWER:ID="), std::string::npos);
}
