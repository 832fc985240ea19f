#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <pugixml.hpp>
#include <vector>

#include "atomicsave.h"
#include "exam.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

class FileTest : public ::testing::Test {
protected:
  void SetUp() override {
    FDir = fs::temp_directory_path() /
           ("rizuzu-file-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FDir);
    fs::create_directories(FDir);
  }
  void TearDown() override { fs::remove_all(FDir); }
  std::string Path(const std::string& name) const { return (FDir / name).string(); }

  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Write(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // A schema with something in every collection.
  static void Fill(TExam& e) {
    e.SetTitle("Geography");
    e.SetShortTitle("Geo");
    e.SetManufacturer("Provex Software");
    e.SetCopyright("(c) 2026");
    e.SetDescription({"First line", "Second line"});
    e.SetMail({"1 Main Street", "Springfield"});
    e.SetWeb("https://example.org");
    e.SetEmail("exam@example.org");
    e.SetImageFile("{TEST_PATH}map.jpg");
    e.SetTime(30);
    e.SetTotalScore(6);
    e.SetPassingScore(4);
    e.SetShowScoreResult(true);
    e.SetDefineTimer(TDefineType::dtEnabled);
    e.SetDefineRandomize(TDefineType::dtDisabled);
    e.SetInteractiveItemCaption("Click the map");
    e.SetEULA({"You agree.", "", "Really."});
    TCategory* c = e.Categories()->Add();
    c->SetText("Rivers \xC3\xA9t\xC3\xA9");
    c->SetQuestions(2);
    TQuestion* q = e.Questions()->Add();
    q->SetCategoryID(c->ID());
    q->SetText({"Which river <b>is</b> longest?"});
    q->SetGrade({"The Nile.", "Most sources agree."});
    q->SetQuestionType(TQuestionType::qtMulti);
    q->SetDisplayID("1.");
    q->SetCountCurrentAnswers(2);
    q->SetValue("value");
    q->SetAllAnswersMustBeCorrect(true);
    TAnswer* a = e.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({"Nile"});
    a->SetCost(3);
    e.Answers()->Add()->SetQuestionID(q->ID());
    TSimpleTest* st = e.SimpleTests()->Add();
    st->SetText("Short test");
    st->ParseQuestionIDs("0;");
    e.SimpleTests()->Add()->SetText("Empty test");
    TAdaptiveTest* at = e.AdaptiveTests()->Add();
    at->SetText("Adaptive");
    at->SetTime(10);
    at->ParseTree("5{7;3{8;9}}");
    THelpItem* h = e.HelpItems()->Add();
    h->SetTitle("Hint");
    h->SetText({"Think of Africa."});
    h->ParseQuestionIDs("0;");
    e.MetaVariables()->Add()->SetText("<meta name=\"author\" content=\"me\">");
    TBinaryData* b = e.BinariesData()->Add();
    b->SetText("map.jpg");
    std::string bytes;
    for (int i = 0; i < 1000; ++i) bytes += static_cast<char>(i * 31);
    b->SetData(TExam::EncodeStream(bytes));
  }

  fs::path FDir;
};

// Everything a reader can see of a model, as one text, for round-trip comparisons.
std::string Describe(const TExam& e) {
  std::string s;
  auto add = [&](const std::string& k, const std::string& v) { s += k + "=" + v + "\n"; };
  auto lines = [&](const std::string& k, const TStrings& v) {
    std::string j;
    for (const auto& l : v) j += "[" + l + "]";
    add(k, j);
  };
  add("title", e.Title());
  add("short", e.ShortTitle());
  add("man", e.Manufacturer());
  add("copy", e.Copyright());
  lines("desc", e.Description());
  lines("mail", e.Mail());
  add("web", e.Web() + "|" + e.Email() + "|" + e.ImageFile());
  add("nums", std::to_string(e.Time()) + "," + std::to_string(e.TotalScore()) + "," +
                  std::to_string(e.PassingScore()));
  add("flags", std::to_string(e.ShowScoreResult()) + std::to_string(e.ShowCategoriesResult()) +
                   std::to_string(e.DefineCustomTest()) + std::to_string(int(e.DefineTimer())) +
                   std::to_string(e.DefinePause()) + std::to_string(int(e.DefineGrade())) +
                   std::to_string(int(e.DefineRandomize())));
  add("caption", e.InteractiveItemCaption());
  lines("eula", e.EULA());
  for (const TCategory* c : *e.Categories())
    add("cat", std::to_string(c->ID()) + c->Text() + std::to_string(c->Questions()));
  for (const TQuestion* q : *e.Questions()) {
    add("q", std::to_string(q->ID()) + "," + std::to_string(q->CategoryID()) + "," +
                 std::to_string(int(q->QuestionType())) + q->DisplayID() + "," +
                 std::to_string(q->CountCurrentAnswers()) + q->Value() +
                 std::to_string(q->AllAnswersMustBeCorrect()));
    lines("qt", q->Text());
    lines("qg", q->Grade());
  }
  for (const TAnswer* a : *e.Answers()) {
    add("a", std::to_string(a->ID()) + "," + std::to_string(a->QuestionID()) + "," +
                 std::to_string(a->Cost()));
    lines("at", a->Text());
  }
  for (const TSimpleTest* t : *e.SimpleTests()) add("st", t->Text() + ":" + t->QuestionIDsText());
  for (const TAdaptiveTest* t : *e.AdaptiveTests())
    add("adt", t->Text() + ":" + std::to_string(t->Time()) + ":" + t->TreeText());
  for (const THelpItem* h : *e.HelpItems()) {
    add("h", h->Title() + ":" + h->QuestionIDsText());
    lines("ht", h->Text());
  }
  for (const TMetaVariable* m : *e.MetaVariables()) add("m", m->Text());
  for (const TBinaryData* b : *e.BinariesData()) add("b", b->Text() + ":" + b->Data());
  add("icon", e.IconData());
  return s;
}

}  // namespace

TEST_F(FileTest, RoundTripKeepsEverything) {
  TExam a;
  Fill(a);
  a.SetIconData(TExam::EncodeStream(a.GetIcon()));
  a.SaveToFile(Path("a.sch"), "");
  EXPECT_FALSE(a.Modified());
  EXPECT_EQ(a.FileName(), Path("a.sch"));

  TExam b;
  ASSERT_TRUE(b.LoadFromFile(Path("a.sch"), "", false));
  EXPECT_EQ(Describe(b), Describe(a));
  EXPECT_EQ(b.Guid(), a.Guid());
  EXPECT_EQ(b.Version(), 1);
  EXPECT_EQ(b.AppVersion(), a.ProgramVersion());
  EXPECT_FALSE(b.Modified());
  EXPECT_EQ(b.FileName(), Path("a.sch"));
  // Nothing but ASCII in the file, and the declaration without an encoding.
  const std::string text = Read(Path("a.sch"));
  for (char c : text) ASSERT_LT(static_cast<unsigned char>(c), 128);
  EXPECT_EQ(text.rfind("<?xml version=\"1.0\"?>", 0), 0u);
  EXPECT_EQ(text.find("Geography"), std::string::npos) << "values are protected";
}

TEST_F(FileTest, SavingTwiceKeepsIdentity) {
  TExam e;
  e.SaveToFile(Path("1.sch"), "");
  const std::string guid = e.Guid(), created = e.Created();
  EXPECT_EQ(e.Version(), 1);
  EXPECT_FALSE(created.empty());
  e.SaveToFile(Path("2.sch"), "");
  EXPECT_EQ(e.Version(), 2);
  TExam first, second;
  ASSERT_TRUE(first.LoadHeader(Path("1.sch")));
  ASSERT_TRUE(second.LoadHeader(Path("2.sch")));
  EXPECT_EQ(first.Guid(), guid);
  EXPECT_EQ(second.Guid(), guid);
  EXPECT_EQ(second.Created(), created);
  EXPECT_EQ(first.Version(), 1);
  EXPECT_EQ(second.Version(), 2);
}

TEST_F(FileTest, TextForms) {
  TExam e;
  Fill(e);
  TSimpleTest* t = e.SimpleTests()->Items(0);
  t->Questions()->Clear();
  t->ParseQuestionIDs("4;-1;x;9;");
  EXPECT_EQ(t->QuestionIDsText(), "4;9;");
  t->Questions()->Clear();
  t->ParseQuestionIDs("4;9");
  EXPECT_EQ(t->QuestionIDsText(), "4;");

  TAdaptiveTest* at = e.AdaptiveTests()->Items(0);
  ASSERT_EQ(at->Questions()->Count(), 5);
  const int ids[] = {5, 7, 3, 8, 9}, parents[] = {-1, 5, 5, 3, 3};
  const bool correct[] = {true, true, false, true, false};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(at->Questions()->Items(i)->QuestionID(), ids[i]);
    EXPECT_EQ(at->Questions()->Items(i)->ParentID(), parents[i]);
    EXPECT_EQ(at->Questions()->Items(i)->Correct(), correct[i]);
  }
  EXPECT_EQ(at->TreeText(), "5{7;3{8;9}}");
  at->Questions()->Items(4)->Delete();  // 3 keeps only its correct child 8
  EXPECT_EQ(at->TreeText(), "5{7;3}");

