// Exported packages as other players read them: every file checked against the official
// QTI 3.0 schemas, texts as XHTML, pictures linked, strict questions scored all or
// nothing, and the schema's own fields back after a round trip.
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <fstream>
#include <pugixml.hpp>

#include "examtext.h"
#include "exchange.h"
#include "package.h"
#include "qti_names.h"
#include "tempfile.h"

namespace rizuzu::exchange::test {
namespace {

// Every entry of the archive, by name.
std::map<std::string, std::string> Entries(const std::string& fileName) {
  // Maps each entry name to its full contents; an entry with a repeated name replaces the earlier
  // one.
  std::map<std::string, std::string> out;
  int error = 0;
  // A package libzip cannot open gives an empty map, which callers then see as a package with no
  // files.
  zip_t* z = zip_open(fileName.c_str(), ZIP_RDONLY, &error);
  if (!z) return out;
  for (zip_int64_t i = 0; i < zip_get_num_entries(z, 0); ++i) {
    zip_stat_t st;
    zip_stat_index(z, i, 0, &st);
    zip_file_t* f = zip_fopen_index(z, i, 0);
    // The buffer is sized from the entry's stat record, which gives the uncompressed size, so one
    // read fills it.
    std::string bytes(st.size, '\0');
    zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    out[st.name] = bytes;
  }
  zip_close(z);
  return out;
}

// The validator's verdict on the manifest and every XML file of the package: "" when all
// pass, else its output.
std::string Validate(const std::string& package, int& files) {
  // mkdtemp replaces the six X's in place with a unique suffix, so dir names the new folder
  // afterwards.
  char dir[] = "/tmp/qti-valid-XXXXXX";
  if (!mkdtemp(dir)) return "no temporary folder";
  // The validator reads the schemas anew for every file: several at a time.
  std::string command = "xargs -n 1 -P 6 " + std::string(QTI_VALIDATE) + " <<'EOF'\n";
  // files counts every XML entry written, the manifest included, and the caller compares it with
  // the number of questions.
  files = 0;
  for (const auto& [name, bytes] : Entries(package)) {
    // Only names ending in lowercase .xml go to the validator; pictures and other entries are left
    // out.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".xml") != 0) continue;
    // Our names have no blanks or quotes (letters, digits, "-", "_", "/" and ".").
    const std::string flat = std::string(dir) + "/" + std::to_string(files++) + "-" +
                             (name == "imsmanifest.xml" ? std::string() : "f.xml");
    // Every file except the manifest lands directly in the folder under a numbered name such as
    // 1-f.xml, so no subfolders need creating, while the manifest keeps its own name. For example,
    // with imsmanifest.xml and items/Q0.xml, map order gives the manifest index 0 and the item
    // becomes dir/1-f.xml.
    const std::string path = name == "imsmanifest.xml" ? std::string(dir) + "/imsmanifest.xml" : flat;
    std::ofstream(path, std::ios::binary) << bytes;
    // Each path is one line of the here-document. xargs -n 1 passes the validator one file per run
    // and -P 6 allows up to six runs at once, while the quoted EOF stops the shell from expanding
    // anything in the list.
    command += path + "\n";
  }
  command += "EOF\n";
  std::string output;
  // exec 2>&1 sends the error stream into the pipe as well, so the validator's complaints reach
  // output.
  FILE* p = popen(("exec 2>&1\n" + command).c_str(), "r");
  char buffer[4096];
  std::size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) output.append(buffer, n);
  // pclose gives the shell's status, which is the status of xargs and is nonzero when any run
  // failed.
  const int status = pclose(p);
  std::error_code ignored;
  // The folder is removed whatever the verdict, and the error_code overload keeps a failed removal
  // from throwing.
  std::filesystem::remove_all(dir, ignored);
  // On success any output is discarded, so callers compare the result with an empty string.
  return status == 0 ? std::string() : output;
}

bool HaveValidator() {
  struct stat st;
  // The validator counts as present as soon as its path exists.
  return stat(QTI_VALIDATE, &st) == 0;
}

TQuestion* AddQuestion(TExam& e, TQuestionType type, TStrings text,
                       std::vector<std::pair<std::string, int>> answers) {
  // The display ID is the ID plus one, as text: ID 0 is shown as 1.
  TQuestion* q = e.Questions()->Add();
  q->SetQuestionType(type);
  q->SetDisplayID(std::to_string(q->ID() + 1));
  q->SetText(text);
  // Each pair gives an answer's text and cost, tied to the question by its ID; an empty list
  // leaves the question without answers.
  for (const auto& [t, cost] : answers) {
    TAnswer* a = e.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({t});
    a->SetCost(cost);
  }
  return q;
}

// A schema with every question kind, pictures in texts and in a point question, named
// entities, text beyond ASCII, long and sloppy HTML, and every field of its own.
void RichSchema(TExam& e) {
  // Reset first, so the schema holds only what follows.
  e.Reset();
  // The first question's picture names x.sch literally, while the other texts go through
  // {TEST_FILE_NAME}; the export test expects both to lead to the same media entry.
  e.SetFileName("/tmp/x.sch");
  e.SetTitle("Géographie & <Histoire>");
  e.SetTime(45);
  e.SetTotalScore(20);
  e.SetPassingScore(12);
  // The description, grade and help texts all show the same picture, so one stored binary is
  // referenced from several places.
  e.SetDescription({"<p>Lisez bien&nbsp;: <b>tout</b><br>", "<img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/p.jpg\">"});
  e.SetEULA({"<h1>Licence</h1>", "<p>Usage &copy; 2026"});
  e.SetCopyright("© Rizuzu");
  TCategory* c = e.Categories()->Add();
  c->SetText("Catégorie une");
  TBinaryData* b = e.BinariesData()->Add();
  b->SetText("p.jpg");
  b->SetData(TExam::EncodeStream(std::string("\xFF\xD8\xFF\xE0 not really a picture", 24)));
  // 400 unclosed rows, each spelling é raw, as a named entity and as a numeric one inside a font
  // tag, give a long table to convert.
  std::string longHtml;
  for (int i = 0; i < 400; ++i)
    longHtml += "<tr><td>row " + std::to_string(i) + "<td><font color=red>é&eacute;&#233;</font>";
  // Costs 2, 1 and 0 are partial, so this item should keep a response mapping, as
  // PackageSaysWhatOtherPlayersNeed checks.
  TQuestion* q = AddQuestion(e, TQuestionType::qtSingle,
                             {"<p>Où est <img src=\"sch://{TEST_PATH}x.sch/p.jpg\" alt=pic> ?<br>",
                              "Line&nbsp;two &eacute;t&eacute; <script>alert(1)</script><u>x</u>",
                              "<span><div>block in inline</div></span><a>no link</a><a href='a b'>l</a>"},
                             {{"Paris&nbsp;", 2}, {"<b>Lyon", 1}, {"Nice", 0}});
  q->SetCategoryID(c->ID());
  q->SetGrade({"<p>Bien vu<br>", "<img src=sch://{TEST_PATH}{TEST_FILE_NAME}/p.jpg>"});
  q = AddQuestion(e, TQuestionType::qtMulti, {"<table>" + longHtml + "</table>", "<ul>text<li>a<li>b</ul>"},
                  {{"A", 1}, {"B", 1}, {"C", 0}});
  // With every answer required, this is the item expected to be scored all or nothing with the
  // match-correct template.
  q->SetAllAnswersMustBeCorrect(true);
  q->SetCountCurrentAnswers(2);
  // Unequal positive costs without the all-correct rule; the text also holds a control byte that
  // XML 1.0 cannot carry.
  AddQuestion(e, TQuestionType::qtMulti, {"Partial \x01 credit"}, {{"A", 1}, {"B", 2}, {"C", 0}});
  AddQuestion(e, TQuestionType::qtText, {"Capitale ?"}, {{"Paris", 1}});
  // HTML as authors and other programs write it, well-formed or not.
  AddQuestion(e, TQuestionType::qtSingle,
              {"<h2 dir=sideways class=\"a\tb\">T</h2><ol start=3><li>a<li>b<ul><li>c</ul></ol><dl><dt>t<dd>d</dl>",
               "<table><caption>c</caption><thead><tr><th colspan=2>h</thead><tr><td rowspan=x>1<td>2</table>",
               "<pre>x  y</pre><blockquote><p>q</blockquote><p><p>two<li>loose<td>cell</td><caption>c",
               "<a href=\"#\"><a href=\"u\">nested</a></a><a href>empty</a><img><img src=\"\" width=50px height=10%>",
               "<form><input value=1><button>b</button></form><iframe src=x></iframe><svg><circle/></svg>",
               "<math><mi>x</mi></math><!-- c --><![CDATA[d]]><object data=x></object><video src=v></video>",
               "<center>c</center><font size=2>f</font><s>s</s><mark>m</mark><sub>1</sub><sup>2</sup><q>q</q>",
               "<label><label>l</label></label><section><header>h</header><nav>n</nav><p>p</section>",
               "<span id=a>x</span><span id=a>y</span><br/><hr><code>&lt;tag&gt;</code>&amp;&unknown;&#0;&#x1F600;"},
              {{"<p>one</p><p>two", 1}, {"<li>three", 0}, {"&nbsp;", 0}});
  AddQuestion(e, TQuestionType::qtCaseSensitiveText, {"Symbole ?"}, {{"Fe", 1}});
  // The picture for this point question comes from its value below, not from its text.
  q = AddQuestion(e, TQuestionType::qtPointOnPicture, {"Cliquez"}, {{"1.2:30.40", 1}});
  q->SetValue("sch://{TEST_PATH}{TEST_FILE_NAME}/p.jpg");
  q->SetCountCurrentAnswers(1);
  TSimpleTest* t = e.SimpleTests()->Add();
  t->SetText("Court");
  // Question IDs are listed with a semicolon after each, here questions 0 and 3.
  t->ParseQuestionIDs("0;3;");
  THelpItem* h = e.HelpItems()->Add();
  h->SetTitle("Aide");
  h->SetText({"<p>Voir <img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/p.jpg\">"});
  h->ParseQuestionIDs("0;1;");
  TAdaptiveTest* a = e.AdaptiveTests()->Add();
  a->SetText("Adaptatif");
  a->SetTime(10);
  a->ParseTree("0{1;2}");
  e.MetaVariables()->Add()->SetText("NIVEAU");
}

// WholeText without what a new schema gets of its own (identity, dates, versions).
std::string Fields(const TExam& e) {
  // Only the line from "guid " up to its newline is cut. The newline stays, so both texts keep the
  // same number of lines.
  std::string text = WholeText(e);
  const std::size_t guid = text.find("guid ");
  return text.erase(guid, text.find('\n', guid) - guid);
}

TEST(QtiValid, EveryFileOfTheSampleAndOfARichSchemaValidates) {
  // Without the validator the test is skipped rather than failed.
  if (!HaveValidator()) GTEST_SKIP() << "the QTI 3.0 schemas (" QTI_VALIDATE ") are not on this machine";
  TExam sample;
  ASSERT_TRUE(sample.LoadFromFile(SAMPLE_DIR "/sample.sch", "", false));
  TExam rich;
  RichSchema(rich);
  for (const TExam* e : std::vector<const TExam*>{&sample, &rich}) {
    const std::string package = TempFileName("zip");
    TReport out;
    ExportFile(TFormat::Qti, *e, package, out);
    int files = 0;
    // The title identifies the failing schema when the validator reports problems.
    EXPECT_EQ(Validate(package, files), "") << e->Title();
    // Each question gives at least one XML file, plus at least two more such as the manifest and
    // tests/SCHEMA.xml: the rich schema's seven questions need at least nine files.
    EXPECT_GE(files, e->Questions()->Count() + 2);
    std::remove(package.c_str());
  }
}

TEST(QtiValid, RichSchemaComesBackWithEveryField) {
  TExam rich;
  RichSchema(rich);
  const std::string package = TempFileName("zip");
  TReport out, in;
  ExportFile(TFormat::Qti, rich, package, out);
  // Nothing may be skipped on either side, or the field comparison below would not see it.
  EXPECT_TRUE(out.Skipped.empty()) << out.Text(false);
  TExam back;
  back.Reset();
  ImportFile(TFormat::Qti, package, back, in);
  EXPECT_TRUE(in.Skipped.empty()) << in.Text(true);
  // The file name is copied over so that only the other fields decide the comparison.
  back.SetFileName(rich.FileName());
  EXPECT_EQ(Fields(back), Fields(rich));
  std::remove(package.c_str());
}

// A question the export leaves out (it has no answers) is left out of the help items and
// adaptive tests that name it, not named by them after the import.
TEST(QtiValid, HelpItemsAndAdaptiveTestsNameOnlyImportedQuestions) {
  TExam e;
  e.Reset();
  AddQuestion(e, TQuestionType::qtSingle, {"Kept"}, {{"a", 1}, {"b", 0}});
  // Having no answers, this question is left out by the export.
  AddQuestion(e, TQuestionType::qtSingle, {"Without answers"}, {});
  THelpItem* h = e.HelpItems()->Add();
  h->SetTitle("Help");
  h->SetText({"h"});
  // The help item names both questions, and only question 0 should remain after the round trip.
  h->ParseQuestionIDs("0;1;");
  TAdaptiveTest* a = e.AdaptiveTests()->Add();
  a->SetText("Adaptive");
  // The tree names the dropped question 1, and the assertions below expect the whole adaptive test
  // to be gone rather than cut down.
  a->ParseTree("0{1;0}");
  const std::string package = TempFileName("zip");
  TReport out, in;
  ExportFile(TFormat::Qti, e, package, out);
  TExam back;
  back.Reset();
  ImportFile(TFormat::Qti, package, back, in);
  std::remove(package.c_str());
  ASSERT_EQ(back.Questions()->Count(), 1);
  ASSERT_EQ(back.HelpItems()->Count(), 1);
  // The list text keeps its trailing semicolon.
  EXPECT_EQ(back.HelpItems()->Items(0)->QuestionIDsText(), "0;");
  EXPECT_EQ(back.AdaptiveTests()->Count(), 0);
  // The import reports what it left out as a note.
  EXPECT_FALSE(in.Notes.empty());
}

// What other players see: XHTML with characters for entities, pictures that lead to the
// package's file, strict questions scored with match-correct, the schema's fields in QTI's
// own places, and nothing of ours in the manifest.
TEST(QtiValid, PackageSaysWhatOtherPlayersNeed) {
  TExam rich;
  RichSchema(rich);
  const std::string package = TempFileName("zip");
  TReport out;
  ExportFile(TFormat::Qti, rich, package, out);
  const auto files = Entries(package);
  std::remove(package.c_str());
  ASSERT_TRUE(files.count("items/Q0.xml"));
  const std::string& first = files.at("items/Q0.xml");
  // The picture path leads from the items folder to the media entry, and alt keeps its value, now
  // quoted.
  EXPECT_NE(first.find("<img src=\"../media/0-p.jpg\" alt=\"pic\"/>"), std::string::npos) << first;
  // &nbsp; and &eacute; appear here as their UTF-8 bytes.
  EXPECT_NE(first.find("Line\xC2\xA0two \xC3\xA9t\xC3\xA9"), std::string::npos) << "entities become characters";
  EXPECT_NE(first.find("Paris\xC2\xA0"), std::string::npos);
  // Neither an escaped entity nor an escaped tag may appear, since either would show markup as
  // text.
  EXPECT_EQ(first.find("&amp;nbsp;"), std::string::npos) << "no markup shown as text";
  EXPECT_EQ(first.find("&lt;"), std::string::npos) << first;
  EXPECT_EQ(first.find("alert"), std::string::npos) << "scripts are dropped";
  EXPECT_EQ(first.find("data-"), std::string::npos);
  // The grade feedback keeps its paragraph, writes br as an empty element, and gets an empty alt
  // on its picture.
  EXPECT_NE(first.find("<qti-content-body><div><p>Bien vu<br/>\n<img src=\"../media/0-p.jpg\" alt=\"\"/></p>"),
            std::string::npos) << first;
  EXPECT_NE(first.find("map_response.xml"), std::string::npos) << "partial costs stay a mapping";
  // Q1 requires every answer, so it uses match-correct; Q2's unequal costs keep map-response.
  EXPECT_NE(files.at("items/Q1.xml").find("match_correct.xml"), std::string::npos);
  EXPECT_NE(files.at("items/Q2.xml").find("map_response.xml"), std::string::npos);

  pugi::xml_document manifest;
  ASSERT_TRUE(manifest.load_string(files.at("imsmanifest.xml").c_str()));
  // No element with a namespace prefix may sit under the manifest metadata, and the round-trip
  // data must exist as its own entry.
  EXPECT_FALSE(manifest.document_element().child("metadata").find_child(
      [](pugi::xml_node n) { return std::string(n.name()).find(':') != std::string::npos; }));
  EXPECT_TRUE(files.count(qti::RoundTripPath));
  pugi::xml_node lom = manifest.document_element().child("metadata").child("lom");
  EXPECT_STREQ(lom.child("general").child("title").child_value("string"), "Géographie & <Histoire>");
  EXPECT_STREQ(lom.child("rights").child("description").child_value("string"), "© Rizuzu\n\nLicence\n\nUsage © 2026");

  pugi::xml_document test;
  ASSERT_TRUE(test.load_string(files.at("tests/SCHEMA.xml").c_str()));
  pugi::xml_node root = test.document_element();
  EXPECT_STREQ(root.attribute("title").value(), "Géographie & <Histoire>");
  // 45 minutes become 2700 seconds.
  EXPECT_EQ(root.child("qti-time-limits").attribute("max-time").as_int(), 45 * 60);
  // The total score is SCORE's normal maximum, and the passing score is PASSING_SCORE's default
  // value.
  EXPECT_EQ(root.find_child_by_attribute("qti-outcome-declaration", "identifier", "SCORE")
                .attribute("normal-maximum").as_int(), 20);
  EXPECT_STREQ(root.find_child_by_attribute("qti-outcome-declaration", "identifier", "PASSING_SCORE")
                   .child("qti-default-value").child_value("qti-value"), "12");
  EXPECT_TRUE(root.find_node([](pugi::xml_node n) { return std::string(n.name()) == "qti-rubric-block"; }));
  const std::string& tests = files.at("tests/SCHEMA.xml");
  // The help item's title becomes an h2 in the test, ahead of its text with the picture linked.
  EXPECT_NE(tests.find("<h2>Aide</h2><p>Voir <img src=\"../media/0-p.jpg\" alt=\"\"/>"), std::string::npos)
      << "help items with their pictures linked";
}

}  // namespace
}  // namespace rizuzu::exchange::test
