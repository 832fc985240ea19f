// QTI 3.0 content packages: the way out and back, the structure of what we write, and
// packages written by another program.
#include <gtest/gtest.h>

#include <fstream>

#include "examtext.h"
#include "exchange.h"
#include "package.h"
#include "qticheck.h"
#include "tempfile.h"

namespace rizuzu::exchange::test {
namespace {

// Packs each name and content pair into one package in the order given and writes it to a fresh
// temporary file; the caller removes the file once the import has read it.
std::string WriteZip(const std::vector<std::pair<std::string, std::string>>& files) {
  TPackageWriter writer;
  for (const auto& [name, bytes] : files) writer.Add(name, bytes);
  const std::string path = TempFileName("zip");
  // The stream is opened in binary mode so bytes such as the "\r\n" in the picture's content reach
  // the file unchanged. It is a temporary, so it is flushed and closed at the end of this
  // statement, before the path is returned.
  std::ofstream(path, std::ios::binary) << writer.Finish();
  return path;
}

// The sample with its picture linked in the form an import gives: the same picture under
// whatever name the schema is saved.
void LoadSample(TExam& e) {
  // A failed ASSERT here returns only from this helper; the calling test goes on, already marked
  // as failed, with whatever was loaded.
  ASSERT_TRUE(e.LoadFromFile(SAMPLE_DIR "/sample.sch", "", false));
  // Each point-on-picture question gets its picture as an import would link it, under the schema's
  // own path and name. Without this the sample and the imported copy would differ in Value, and
  // the round trip would not compare equal.
  for (TQuestion* q : *e.Questions())
    if (q->QuestionType() == TQuestionType::qtPointOnPicture)
      q->SetValue("sch://{TEST_PATH}{TEST_FILE_NAME}/picture.jpg");
}

// Export, structural check and import in one pass. The imported schema must hold the same content
// text as the sample, with nothing reported as skipped.
TEST(Qti, SchemaToPackageToSchemaGivesAnEqualSchema) {
  TExam sample;
  LoadSample(sample);
  const std::string package = TempFileName("zip");
  TReport out;
  ExportFile(TFormat::Qti, sample, package, out);
  // Nothing stays behind; the report says that other players will not see the adaptive test.
  EXPECT_TRUE(out.Skipped.empty()) << out.Text(false);
  // The adaptive test is the only part QTI cannot express. It is reported once, as a note rather
  // than a skip, because the schema file inside the package still carries it.
  EXPECT_EQ(out.Notes, std::vector<std::string>({"1 adaptive test: QTI tests cannot branch on the answers, so other players will not see it (kept in rizuzu/schema.sch for this program)"}))
      << out.Text(false);
  EXPECT_EQ(out.Questions, sample.Questions()->Count());
  // The sample holds two simple tests, and both are written as QTI tests. The later test relies on
  // this count when it looks for imported tests at index 2.
  EXPECT_EQ(out.SimpleTests, 2);

  // CheckPackage returns the problems it finds in the package's structure, so an empty list means
  // the written package passed every check it makes.
  EXPECT_EQ(CheckPackage(package), std::vector<std::string>());

  TExam back;
  // The target is reset to an empty schema before the import, so every item in it after the import
  // comes from the package.
  back.Reset();
  TReport in;
  ImportFile(TFormat::Qti, package, back, in);
  EXPECT_TRUE(in.Skipped.empty()) << in.Text(true);
  EXPECT_EQ(in.Questions, sample.Questions()->Count());
  // ContentText renders all of a schema's content as one string, so equality here means no text,
  // answer or setting was lost or changed on the way out and back.
  EXPECT_EQ(ContentText(back), ContentText(sample));
  // An import counts as an edit, so the target must be flagged as modified even though it was
  // filled from scratch.
  EXPECT_TRUE(back.Modified());
  std::remove(package.c_str());
}

// Schema texts are HTML of any kind: what is not well-formed XML travels as text and
// comes back as it was written.
TEST(Qti, HtmlThatIsNotXmlComesBackAsWritten) {
  // A schema built by hand whose texts are HTML but not XML. It has a bare br, an nbsp entity, an
  // unquoted attribute and an unescaped "<". The exporter must carry such texts verbatim.
  TExam e;
  e.Reset();
  TQuestion* q = e.Questions()->Add();
  q->SetQuestionType(TQuestionType::qtMulti);
  q->SetDisplayID("1");
  q->SetText({"<p>Line one<br>line two&nbsp;&amp; more", "<img src=x>"});
  // The grade lines test whitespace and emptiness as well. There are leading and trailing spaces,
  // an empty middle line and a lone "<", and each must come back exactly as it is.
  q->SetGrade({"  <b>bold</b>  ", "", "a < b"});
  // One answer per string, each tied to the question by its ID. Among them are a bare ampersand
  // and inline markup.
  for (const char* text : {"A & B", "<i>x</i>", "plain"}) {
    TAnswer* a = e.Answers()->Add();
    a->SetQuestionID(q->ID());
    a->SetText({text});
  }
  const std::string package = TempFileName("zip");
  TReport out, in;
  ExportFile(TFormat::Qti, e, package, out);
  // Even with these texts the package must pass the structure check, so they must go out escaped
  // as text, not as broken markup.
  EXPECT_EQ(CheckPackage(package), std::vector<std::string>());
  TExam back;
  back.Reset();
  ImportFile(TFormat::Qti, package, back, in);
  // Comparing whole content texts checks every line at once, including the spaces and the empty
  // line.
  EXPECT_EQ(ContentText(back), ContentText(e));
  std::remove(package.c_str());
}

// Into a schema that has items already, every ID is new and every reference follows.
TEST(Qti, ImportIntoAFilledSchemaRenumbersAndKeepsReferences) {
  TExam sample;
  LoadSample(sample);
  TReport out;
  const std::string package = TempFileName("zip");
  ExportFile(TFormat::Qti, sample, package, out);

  TExam target;
  // The target starts as a second copy of the sample, so every imported item collides by ID with
  // one already there.
  LoadSample(target);
  // The counts are taken before the import. Afterwards the schema must hold exactly twice as many,
  // because nothing may merge with or replace an existing item.
  const int questions = target.Questions()->Count(), answers = target.Answers()->Count();
  TReport in;
  ImportFile(TFormat::Qti, package, target, in);
  EXPECT_EQ(target.Questions()->Count(), 2 * questions);
  EXPECT_EQ(target.Answers()->Count(), 2 * answers);
  // Each imported category has the title of one already present, so it is matched by title and no
  // new category is made.
  EXPECT_EQ(in.Categories, 0) << "categories are found by their titles";
  // The package's picture is equal to the one already stored, so it is reused rather than added a
  // second time.
  EXPECT_EQ(target.BinariesData()->Count(), 1) << "the same picture is kept once";
  // The sample has two simple tests, at indexes 0 and 1. The imported copies are appended after
  // them, so the one at index 2 is the copy of the test at index 0.
  const TSimpleTest* imported = target.SimpleTests()->Items(2);
  const TSimpleTest* original = target.SimpleTests()->Items(0);
  ASSERT_EQ(imported->Questions()->Count(), original->Questions()->Count());
  // For each position the imported test must point at new question IDs that carry the same text.
  // It must also point at the category the original uses, which shows the references were
  // renumbered together with the items.
  for (int i = 0; i < imported->Questions()->Count(); ++i) {
    const TQuestion* a = original->Questions()->Items(i)->Question();
    const TQuestion* b = imported->Questions()->Items(i)->Question();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->ID(), b->ID());
    EXPECT_EQ(a->Text(), b->Text());
    EXPECT_EQ(a->CategoryID(), b->CategoryID());
  }
  std::remove(package.c_str());
}

// A printf format whose two %s take the item's identifier and its title, in that order.
const char* kHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<qti-assessment-item xmlns=\"http://www.imsglobal.org/xsd/imsqtiasi_v3p0\" "
    "identifier=\"%s\" title=\"%s\" adaptive=\"false\" time-dependent=\"false\">\n";

// Builds a complete item file: the filled-in head, the caller's XML, then the closing tag.
// snprintf keeps at most 511 characters of the head, which the short ids and titles used here
// never reach.
std::string Item(const char* id, const char* title, const std::string& rest) {
  char head[512];
  std::snprintf(head, sizeof head, kHead, id, title);
  return head + rest + "</qti-assessment-item>\n";
}

// The standard QTI response-processing templates. match_correct scores the whole response against
// the correct response, while map_response adds up the mapped values of the chosen keys.
const std::string kMatch = "<qti-response-processing template=\"https://purl.imsglobal.org/spec/qti/v3p0/rptemplates/match_correct.xml\"/>";
const std::string kMap = "<qti-response-processing template=\"https://purl.imsglobal.org/spec/qti/v3p0/rptemplates/map_response.xml\"/>";

// Items as another program writes them: every supported interaction, one that is not,
// a picture, and a test whose sections become simple tests.
TEST(Qti, ForeignPackageImportsSupportedItemsAndReportsTheRest) {
  // Lists six items, one test and the picture. Every item and the test point at paths that
  // WriteZip puts into the same package.
  const std::string manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest xmlns="http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1" identifier="M1">
  <metadata><schema>QTI Package</schema><schemaversion>3.0.0</schemaversion></metadata>
  <organizations/>
  <resources>
    <resource identifier="single" type="imsqti_item_xmlv3p0" href="items/single.xml"><file href="items/single.xml"/></resource>
    <resource identifier="multi" type="imsqti_item_xmlv3p0" href="items/multi.xml"><file href="items/multi.xml"/></resource>
    <resource identifier="text" type="imsqti_item_xmlv3p0" href="items/text.xml"><file href="items/text.xml"/></resource>
    <resource identifier="hot" type="imsqti_item_xmlv3p0" href="items/hot.xml"><file href="items/hot.xml"/></resource>
    <resource identifier="point" type="imsqti_item_xmlv3p0" href="items/point.xml"><file href="items/point.xml"/></resource>
    <resource identifier="order" type="imsqti_item_xmlv3p0" href="items/order.xml"><file href="items/order.xml"/></resource>
    <resource identifier="test" type="imsqti_test_xmlv3p0" href="tests/test.xml"><file href="tests/test.xml"/></resource>
    <resource identifier="img" type="webcontent" href="images/map.png"><file href="images/map.png"/></resource>
  </resources>
</manifest>)";
  // A single choice with B correct, a picture in the body and a prompt. Its modal feedback shows
  // only when FEEDBACK equals "F".
  const std::string single = Item("single", "S1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="identifier">
    <qti-correct-response><qti-value>B</qti-value></qti-correct-response>
  </qti-response-declaration>
  <qti-item-body>
    <p>Which is <em>largest</em>?</p>
    <p><img src="../images/map.png" alt="map"/></p>
    <qti-choice-interaction response-identifier="RESPONSE" max-choices="1">
      <qti-prompt>Choose one.</qti-prompt>
      <qti-simple-choice identifier="A">Atlantic</qti-simple-choice>
      <qti-simple-choice identifier="B">Pacific</qti-simple-choice>
    </qti-choice-interaction>
  </qti-item-body>)" + kMatch + R"(
  <qti-modal-feedback outcome-identifier="FEEDBACK" identifier="F" show-hide="show"><qti-content-body><p>It covers a third.</p></qti-content-body></qti-modal-feedback>
)");
  // A multiple choice scored by mapping, with the weights A 0.5, B -1 and C 1. The costs checked
  // further down are what the importer makes of these weights.
  const std::string multi = Item("multi", "M1", R"(
  <qti-response-declaration identifier="R" cardinality="multiple" base-type="identifier">
    <qti-correct-response><qti-value>A</qti-value><qti-value>C</qti-value></qti-correct-response>
    <qti-mapping default-value="0"><qti-map-entry map-key="A" mapped-value="0.5"/><qti-map-entry map-key="B" mapped-value="-1"/><qti-map-entry map-key="C" mapped-value="1"/></qti-mapping>
  </qti-response-declaration>
  <qti-item-body><qti-choice-interaction response-identifier="R" max-choices="3">
    <qti-simple-choice identifier="A">a</qti-simple-choice><qti-simple-choice identifier="B">b</qti-simple-choice><qti-simple-choice identifier="C">c</qti-simple-choice>
  </qti-choice-interaction></qti-item-body>)" + kMap);
  // A text entry, whose interaction inside the sentence must turn into a blank. Its answer is
  // Paris, mapped to 2 and matched without regard to case.
  const std::string text = Item("text", "T1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="string">
    <qti-correct-response><qti-value>Paris</qti-value></qti-correct-response>
    <qti-mapping default-value="0"><qti-map-entry map-key="Paris" mapped-value="2" case-sensitive="false"/></qti-mapping>
  </qti-response-declaration>
  <qti-item-body><p>The capital of France is <qti-text-entry-interaction response-identifier="RESPONSE"/>.</p></qti-item-body>)" + kMap);
  // A hotspot with H2 as the correct rectangle (20,30)-(40,50). It must import as a
  // point-on-picture question whose one answer is that rectangle.
  const std::string hot = Item("hot", "H1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="identifier">
    <qti-correct-response><qti-value>H2</qti-value></qti-correct-response>
  </qti-response-declaration>
  <qti-item-body><qti-hotspot-interaction response-identifier="RESPONSE" max-choices="1">
    <img src="../images/map.png" alt="map"/>
    <qti-hotspot-choice identifier="H1" shape="rect" coords="0,0,10,10"/>
    <qti-hotspot-choice identifier="H2" shape="rect" coords="20,30,40,50"/>
  </qti-hotspot-interaction></qti-item-body>)" + kMatch);
  // Select-point with a circular area: the importer accepts only rectangles, so this item is
  // skipped.
  const std::string point = Item("point", "P1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="point">
    <qti-area-mapping default-value="0"><qti-area-map-entry shape="circle" coords="5,5,3" mapped-value="1"/></qti-area-mapping>
  </qti-response-declaration>
  <qti-item-body><qti-select-point-interaction response-identifier="RESPONSE" max-choices="1">
    <img src="../images/map.png" alt="map"/></qti-select-point-interaction></qti-item-body>)");
  // Order interactions are not supported at all, so this item is skipped too.
  const std::string order = Item("order", "O1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="ordered" base-type="identifier"/>
  <qti-item-body><qti-order-interaction response-identifier="RESPONSE"/></qti-item-body>)");
  // Two sections of one test part. The second has an empty title, so the simple test made from it
  // takes the title of the whole test.
  const std::string test = R"(<?xml version="1.0"?>
<qti-assessment-test xmlns="http://www.imsglobal.org/xsd/imsqtiasi_v3p0" identifier="T" title="Whole test">
  <qti-test-part identifier="P" navigation-mode="linear" submission-mode="individual">
    <qti-assessment-section identifier="S1" title="First" visible="true">
      <qti-assessment-item-ref identifier="r1" href="../items/single.xml"/>
      <qti-assessment-item-ref identifier="r2" href="../items/order.xml"/>
      <qti-assessment-item-ref identifier="r3" href="../items/text.xml"/>
    </qti-assessment-section>
    <qti-assessment-section identifier="S2" title="" visible="true">
      <qti-assessment-item-ref identifier="r4" href="../items/hot.xml"/>
    </qti-assessment-section>
  </qti-test-part>
</qti-assessment-test>)";
  const std::string path = WriteZip({{"imsmanifest.xml", manifest}, {"items/single.xml", single},
                                     {"items/multi.xml", multi}, {"items/text.xml", text},
                                     {"items/hot.xml", hot}, {"items/point.xml", point},
                                     {"items/order.xml", order}, {"tests/test.xml", test},
                                     {"images/map.png", "\x89PNG\r\n\x1a\n not really"}});
  TExam e;
  e.Reset();
  TReport report;
  ImportFile(TFormat::Qti, path, e, report);
  std::remove(path.c_str());
  // Four of the six items import. The skips follow manifest order, so point comes first and order
  // second.
  EXPECT_EQ(report.Questions, 4) << report.Text(true);
  ASSERT_EQ(report.Skipped.size(), 2u) << report.Text(true);
  EXPECT_NE(report.Skipped[0].find("only rectangle areas"), std::string::npos) << report.Skipped[0];
  EXPECT_NE(report.Skipped[1].find("qti-order-interaction is not supported"), std::string::npos);

  const TQuestion* q = e.Questions()->Items(0);
  EXPECT_EQ(q->QuestionType(), TQuestionType::qtSingle);
  EXPECT_EQ(q->DisplayID(), "S1");
  // The body's lines keep their indentation. The picture's relative path becomes the schema's link
  // to map.png, and the prompt becomes a paragraph of its own.
  EXPECT_EQ(q->Text(), (TStrings{"<p>Which is <em>largest</em>?</p>",
                                 "    <p><img src=\"sch://{TEST_PATH}{TEST_FILE_NAME}/map.png\" alt=\"map\"/></p>",
                                 "    <p>Choose one.</p>"}));
  // Its feedback is shown only when FEEDBACK holds "F", which nothing sets: not a grade
  // text shown after every answer.
  EXPECT_EQ(q->Grade(), TStrings{});
  bool noted = false;
  for (const std::string& n : report.Notes) noted |= n.find("feedback \"F\" is shown only") != std::string::npos;
  EXPECT_TRUE(noted) << report.Text(true);
  // The choices keep their order, so [1] is Pacific, the correct B, worth 1.
  EXPECT_EQ(e.Answers()->OfQuestion(q->ID())[1]->Cost(), 1);

  q = e.Questions()->Items(1);
  EXPECT_EQ(q->QuestionType(), TQuestionType::qtMulti);
  std::vector<int> costs;
  for (const TAnswer* a : e.Answers()->OfQuestion(q->ID())) costs.push_back(a->Cost());
  // The expected costs for the choices A, B and C, in that order.
  EXPECT_EQ(costs, (std::vector<int>{1, 0, 2}));

  q = e.Questions()->Items(2);
  EXPECT_EQ(q->QuestionType(), TQuestionType::qtText);
  // The text-entry interaction is replaced by five underscores inside the sentence.
  EXPECT_EQ(q->Text(), TStrings{"<p>The capital of France is _____.</p>"});
  EXPECT_EQ(e.Answers()->OfQuestion(q->ID())[0]->Cost(), 2);

  q = e.Questions()->Items(3);
  EXPECT_EQ(q->QuestionType(), TQuestionType::qtPointOnPicture);
  // max-choices="1" gives a question that takes one answer.
  EXPECT_EQ(q->CountCurrentAnswers(), 1);
  EXPECT_EQ(q->Value(), "sch://{TEST_PATH}{TEST_FILE_NAME}/map.png");
  ASSERT_EQ(e.Answers()->OfQuestion(q->ID()).size(), 1u);
  // The correct rectangle's corners (20,30) and (40,50) are stored as "20.30:40.50".
  EXPECT_EQ(e.Answers()->OfQuestion(q->ID())[0]->FirstLine(), "20.30:40.50");
  // Three items refer to images/map.png, but the picture is stored once, under its file name
  // alone.
  ASSERT_EQ(e.BinariesData()->Count(), 1);
  EXPECT_EQ(e.BinariesData()->Items(0)->Text(), "map.png");

  ASSERT_EQ(e.SimpleTests()->Count(), 2);
  EXPECT_EQ(e.SimpleTests()->Items(0)->Text(), "First");
  // The section "First" lists single, order and text. The order item was skipped, so only two
  // questions remain: "0;2;".
  EXPECT_EQ(e.SimpleTests()->Items(0)->QuestionIDsText(), "0;2;");
  EXPECT_EQ(e.SimpleTests()->Items(1)->Text(), "Whole test");
  EXPECT_FALSE(report.Notes.empty()) << "the order item missing from the test and the PNG picture are noted";
}