  for (const char* bad : {"x", "5{7}", "5{;}", "", "5{7;x}"}) {
    TAdaptiveTest* other = e.AdaptiveTests()->Add();
    EXPECT_THROW(other->ParseTree(bad), EConvertError) << bad;
  }
}

TEST_F(FileTest, MultiLineValuesKeepTheirLines) {
  TExam e;
  Fill(e);
  e.Questions()->Items(0)->SetText({"ab", "cd"});
  e.SaveToFile(Path("m.sch"), "");
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("m.sch"), "", false));
  EXPECT_EQ(back.Questions()->Items(0)->Text(), (TStrings{"ab", "cd"}));
  EXPECT_EQ(back.EULA(), (TStrings{"You agree.", "", "Really."}));
}

// An ID at the top of the range loads; the next ID wraps round to the smallest integer
// (well defined: sanitized builds check the sum does not overflow).
TEST_F(FileTest, LargestIdLoadsAndTheNextOneWraps) {
  TExam e;
  Fill(e);
  e.Questions()->Items(0)->SetID(std::numeric_limits<int>::max());
  e.SaveToFile(Path("top.sch"), "");
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("top.sch"), "", false));
  EXPECT_EQ(back.Questions()->Items(0)->ID(), std::numeric_limits<int>::max());
  EXPECT_EQ(back.Questions()->NextID(), std::numeric_limits<int>::min());
  // Handing out the largest ID moves on to the smallest the same way.
  back.Categories()->SetNextID(std::numeric_limits<int>::max());
  EXPECT_EQ(back.Categories()->Add()->ID(), std::numeric_limits<int>::max());
  EXPECT_EQ(back.Categories()->NextID(), std::numeric_limits<int>::min());
}

