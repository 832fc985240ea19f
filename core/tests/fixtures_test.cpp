// Schemas of fixed bytes in golden/schemas, written once and checked by hand against
// the file format (element names and order, the four key constants, the codec, the
// line layout of base64 and embedded files): every build must read them to the values
// below, and today's writer must write the same bytes again. A change that renames an
// element in writer and reader alike, or moves a digit of a key, passes a test that only
// writes and reads back; it fails here, as it would fail every file already written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "exam.h"

namespace fs = std::filesystem;

namespace rizuzu {
namespace {

const fs::path kDir = fs::path(RIZUZU_GOLDEN_DIR) / "schemas";

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string Joined(const TStrings& lines) {
  std::string s;
  for (const std::string& l : lines) s += "[" + l + "]";
  return s;
}

// The whole model as text, one value a line.
std::string Values(const TExam& e) {
  std::ostringstream s;
  s << "guid " << e.Guid() << "\ncreated " << e.Created() << "\nversion " << e.Version()
    << "\napp " << e.AppVersion() << "\ntitle " << e.Title() << "\nshort " << e.ShortTitle()
    << "\nmaker " << e.Manufacturer() << "\ncopyright " << e.Copyright()
    << "\ndescription " << Joined(e.Description()) << "\nmail " << Joined(e.Mail())
    << "\nweb " << e.Web() << " " << e.Email() << "\nimage " << e.ImageFile()
    << "\nscores " << e.TotalScore() << " " << e.PassingScore() << " " << e.Time()
    << "\nflags " << e.ShowScoreResult() << e.ShowCategoriesResult() << e.DefineCustomTest()
    << int(e.DefineTimer()) << e.DefinePause() << int(e.DefineGrade())
    << int(e.DefineRandomize()) << "\ncaption " << e.InteractiveItemCaption()
    << "\neula " << Joined(e.EULA()) << "\n";
  for (const TCategory* c : *e.Categories())
    s << "category " << c->ID() << " " << c->Text() << " " << c->Questions() << "\n";
  for (const TQuestion* q : *e.Questions())
    s << "question " << q->ID() << " cat " << q->CategoryID() << " type "
      << int(q->QuestionType()) << " #" << q->DisplayID() << " " << Joined(q->Text()) << " grade "
      << Joined(q->Grade()) << " current " << q->CountCurrentAnswers() << " all "
      << q->AllAnswersMustBeCorrect() << " value " << q->Value() << "\n";
  for (const TAnswer* a : *e.Answers())
    s << "answer " << a->ID() << " of " << a->QuestionID() << " " << Joined(a->Text()) << " "
      << a->Cost() << "\n";
  for (const TSimpleTest* t : *e.SimpleTests()) s << "simple " << t->Text() << " " << t->QuestionIDsText() << "\n";
  for (const TAdaptiveTest* t : *e.AdaptiveTests()) {
    s << "adaptive " << t->Text() << " " << t->Time() << " " << t->TreeText() << ":";
    for (const TAdaptiveTestQuestion* n : *t->Questions())
      s << " " << n->QuestionID() << "/" << n->ParentID() << (n->Correct() ? "+" : "-");
    s << "\n";
  }
  for (const THelpItem* h : *e.HelpItems())
    s << "help " << h->Title() << " " << Joined(h->Text()) << " " << h->QuestionIDsText() << "\n";
  for (const TMetaVariable* m : *e.MetaVariables()) s << "meta " << m->Text() << "\n";
  for (const TBinaryData* b : *e.BinariesData())
    s << "binary " << b->Text() << " " << TExam::DecodeToStream(b->Data()).size() << "\n";
  s << "icon " << TExam::DecodeToStream(e.IconData()).size() << "\n";
  return s.str();
}

struct TFixture {
  const char* File;
  const char* Password;
  const char* Values;
};

const TFixture kFixtures[] = {
    {"plain.sch", "",
     "guid {0B7E4C1A-2D3F-4A5B-8C6D-7E8F9A0B1C2D}\ncreated 17/12/2026 10:00:00\nversion 4\n"
     "app 1.0.0.0\ntitle Plain fixture\nshort Plain\nmaker Fixture maker\n"
     "copyright (C) fixture\n"
     "description [<p>First line</p>][<p>Second line \xC3\xA9 \xE2\x82\xAC</p>]\n"
     "mail [1 Example Street][Exampletown]\nweb https://example.org/plain plain@example.org\n"
     "image \nscores 200 150 45\nflags 1012010\ncaption Open it\neula [<p>Licence</p>]\n"
     "category 5 Second made 1\ncategory 2 First made 2\n"
     "question 0 cat 2 type 0 #1 [<p>Capital of France?</p>] grade [<p>Paris.</p>] current 1 all 0 value \n"
     "question 1 cat 2 type 1 #2 [<p>Rivers?</p>] grade  current 2 all 1 value \n"
     "question 2 cat 5 type 3 #3a [Type ][DNA] grade  current 0 all 0 value \n"
     "answer 0 of 0 [Paris] 1\nanswer 1 of 0 [Lyon] 0\nanswer 2 of 1 [Danube] 1\n"
     "answer 3 of 1 [Alps] -1\nanswer 4 of 2 [DNA] 2\n"
     "simple All 0;2;1;\nsimple Empty \nhelp Hint [<p>Look it up</p>] 1;\n"
     "meta <meta name=\"a\" content=\"b\">\nicon 0\n"},
    {"password.sch", "fixture-pw",
     "guid {1C2D3E4F-5A6B-4C7D-8E9F-0A1B2C3D4E5F}\ncreated 17/12/2026 11:00:00\nversion 1\n"
     "app 1.0.0.0\ntitle Protected fixture\nshort Protected\nmaker \ncopyright \n"
     "description \nmail \nweb  \nimage \nscores 10 5 3\nflags 1110100\ncaption Interactive\n"
     "eula \ncategory 0 Only 1\n"
     "question 0 cat 0 type 2 #1 [Secret question?] grade  current 0 all 0 value \n"
     "answer 0 of 0 [secret answer] 1\nsimple Test 0;\nbinary dot.gif 43\nicon 0\n"},
    {"pictures.sch", "",
     "guid {2D3E4F5A-6B7C-4D8E-9FA0-1B2C3D4E5F60}\ncreated 17/12/2026 12:00:00\nversion 2\n"
     "app 1.0.0.0\ntitle Pictures fixture\nshort Pictures\nmaker \ncopyright \ndescription \n"
     "mail \nweb  \nimage sch://{TEST_PATH}pictures.sch/picture.jpg\nscores 0 0 0\n"
     "flags 1110100\ncaption Interactive\neula \ncategory 0 Maps 1\n"
     "question 0 cat 0 type 4 #1 [<p>Where?</p><img src=\"sch://{TEST_PATH}pictures.sch/dot.gif\">]"
     " grade  current 0 all 0 value sch://{TEST_PATH}pictures.sch/picture.jpg\n"
     "answer 0 of 0 [10,20,30,40] 1\nsimple Map 0;\nbinary picture.jpg 12526\nbinary dot.gif 43\n"
     "icon 4286\n"},
    {"adaptive.sch", "",
     "guid {3E4F5A6B-7C8D-4E9F-A0B1-2C3D4E5F6A7B}\ncreated 17/12/2026 13:00:00\nversion 7\n"
     "app 1.0.0.0\ntitle Adaptive fixture\nshort Adaptive\nmaker \ncopyright \ndescription \n"
     "mail \nweb  \nimage \nscores 0 0 0\nflags 1110100\ncaption Interactive\neula \n"
     "category 0 Steps 5\n"
     "question 5 cat 0 type 0 #A [Five] grade  current 0 all 0 value \n"
     "question 7 cat 0 type 0 #B [Seven] grade  current 0 all 0 value \n"
     "question 3 cat 0 type 0 #C [Three] grade  current 0 all 0 value \n"
     "question 8 cat 0 type 0 #D [Eight] grade  current 0 all 0 value \n"
     "question 9 cat 0 type 0 #E [Nine] grade  current 0 all 0 value \n"
     "answer 0 of 5 [yes] 1\nanswer 1 of 5 [no] 0\nanswer 2 of 7 [yes] 1\nanswer 3 of 7 [no] 0\n"
     "answer 4 of 3 [yes] 1\nanswer 5 of 3 [no] 0\nanswer 6 of 8 [yes] 1\nanswer 7 of 8 [no] 0\n"
     "answer 8 of 9 [yes] 1\nanswer 9 of 9 [no] 0\n"
     "adaptive Branching 12 5{7;3{8;9}}: 5/-1+ 7/5+ 3/5- 8/3+ 9/3-\nicon 0\n"},
};

const char kGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\x00\x00\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02" "D\x01\x00;";

TEST(Fixtures, EveryBuildReadsThemToTheirValues) {
  for (const TFixture& f : kFixtures) {
    SCOPED_TRACE(f.File);
    const std::string path = (kDir / f.File).string();
    TExam exam;
    ASSERT_TRUE(exam.LoadFromFile(path, f.Password, false));
    EXPECT_EQ(Values(exam), f.Values);
    // Title, icon and embedded files open without the password; the body does not.
    TExam header;
    ASSERT_TRUE(header.LoadHeader(path));
    EXPECT_EQ(header.Title(), exam.Title());
    TExam binaries;
    ASSERT_TRUE(binaries.LoadBinaries(path));
    EXPECT_EQ(binaries.BinariesData()->Count(), exam.BinariesData()->Count());
    if (*f.Password) {
      TExam locked;
      EXPECT_FALSE(locked.LoadFromFile(path, "", false));
      EXPECT_FALSE(locked.LoadFromFile(path, "fixture-PW", false));
    }
  }
  // The embedded bytes themselves.
  TExam pictures;
  ASSERT_TRUE(pictures.LoadFromFile((kDir / "pictures.sch").string(), "", false));
  EXPECT_EQ(TExam::DecodeToStream(pictures.BinariesData()->Items(1)->Data()),
            std::string(kGif, sizeof kGif - 1));
  const std::string jpeg = TExam::DecodeToStream(pictures.BinariesData()->Items(0)->Data());
  EXPECT_EQ(jpeg.substr(0, 3), "\xFF\xD8\xFF");
  EXPECT_EQ(jpeg.substr(jpeg.size() - 2), "\xFF\xD9");
  EXPECT_EQ(TExam::DecodeToStream(pictures.IconData()).substr(0, 4), std::string("\0\0\1\0", 4));
}

// Saved again as the program that wrote them (its version text, the save counter one
// back), the fixtures come out byte for byte: the writer's elements, their order, the
// layout and every encoded value are those of the files already out there.
TEST(Fixtures, TodaysWriterWritesTheSameBytes) {
  const fs::path dir = fs::temp_directory_path() / ("rizuzu-fixtures-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (const TFixture& f : kFixtures) {
    SCOPED_TRACE(f.File);
    TExam exam;
    ASSERT_TRUE(exam.LoadFromFile((kDir / f.File).string(), f.Password, false));
    exam.SetProgramVersion(exam.AppVersion());
    exam.SetVersion(exam.Version() - 1);
    const fs::path out = dir / f.File;
    exam.SaveToFile(out.string(), f.Password);
    EXPECT_TRUE(Read(out) == Read(kDir / f.File)) << "the writer's output changed";
  }
  fs::remove_all(dir);
}

// The elements the writer makes, with every value left out: a readable record of the
// format, to be changed only together with every reader of schema files.
TEST(Fixtures, WriterSkeletonIsTheGoldenOne) {
  TExam exam;
  ASSERT_TRUE(exam.LoadFromFile((kDir / "plain.sch").string(), "", false));
  TExam other;
  ASSERT_TRUE(other.LoadFromFile((kDir / "pictures.sch").string(), "", false));
  // One item of every kind.
  TAdaptiveTest* t = exam.AdaptiveTests()->Add();
  t->SetText("Tree");
  t->Questions()->Add()->SetQuestionID(0);
  TBinaryData* b = exam.BinariesData()->Add();
  b->SetText("dot.gif");
  b->SetData(other.BinariesData()->Items(1)->Data());
  exam.SetIconData(other.IconData());
  const std::string bytes = exam.SaveToString("");
  const std::string skeleton = std::regex_replace(bytes, std::regex("<([a-z]+)>[^<]+</\\1>"), "<$1>*</$1>");
  const std::string golden = Read(kDir / "skeleton.xml");
  // RIZUZU_UPDATE_GOLDEN=1 rewrites the file, as for the golden pages.
  if (std::getenv("RIZUZU_UPDATE_GOLDEN"))
    std::ofstream(kDir / "skeleton.xml", std::ios::binary) << skeleton;
  else
    EXPECT_EQ(skeleton, golden);
}

}  // namespace
}  // namespace rizuzu