// Hostile nesting: an item body, a choice and a test nested as deep as the file is long
// must not run the reader out of stack; a schema text nested as deep must not make the
// export quadratic.
TEST(Qti, DeepNestingNeitherCrashesNorHangs) {
  // 100000 levels are enough that a recursive reader would run out of stack. The same depth is
  // used for the divs in the body and in a choice, and for the nested sections.
  const int depth = 100000;
  std::string open, close;
  // Each pass adds one opening tag and one closing tag, so the two strings always nest in step.
  for (int i = 0; i < depth; ++i) open += "<div>", close += "</div>";
  std::string sections, sectionsEnd;
  for (int i = 0; i < depth; ++i) {
    sections += "<qti-assessment-section identifier=\"S" + std::to_string(i) + "\" title=\"\" visible=\"true\">";
    sectionsEnd += "</qti-assessment-section>";
  }
  const std::string manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest xmlns="http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1" identifier="M1">
  <metadata><schema>QTI Package</schema><schemaversion>3.0.0</schemaversion></metadata><organizations/>
  <resources>
    <resource identifier="d" type="imsqti_item_xmlv3p0" href="d.xml"><file href="d.xml"/></resource>
    <resource identifier="t" type="imsqti_test_xmlv3p0" href="t.xml"><file href="t.xml"/></resource>
  </resources>
</manifest>)";
  const std::string item = Item("d", "D", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="identifier">
    <qti-correct-response><qti-value>A</qti-value></qti-correct-response>
  </qti-response-declaration>
  <qti-item-body>)" + open + R"(<qti-choice-interaction response-identifier="RESPONSE" max-choices="1">
      <qti-simple-choice identifier="A">)" + open + "a" + close + R"(</qti-simple-choice>
      <qti-simple-choice identifier="B">b</qti-simple-choice>
    </qti-choice-interaction>)" + close + "</qti-item-body>" + kMatch);
  // The one item reference sits inside all 100000 sections. The import must still find it and make
  // one simple test.
  const std::string test = "<qti-assessment-test xmlns=\"http://www.imsglobal.org/xsd/imsqtiasi_v3p0\" identifier=\"T\" title=\"T\">"
                           "<qti-test-part identifier=\"P\" navigation-mode=\"linear\" submission-mode=\"individual\">" +
                           sections + "<qti-assessment-item-ref identifier=\"r\" href=\"d.xml\"/>" + sectionsEnd +
                           "</qti-test-part></qti-assessment-test>";
  const std::string path = WriteZip({{"imsmanifest.xml", manifest}, {"d.xml", item}, {"t.xml", test}});
  TExam e;
  e.Reset();
  TReport report;
  ImportFile(TFormat::Qti, path, e, report);
  std::remove(path.c_str());
  // The deep nesting must not lose the item: one question and one simple test still come out of
  // the package.
  EXPECT_EQ(report.Questions, 1) << report.Text(true);
  EXPECT_EQ(report.SimpleTests, 1);

  // The same depth in a schema's text goes out as text, at once.
  TAnswer* a = e.Answers()->Items(0);
  // 100000 opening divs that are never closed, so the text is not well-formed. The exporter must
  // write it as text; nothing here times the export, so a slow one would hang rather than fail.
  a->SetText({open + "x"});
  const std::string package = TempFileName("zip");
  TReport out;
  ExportFile(TFormat::Qti, e, package, out);
  EXPECT_EQ(out.Questions, 1);
  std::remove(package.c_str());
}