// The reader refuses a file with an empty required text, so such a file is never
// written: the save stops with a message naming the item, and the old file stays.
TEST_F(FileTest, EmptyRequiredValueIsNotSaved) {
  const std::vector<std::pair<const char*, std::function<void(TExam&)>>> cases = {
      {"category", [](TExam& e) { e.Categories()->Items(0)->SetText(""); }},
      {"question", [](TExam& e) { e.Questions()->Items(0)->SetText({}); }},
      {"question", [](TExam& e) { e.Questions()->Items(0)->SetText({""}); }},
      {"simple test", [](TExam& e) { e.SimpleTests()->Add()->SetText(""); }},
      {"adaptive test", [](TExam& e) { e.AdaptiveTests()->Add()->SetText(""); }},
      {"help item", [](TExam& e) { e.HelpItems()->Add()->SetTitle(""); }},
      {"Meta variable", [](TExam& e) { e.MetaVariables()->Add()->SetText(""); }},
      {"embedded file", [](TExam& e) {
         TBinaryData* b = e.BinariesData()->Add();
         b->SetData(TExam::EncodeStream("x"));
       }},
  };
  for (const auto& [what, spoil] : cases) {
    SCOPED_TRACE(what);
    TExam e;
    Fill(e);
    e.SaveToFile(Path("e.sch"), "");
    const int version = e.Version();
    spoil(e);
    try {
      e.SaveToFile(Path("e.sch"), "");
      ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(what), std::string::npos) << error.what();
    }
    EXPECT_THROW(e.SaveToString(""), std::runtime_error);
    EXPECT_EQ(e.Version(), version) << "a refused save counts no version";
    TExam back;
    ASSERT_TRUE(back.LoadFromFile(Path("e.sch"), "", false)) << "the old file stays";
    EXPECT_EQ(back.Version(), version);
  }
}

TEST_F(FileTest, EmptyAndRootlessTestsStillLoad) {
  TExam e;
  Fill(e);
  e.AdaptiveTests()->Add()->SetText("No nodes");
  TAdaptiveTest* rootless = e.AdaptiveTests()->Add();
  rootless->SetText("No root");
  TAdaptiveTestQuestion* orphan = rootless->Questions()->Add();
  orphan->SetQuestionID(4);
  orphan->SetParentID(2);
  e.SaveToFile(Path("r.sch"), "");
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("r.sch"), "", false));
  ASSERT_EQ(back.AdaptiveTests()->Count(), 3);
  for (int i = 1; i < 3; ++i) {
    TAdaptiveTestQuestion* root = back.AdaptiveTests()->Items(i)->Root();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Question(), nullptr) << "the placeholder node refers to no question";
  }
  EXPECT_EQ(back.SimpleTests()->Items(1)->Questions()->Count(), 0);
}

// A chain of `levels` levels below the root: each node on it has a correct child that
// goes on and an incorrect child that is a leaf.
void AddChain(TAdaptiveTest* test, int levels) {
  auto add = [&](int question, int parent, bool correct) {
    TAdaptiveTestQuestion* node = test->Questions()->Add();
    node->SetQuestionID(question);
    node->SetParentID(parent);
    node->SetCorrect(correct);
  };
  add(0, -1, true);
  for (int level = 1; level <= levels; ++level) {
    const int parent = level == 1 ? 0 : 2 * level - 3;  // the chain node one level up
    add(2 * level - 1, parent, true);
    add(2 * level, parent, false);
  }
}

TEST_F(FileTest, TreesAsDeepAsTheReaderTakesSaveWholeDeeperOnesAreRefused) {
  TExam e;
  TAdaptiveTest* t = e.AdaptiveTests()->Add();
  t->SetText("deep");
  AddChain(t, TAdaptiveTest::MaxTreeDepth);
  e.SaveToFile(Path("deepest.sch"), "");
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("deepest.sch"), "", false));
  EXPECT_EQ(back.AdaptiveTests()->Items(0)->Questions()->Count(), t->Questions()->Count());

  // One level more (or 600, 1199 nodes) would lose nodes: nothing is written and the
  // model is left as it was.
  for (int levels : {TAdaptiveTest::MaxTreeDepth + 1, 599}) {
    SCOPED_TRACE(levels);
    TExam deeper;
    TAdaptiveTest* d = deeper.AdaptiveTests()->Add();
    d->SetText("too deep");
    AddChain(d, levels);
    try {
      deeper.SaveToFile(Path("deeper.sch"), "");
      ADD_FAILURE() << "saved";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("\"too deep\""), std::string::npos) << error.what();
      EXPECT_NE(std::string(error.what()).find("512"), std::string::npos) << error.what();
    }
    EXPECT_FALSE(fs::exists(Path("deeper.sch")));
    EXPECT_TRUE(deeper.Guid().empty());
    EXPECT_EQ(deeper.Version(), 0);
    EXPECT_THROW(d->TreeText(), std::runtime_error);
  }
  // An existing file stays as it was.
  const std::string before = Read(Path("deepest.sch"));
  AddChain(e.AdaptiveTests()->Add(), TAdaptiveTest::MaxTreeDepth + 1);
  EXPECT_THROW(e.SaveToFile(Path("deepest.sch"), ""), std::runtime_error);
  EXPECT_EQ(Read(Path("deepest.sch")), before);
  EXPECT_EQ(e.Version(), 1);
}

TEST_F(FileTest, RepeatedQuestionInTreeDoesNotRecurseForEver) {
  TExam e;
  TAdaptiveTest* t = e.AdaptiveTests()->Add();
  t->SetText("loop");
  t->ParseTree("1{1;1}");  // the question is its own child
  const std::string text = t->TreeText();
  EXPECT_LT(text.size(), 50000u);
  e.SaveToFile(Path("loop.sch"), "");
  TExam back;
  EXPECT_TRUE(back.LoadFromFile(Path("loop.sch"), "", false));
}

TEST_F(FileTest, IdsFromFileRaiseNextID) {
  TExam e;
  e.Categories()->Add()->SetText("a");
  e.Categories()->Add()->SetText("b");
  e.Categories()->Items(0)->SetID(5);
  e.Categories()->Items(1)->SetID(2);
  e.SaveToFile(Path("ids.sch"), "");
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("ids.sch"), "", false));
  EXPECT_EQ(back.Categories()->Items(0)->ID(), 5);
  EXPECT_EQ(back.Categories()->Items(1)->ID(), 2);
  EXPECT_EQ(back.Categories()->NextID(), 7);
  EXPECT_EQ(back.Categories()->Add()->ID(), 7);
}

TEST_F(FileTest, PasswordProtocol) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("p.sch"), "s3cret");

  TExam plain;
  EXPECT_TRUE(plain.LoadFromFile(Path("p.sch"), "s3cret", true));
  EXPECT_EQ(plain.Questions()->Count(), 1);

  TExam noPass;
  EXPECT_FALSE(noPass.LoadFromFile(Path("p.sch"), "", false));
  EXPECT_EQ(noPass.Title(), "") << "reset after a plain failure";
  EXPECT_EQ(noPass.FileName(), Path("p.sch"));

  // Header and binary data open without the password.
  TExam header;
  ASSERT_TRUE(header.LoadHeader(Path("p.sch")));
  EXPECT_EQ(header.Title(), "Geography");
  ASSERT_TRUE(header.LoadBinaries(Path("p.sch")));
  ASSERT_EQ(header.BinariesData()->Count(), 1);
  EXPECT_EQ(header.BinariesData()->Items(0)->Data(), e.BinariesData()->Items(0)->Data());

  struct Case {
    const char* answer;
    bool cancel;
    bool result;
  } cases[] = {{"s3cret", false, true}, {"wrong", false, false}, {"s3cret", true, false}};
  for (const Case& c : cases) {
    TExam asked;
    int prompts = 0;
    asked.OnNeedPassword = [&](TExam* sender, const std::string& file, std::string& pass,
                               bool& cancel) {
      ++prompts;
      EXPECT_EQ(sender, &asked);
      EXPECT_EQ(file, Path("p.sch"));
      EXPECT_EQ(pass, "");
      EXPECT_TRUE(cancel);
      pass = c.answer;
      cancel = c.cancel;
    };
    EXPECT_EQ(asked.LoadFromFile(Path("p.sch"), "", true), c.result) << c.answer;
    EXPECT_EQ(prompts, 1);
    if (c.cancel) {
      // A cancelled prompt keeps the header and the binary data, nothing of the body.
      EXPECT_EQ(asked.Title(), "Geography");
      EXPECT_EQ(asked.BinariesData()->Count(), 1);
      EXPECT_EQ(asked.Questions()->Count(), 0);
      EXPECT_EQ(asked.FileName(), "");
    }
  }

  // A schema whose body values are all short is still closed to a wrong password.
  TExam tiny;
  tiny.SetTitle("t");
  tiny.Categories()->Add()->SetText("c");
  tiny.SaveToFile(Path("tiny.sch"), "a much longer password than any value here");
  TExam guess;
  EXPECT_FALSE(guess.LoadFromFile(Path("tiny.sch"), "x", false));
  EXPECT_TRUE(guess.LoadFromFile(Path("tiny.sch"), "a much longer password than any value here", false));

  // An unassigned handler leaves cancel set: no retry.
  TExam silent;
  EXPECT_FALSE(silent.LoadFromFile(Path("p.sch"), "", true));
}

TEST_F(FileTest, TrialLoadUsesHostHandlerAndLeavesModelAlone) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("t.sch"), "pw");
  TExam host;
  host.SetTitle("untouched");
  std::string remembered;
  TExam* askedBy = nullptr;
  host.OnNeedPassword = [&](TExam* sender, const std::string&, std::string& pass, bool& cancel) {
    askedBy = sender;
    pass = "pw";
    cancel = false;
    remembered = pass;
  };
  EXPECT_TRUE(host.TrialLoad(Path("t.sch")));
  EXPECT_EQ(host.Title(), "untouched");
  EXPECT_NE(askedBy, &host);
  EXPECT_EQ(remembered, "pw");
}

// A foreign file may hold an embedded file without a name: the list ends there.
TEST_F(FileTest, BinaryItemWithEmptyNameEndsTheList) {
  TExam e;
  for (const char* name : {"one", "two", "three"}) {
    TBinaryData* b = e.BinariesData()->Add();
    b->SetText(name);
    b->SetData(TExam::EncodeStream(name));
  }
  e.SaveToFile(Path("b.sch"), "");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(Path("b.sch").c_str()));
  pugi::xml_node second = doc.child("exam").child("metadata").child("binarydata").first_child().next_sibling();
  ASSERT_TRUE(second.child("text"));
  second.child("text").text().set("");
  ASSERT_TRUE(doc.save_file(Path("b.sch").c_str(), "  ", pugi::format_indent | pugi::format_no_declaration));
  TExam back;
  ASSERT_TRUE(back.LoadBinaries(Path("b.sch")));
  ASSERT_EQ(back.BinariesData()->Count(), 2);
  EXPECT_EQ(back.BinariesData()->Items(1)->Text(), "");
  EXPECT_EQ(back.BinariesData()->Items(1)->Data(), "");
}