// What another program's item says only after the answer stays out of the answers; what
// the standard leaves unsaid is read as the standard means it.
TEST(Qti, ForeignFeedbackNeverGivesTheAnswerAway) {
  // The catalogue title in the metadata is padded with spaces, which the importer trims before it
  // names the schema.
  const std::string manifest = R"(<?xml version="1.0" encoding="UTF-8"?>
<manifest xmlns="http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1" identifier="M1">
  <metadata><schema>QTI Package</schema><schemaversion>3.0.0</schemaversion>
    <lom xmlns="http://ltsc.ieee.org/xsd/LOM"><general><title><string> Oceans </string></title></general></lom></metadata>
  <organizations/>
  <resources>
    <resource identifier="c" type="imsqti_item_xmlv3p0" href="c.xml"><file href="c.xml"/></resource>
    <resource identifier="t" type="imsqti_item_xmlv3p0" href="t.xml"><file href="t.xml"/></resource>
    <resource identifier="s" type="imsqti_item_xmlv3p0" href="s.xml"><file href="s.xml"/></resource>
  </resources>
</manifest>)";
  // Feedback of every kind. Per QTI, "show" appears only when its outcome holds its identifier,
  // and "hide" appears unless it does. SEEN is never set, so both NEVER blocks are always visible
  // and belong in the grade. The FEEDBACK ones depend on the answer and must not.
  const std::string choice = Item("c", "C1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="identifier">
    <qti-correct-response><qti-value>B</qti-value></qti-correct-response>
  </qti-response-declaration>
  <qti-outcome-declaration identifier="FEEDBACK" cardinality="single" base-type="identifier"/>
  <qti-item-body><p>Pick <qti-feedback-inline outcome-identifier="FEEDBACK" identifier="X" show-hide="show">hint</qti-feedback-inline></p>
    <qti-feedback-block outcome-identifier="SEEN" identifier="NEVER" show-hide="hide"><qti-content-body><p>Read first.</p></qti-content-body></qti-feedback-block>
    <qti-choice-interaction response-identifier="RESPONSE" max-choices="1">
      <qti-simple-choice identifier="A">Atlantic<qti-feedback-inline outcome-identifier="FEEDBACK" identifier="A" show-hide="show">No.</qti-feedback-inline></qti-simple-choice>
      <qti-simple-choice identifier="B">Pacific <qti-feedback-inline outcome-identifier="FEEDBACK" identifier="B" show-hide="show">That's correct</qti-feedback-inline></qti-simple-choice>
    </qti-choice-interaction>
  </qti-item-body>
  <qti-response-processing>
    <qti-response-condition><qti-response-if><qti-match><qti-variable identifier="RESPONSE"/><qti-correct identifier="RESPONSE"/></qti-match>
      <qti-set-outcome-value identifier="FEEDBACK"><qti-base-value base-type="identifier">RIGHT</qti-base-value></qti-set-outcome-value>
    </qti-response-if></qti-response-condition>
  </qti-response-processing>
  <qti-modal-feedback outcome-identifier="FEEDBACK" identifier="RIGHT" show-hide="show"><qti-content-body><p>Well done.</p></qti-content-body></qti-modal-feedback>
  <qti-modal-feedback outcome-identifier="SEEN" identifier="NEVER" show-hide="hide"><qti-content-body><p>Always <qti-printed-variable identifier="SCORE"/>shown.</p></qti-content-body></qti-modal-feedback>
)");
  // The correct response is missing and case-sensitive is absent. The item must still import as a
  // text question, taking its answer from the mapping.
  const std::string text = Item("t", "T1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="single" base-type="string">
    <qti-mapping default-value="0"><qti-map-entry map-key="Paris" mapped-value="1"/></qti-mapping>
  </qti-response-declaration>
  <qti-item-body><p>Capital? <qti-text-entry-interaction response-identifier="RESPONSE"/></p></qti-item-body>)" + kMap);
  // Scored by match_correct, so the item is all or nothing. The mapping's weights are still kept
  // as the answers' costs.
  const std::string strict = Item("s", "S1", R"(
  <qti-response-declaration identifier="RESPONSE" cardinality="multiple" base-type="identifier">
    <qti-correct-response><qti-value>A</qti-value><qti-value>C</qti-value></qti-correct-response>
    <qti-mapping default-value="0"><qti-map-entry map-key="A" mapped-value="2"/><qti-map-entry map-key="B" mapped-value="0"/><qti-map-entry map-key="C" mapped-value="1"/></qti-mapping>
  </qti-response-declaration>
  <qti-item-body><qti-choice-interaction response-identifier="RESPONSE" max-choices="3">
    <qti-simple-choice identifier="A">a</qti-simple-choice><qti-simple-choice identifier="B">b</qti-simple-choice><qti-simple-choice identifier="C">c</qti-simple-choice>
  </qti-choice-interaction></qti-item-body>)" + kMatch);
  const std::string path = WriteZip({{"imsmanifest.xml", manifest}, {"c.xml", choice}, {"t.xml", text}, {"s.xml", strict}});
  TExam e;
  e.Reset();
  TReport report;
  ImportFile(TFormat::Qti, path, e, report);
  std::remove(path.c_str());
  ASSERT_EQ(report.Questions, 3) << report.Text(true);
  EXPECT_EQ(e.Title(), "Oceans") << "the package's catalogue title names the schema";

  const TQuestion* q = e.Questions()->Items(0);
  const std::vector<TAnswer*>& answers = e.Answers()->OfQuestion(q->ID());
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0]->Text(), TStrings{"Atlantic"});
  EXPECT_EQ(answers[1]->Text(), TStrings{"Pacific"});
  // The inline hint X shows only after an answer, so it is dropped from the question text. Only
  // "Pick " is left.
  EXPECT_EQ(q->Text(), TStrings{"<p>Pick </p>"});
  // The always-visible block and modal feedback come first, without the printed score. After them
  // comes each choice's feedback, labelled with the choice's text.
  EXPECT_EQ(q->Grade(), (TStrings{"<p>Read first.</p>", "<p>Always shown.</p>", "<div><b>Atlantic</b>: No.</div>",
                                  "<div><b>Pacific</b>: That's correct</div>"}));
  // Each note that matches adds one, since a bool adds as 0 or 1. Exactly the two feedbacks tied
  // to an answer, RIGHT and X, must be reported.
  int noted = 0;
  for (const std::string& n : report.Notes)
    noted += n.find("feedback \"RIGHT\" is shown only") != std::string::npos ||
             n.find("feedback \"X\" is shown only") != std::string::npos;
  EXPECT_EQ(noted, 2) << report.Text(true);

  EXPECT_EQ(e.Questions()->Items(1)->QuestionType(), TQuestionType::qtText)
      << "case-sensitive is false when absent";

  q = e.Questions()->Items(2);
  // match_correct scores only the exact correct set, so the question must require all its answers
  // to be correct.
  EXPECT_TRUE(q->AllAnswersMustBeCorrect());
  std::vector<int> costs;
  for (const TAnswer* a : e.Answers()->OfQuestion(q->ID())) costs.push_back(a->Cost());
  EXPECT_EQ(costs, (std::vector<int>{2, 0, 1})) << "all or nothing keeps the weights beside it";
}

}  // namespace
}  // namespace rizuzu::exchange::test