// Damaged and foreign files: the readers answer false and leave a reset model.
TEST_F(FileTest, BadInput) {
  TExam good;
  Fill(good);
  good.SaveToFile(Path("good.sch"), "");
  const std::string original = Read(Path("good.sch"));

  auto edited = [&](auto&& change) {
    pugi::xml_document doc;
    doc.load_string(original.c_str());
    change(doc.child("exam"));
    std::ostringstream out;
    doc.save(out);
    return out.str();
  };
  const std::string key = TExam::BodyKey(good.Guid(), "");
  struct Case {
    const char* name;
    std::string bytes;
    bool headerLoads;
  } cases[] = {
      {"not xml", "this is not XML at all", false},
      {"empty file", "", false},
      {"other root", "<?xml version=\"1.0\"?><other><header/></other>", false},
      {"truncated", original.substr(0, original.size() / 2), true},
      {"cut inside header", original.substr(0, 300), false},
      {"no options", edited([](pugi::xml_node e) { e.remove_child("options"); }), true},
      {"no guid", edited([](pugi::xml_node e) { e.child("header").remove_child("guid"); }), false},
      {"empty version",
       edited([](pugi::xml_node e) { e.child("header").child("version").text().set(""); }), false},
      {"broken base64",
       edited([](pugi::xml_node e) { e.child("options").child("time").text().set("!!!!"); }), true},
      {"not a number",
       edited([&](pugi::xml_node e) {
         e.child("options").child("time").text().set(TExam::EncodeField("ten", key).c_str());
       }), true},
      {"beyond 32 bits",
       edited([&](pugi::xml_node e) {
         e.child("options").child("time").text().set(TExam::EncodeField("99999999999", key).c_str());
       }), true},
      {"unknown question type",
       edited([&](pugi::xml_node e) {
         e.child("metadata").child("questions").child("question").child("type").text().set(
             TExam::EncodeInteger(9, key).c_str());
       }), true},
      {"tree nested too deeply",
       edited([&](pugi::xml_node e) {
         std::string deep;
         for (int i = 0; i < 5000; ++i) deep += "1{";
         deep += "1;1";
         for (int i = 0; i < 5000; ++i) deep += "};1";  // unbalanced on purpose too
         e.child("metadata").child("adaptivetests").child("test").child("questionsid").text().set(
             TExam::EncodeField(deep, key).c_str());
       }), true},
      {"missing answer cost",
       edited([](pugi::xml_node e) {
         e.child("metadata").child("answers").child("answer").remove_child("cost");
       }), true},
  };
  for (const Case& c : cases) {
    const std::string path = Path("bad.sch");
    Write(path, c.bytes);
    TExam e;
    e.SetTitle("before");
    EXPECT_FALSE(e.LoadFromFile(path, "", true)) << c.name;
    EXPECT_EQ(e.Title(), "") << c.name;
    EXPECT_EQ(e.Questions()->Count(), 0) << c.name;
    EXPECT_EQ(e.BinariesData()->Count(), 0) << c.name;
    EXPECT_FALSE(e.Modified()) << c.name;
    TExam h;
    EXPECT_EQ(h.LoadHeader(path), c.headerLoads) << c.name;
  }
  TExam e;
  EXPECT_FALSE(e.LoadFromFile(Path("missing.sch"), "", false));
  EXPECT_FALSE(e.LoadHeader(FDir.string())) << "a directory";
  EXPECT_FALSE(e.LoadFromFile(FDir.string(), "", false));
  EXPECT_FALSE(e.LoadBinaries(Path("missing.sch")));
}

TEST_F(FileTest, HeaderReaderStopsAtTheHeader) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("h.sch"), "");
  // Whatever follows the header cannot disturb the header reader: it never gets there.
  std::string text = Read(Path("h.sch"));
  const std::size_t end = text.find("</header>") + 9;
  Write(Path("h2.sch"), text.substr(0, end) + "<<< garbage that is not XML >>>");
  TExam h;
  ASSERT_TRUE(h.LoadHeader(Path("h2.sch")));
  EXPECT_EQ(h.Title(), "Geography");
  EXPECT_EQ(h.Description(), (TStrings{"First line", "Second line"}));
  // And a file whose header comes after the body still has its header read.
  pugi::xml_document doc;
  doc.load_string(text.c_str());
  pugi::xml_node exam = doc.child("exam");
  exam.append_copy(exam.child("header"));
  exam.remove_child(exam.child("header"));
  doc.save_file(Path("h3.sch").c_str());
  TExam late;
  ASSERT_TRUE(late.LoadHeader(Path("h3.sch")));
  EXPECT_EQ(late.Title(), "Geography");
  TExam whole;
  EXPECT_TRUE(whole.LoadFromFile(Path("h3.sch"), "", false));
}

// A save that fails part-way leaves the old file as it was and no stray files.
TEST_F(FileTest, FailedSaveKeepsTheOldFile) {
  TExam small;
  Fill(small);
  small.SaveToFile(Path("keep.sch"), "");
  const std::string before = Read(Path("keep.sch"));

  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The child may write at most 4 KiB per file: the new document cannot be written.
    ::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    TExam big;
    Fill(big);
    big.BinariesData()->Items(0)->SetData(TExam::EncodeStream(std::string(200000, 'z')));
    try {
      big.SaveToFile(Path("keep.sch"), "");
    } catch (const std::exception&) {
      ::_exit(0);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the failure reaches the caller";
  EXPECT_EQ(Read(Path("keep.sch")), before);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(FDir)) ++files;
  EXPECT_EQ(files, 1);

  TExam e;
  EXPECT_THROW(e.SaveToFile(Path("no/such/folder/x.sch"), ""), std::runtime_error);
  EXPECT_EQ(e.Version(), 1) << "the counter still moved, as before any write";
}

// A save writes where the name leads: through symbolic links, never over a file the
// saver could not write itself, never over something that is not a file. A hard link
// is the one thing a replacing save cannot keep: the other name keeps the old schema.
TEST_F(FileTest, SaveFollowsLinksAndRefusesWhatCannotBeWritten) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("real.sch"), "");
  fs::create_symlink("real.sch", Path("link.sch"));
  fs::create_symlink(Path("link.sch"), Path("chain.sch"));
  fs::create_hard_link(Path("real.sch"), Path("hard.sch"));
  const std::string first = Read(Path("real.sch"));

  e.SetTitle("Second");
  e.SaveToFile(Path("chain.sch"), "");
  EXPECT_TRUE(fs::is_symlink(Path("chain.sch")));
  EXPECT_TRUE(fs::is_symlink(Path("link.sch")));
  TExam back;
  ASSERT_TRUE(back.LoadFromFile(Path("real.sch"), "", false));
  EXPECT_EQ(back.Title(), "Second");
  EXPECT_EQ(Read(Path("hard.sch")), first);
  // A link to a file that is not there yet makes that file.
  fs::create_symlink("later.sch", Path("dangling.sch"));
  e.SaveToFile(Path("dangling.sch"), "");
  EXPECT_TRUE(fs::is_symlink(Path("dangling.sch")));
  EXPECT_TRUE(back.LoadFromFile(Path("later.sch"), "", false));

  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0600), 0);
  fs::create_directory(Path("folder"));
  for (const char* name : {"fifo", "folder"}) {
    try {
      e.SaveToFile(Path(name), "");
      ADD_FAILURE() << name << " was replaced";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find("Not a regular file"), std::string::npos) << name;
    }
  }
  EXPECT_EQ(fs::status(Path("fifo")).type(), fs::file_type::fifo);

  // Read-only: refused as writing the file itself would be. Root may write any file,
  // so the check runs as an ordinary user.
  const std::string before = Read(Path("real.sch"));
  fs::permissions(Path("real.sch"), fs::perms::owner_read | fs::perms::group_read);
  fs::permissions(FDir, fs::perms::all);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    TExam child;
    Fill(child);
    try {
      child.SaveToFile(Path("link.sch"), "");
    } catch (const std::runtime_error& error) {
      ::_exit(std::string(error.what()).find("Permission denied") != std::string::npos ? 0 : 2);
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: saved over a read-only file";
  EXPECT_EQ(Read(Path("real.sch")), before);
  EXPECT_EQ(fs::status(Path("real.sch")).permissions(),
            fs::perms::owner_read | fs::perms::group_read);
}

TEST_F(FileTest, SaveKeepsModeOwnerAndGroup) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("kept.sch"), "");
  ASSERT_EQ(::chmod(Path("kept.sch").c_str(), 0640), 0);
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(Path("kept.sch").c_str(), 65534, 65534), 0);
  }
  e.SaveToFile(Path("kept.sch"), "");
  struct stat st {};
  ASSERT_EQ(::stat(Path("kept.sch").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
  }
  // A new file gets the usual mode of new files, by the process's file mode mask.
  for (const auto& [mask, mode] : {std::pair<mode_t, unsigned>{022, 0644u}, {077, 0600u}}) {
    const std::string name = Path("new" + std::to_string(mode) + ".sch");
    const mode_t old = ::umask(mask);
    e.SaveToFile(name, "");
    ::umask(old);
    ASSERT_EQ(::stat(name.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
  }
}

// A save killed at any moment leaves the old file whole and nothing beside it: the new
// file has no name until it is complete.
TEST_F(FileTest, KilledSaveLeavesNothingBehind) {
  TExam e;
  Fill(e);
  e.BinariesData()->Items(0)->SetData(TExam::EncodeStream(std::string(6 << 20, 'k')));
  e.SaveToFile(Path("kill.sch"), "");
  const std::uintmax_t size = fs::file_size(Path("kill.sch"));

  for (int round = 0; round < 4; ++round) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (;;) e.SaveToFile(Path("kill.sch"), "");
    }
    // Kill it once the new file is open and written up to a point that moves on with
    // each round: before, in the middle of, and at the end of the writing.
    const std::uintmax_t at = size * round / 4;
    const std::string fds = "/proc/" + std::to_string(pid) + "/fd";
    bool killed = false;
    int status = 0;
    while (!killed) {
      if (::waitpid(pid, &status, WNOHANG) == pid) {
        ADD_FAILURE() << "the saving child ended on its own";
        break;
      }
      std::error_code ec;
      for (const auto& fd : fs::directory_iterator(fds, ec)) {
        const std::string target = fs::read_symlink(fd.path(), ec).string();
        if (ec || target.rfind(FDir.string() + "/", 0) != 0) continue;
        std::ifstream info("/proc/" + std::to_string(pid) + "/fdinfo/" +
                           fd.path().filename().string());
        std::string key;
        std::uintmax_t pos = 0;
        info >> key >> pos;
        if (key == "pos:" && pos >= at) {
          ::kill(pid, SIGKILL);
          killed = true;
          break;
        }
      }
    }
    if (killed) ::waitpid(pid, &status, 0);
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(FDir)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"kill.sch"}) << "round " << round;
    TExam back;
    EXPECT_TRUE(back.LoadFromFile(Path("kill.sch"), "", false)) << "round " << round;
  }
}

// The moment between naming the new file and the rename cannot be closed; a later save
// in the folder clears what a save killed there left, and nothing else.
TEST_F(FileTest, SaveSweepsLeftoversOfKilledSaves) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("t.sch"), "");
  const std::time_t old = std::time(nullptr) - kLeftoverAge - 5;
  auto make = [&](const std::string& name, bool aged) {
    Write(Path(name), "left over");
    if (aged) {
      const timespec times[2] = {{old, 0}, {old, 0}};
      ASSERT_EQ(::utimensat(AT_FDCWD, Path(name).c_str(), times, 0), 0);
    }
  };
  make("t.sch.rzsave-Ab12Cd", true);       // ours, killed a while ago
  make("other.sch.rzsave-QQQQQQ", true);   // ours, for another file in the folder
  make("t.sch.rzsave-Young1", false);      // perhaps another save right now
  make("t.sch.backup", true);              // the user's
  make("t.sch.rzsave-abc", true);          // not our pattern
  make("t.sch.rzsave-Ab12Cd.txt", true);
  make("t.sch.rzsave-Ab-2Cd", true);
  make("linked.rzsave-ZZZZZZ", true);      // a second name of a file: not a leftover
  ASSERT_EQ(::link(Path("linked.rzsave-ZZZZZZ").c_str(), Path("keep.txt").c_str()), 0);
  fs::create_directory(Path("dir.rzsave-AAAAAA"));

  e.SaveToFile(Path("t.sch"), "");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(FDir)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"dir.rzsave-AAAAAA", "keep.txt",
                                              "linked.rzsave-ZZZZZZ", "t.sch", "t.sch.backup",
                                              "t.sch.rzsave-Ab-2Cd", "t.sch.rzsave-Ab12Cd.txt",
                                              "t.sch.rzsave-Young1", "t.sch.rzsave-abc"}));
}

namespace {

// The count of embedded files read from the tags agrees with the items a full reading
// of the binary data gives, on good and on damaged lists.
class BinaryCountTest : public FileTest {};

}  // namespace

TEST_F(BinaryCountTest, AgreesWithTheFullReading) {
  auto save = [&](const std::string& name, std::vector<std::string> names) {
    TExam e;
    for (const std::string& n : names) {
      TBinaryData* b = e.BinariesData()->Add();
      b->SetText(n);
      b->SetData(TExam::EncodeStream(n + " bytes"));
    }
    e.SaveToFile(Path(name), "");
    return Path(name);
  };
  const std::string three = save("three.sch", {"a.jpg", "b.jpg", "c.jpg"});
  const std::string original = Read(three);
  auto edited = [&](const std::string& name, const std::string& from, const std::string& to) {
    std::string bytes = original;
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    Write(Path(name), bytes);
    return Path(name);
  };
  TExam key;
  ASSERT_TRUE(key.LoadHeader(three));
  const std::string hkey = TExam::HeaderKey(key.Guid());
  const std::string secondName = "<text>" + TExam::EncodeField("b.jpg", hkey) + "</text>";
  const std::string files[] = {
      three,
      save("none.sch", {}),
      edited("unnamed.sch", secondName, "<text></text>"),
      edited("damaged.sch", secondName, "<text>QUJD</text>"),
      edited("nodata.sch",
             "<data>" + TExam::EncodeField(TExam::EncodeStream("b.jpg bytes"), hkey) + "</data>",
             "<data></data>"),
  };
  for (const std::string& file : files) {
    TExam full;
    ASSERT_TRUE(full.LoadBinaries(file)) << file;
    EXPECT_EQ(TExam::CountBinaries(file), full.BinariesData()->Count()) << file;
  }
  EXPECT_EQ(TExam::CountBinaries(three), 3);
  EXPECT_EQ(TExam::CountBinaries(Path("missing.sch")), -1);
}

// The count reads the file in pieces of 1 MiB: the header and the body's start from
// the front, the list of embedded files from the end. Its tags are found wherever a
// piece ends, also inside them, and a large body between changes nothing.
TEST_F(BinaryCountTest, TagsAcrossPieceEnds) {
  TExam e;
  e.Questions()->Add()->SetText({std::string(1200 * 1024, 'q')});
  for (const char* name : {"a.jpg", "b.jpg"}) {
    TBinaryData* b = e.BinariesData()->Add();
    b->SetText(name);
    b->SetData(TExam::EncodeStream(std::string(150 * 1024, 'x')));
  }
  e.SaveToFile(Path("big.sch"), "");
  const std::string original = Read(Path("big.sch"));
  constexpr std::size_t kPiece = 1 << 20;
  const std::size_t metadata = original.find("<metadata>"), list = original.find("<binarydata>");
  ASSERT_NE(metadata, std::string::npos);
  ASSERT_NE(list, std::string::npos);
  ASSERT_LT(original.size() - list, kPiece);
  for (std::size_t inside = 0; inside <= 12; ++inside) {
    // Blanks between two tags move "<metadata>" to start that many characters before
    // the end of the first piece; blanks after the last tag move "<binarydata>" to
    // start as far before the start of the last piece.
    std::string front = original;
    front.insert(metadata, kPiece - metadata - inside, ' ');
    std::string back = original;
    back.append(list + kPiece + inside - original.size(), ' ');
    for (const std::string* bytes : {&front, &back}) {
      Write(Path("moved.sch"), *bytes);
      EXPECT_EQ(TExam::CountBinaries(Path("moved.sch")), 2) << inside << (bytes == &front ? " front" : " back");
    }
  }
  TExam full;
  ASSERT_TRUE(full.LoadBinaries(Path("big.sch")));
  EXPECT_EQ(TExam::CountBinaries(Path("big.sch")), full.BinariesData()->Count());
}

// The list is read again only at its tags: files larger than a piece, a comment and
// blanks between the items, and a damaged name after them count as a full load does.
TEST_F(BinaryCountTest, LargeFilesAreSkippedBetweenTags) {
  TExam e;
  for (const char* name : {"a.jpg", "b.jpg", "c.jpg"}) {
    TBinaryData* b = e.BinariesData()->Add();
    b->SetText(name);
    b->SetData(TExam::EncodeStream(std::string(1500 * 1024, name[0])));
  }
  e.SaveToFile(Path("large.sch"), "");
  std::string bytes = Read(Path("large.sch"));
  const std::size_t second = bytes.find("<binary>", bytes.find("<binary>") + 1);
  ASSERT_NE(second, std::string::npos);
  bytes.insert(second, "<!-- a note -->\r\n   ");
  Write(Path("commented.sch"), bytes);
  const std::size_t third = bytes.rfind("<text>");
  std::string damaged = bytes;
  damaged.replace(third, 6, "<text>QUJD");
  Write(Path("damaged-last.sch"), damaged);
  for (const char* name : {"large.sch", "commented.sch", "damaged-last.sch"}) {
    TExam full;
    ASSERT_TRUE(full.LoadBinaries(Path(name))) << name;
    EXPECT_EQ(TExam::CountBinaries(Path(name)), full.BinariesData()->Count()) << name;
  }
  EXPECT_EQ(TExam::CountBinaries(Path("large.sch")), 3);
}

TEST_F(FileTest, TakeLoadedMovesTheWholeModel) {
  TExam e;
  Fill(e);
  e.SaveToFile(Path("m.sch"), "pw");
  TExam loaded, direct;
  ASSERT_TRUE(loaded.LoadFromFile(Path("m.sch"), "pw", false));
  ASSERT_TRUE(direct.LoadFromFile(Path("m.sch"), "pw", false));
  const std::string expected = Describe(direct);

  TExam window;
  window.SetFontName("Verdana");
  bool asked = false;
  window.OnNeedPassword = [&](TExam*, const std::string&, std::string&, bool&) { asked = true; };
  window.TakeLoaded(loaded);
  EXPECT_EQ(Describe(window), expected);
  EXPECT_EQ(window.FileName(), Path("m.sch"));
  EXPECT_FALSE(window.Modified());
  EXPECT_EQ(window.FontName(), "Verdana") << "settings of the window's model stay";
  EXPECT_TRUE(window.OnNeedPassword);
  // Items now answer for the window's model: edits mark it, lookups find its items.
  EXPECT_EQ(window.Questions()->Items(0)->Exam(), &window);
  EXPECT_EQ(window.HelpItems()->Items(0)->Questions()->Items(0)->Question(),
            window.Questions()->Items(0));
  window.Answers()->Items(0)->SetCost(9);
  EXPECT_TRUE(window.Modified());
  loaded.SetModified(false);
  EXPECT_EQ(loaded.Questions()->Count(), 0);
  loaded.Questions()->Add();
  EXPECT_TRUE(loaded.Modified());
  EXPECT_EQ(window.Questions()->Count(), 1);
}

// A file written before the password check: a wrong password passes the short values
// and fails at the first long one. The retry with the asked password reads the whole
// body again, items the first attempt had already read included.
TEST_F(FileTest, RetryWithoutPasswordCheckReadsEverything) {
  TExam e;
  Fill(e);
  e.Questions()->Add()->SetText({std::string(300, 'L')});
  e.SaveToFile(Path("old.sch"), "pw");
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(Path("old.sch").c_str()));
  ASSERT_TRUE(doc.child("exam").child("options").remove_child("passcheck"));
  ASSERT_TRUE(doc.save_file(Path("old.sch").c_str()));

  TExam asked;
  int prompts = 0;
  asked.OnNeedPassword = [&](TExam*, const std::string&, std::string& pass, bool& cancel) {
    ++prompts;
    pass = "pw";
    cancel = false;
  };
  ASSERT_TRUE(asked.LoadFromFile(Path("old.sch"), "", true));
  EXPECT_EQ(prompts, 1);
  TExam direct;
  ASSERT_TRUE(direct.LoadFromFile(Path("old.sch"), "pw", false));
  EXPECT_EQ(Describe(asked), Describe(direct));
  EXPECT_EQ(asked.Categories()->Count(), 1);
  EXPECT_EQ(asked.Questions()->Count(), 2);
}
