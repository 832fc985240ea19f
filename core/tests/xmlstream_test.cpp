// The streamed writer against the pugixml document it replaced: the same elements must
// give the same bytes, so files saved before and after it are alike.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "exam.h"
#include "xmlstream.h"

using namespace rizuzu;
namespace fs = std::filesystem;

namespace {

// The former way: a whole document, saved indented by two blanks.
class TreeSink : public TSchemaSink {
public:
  TreeSink() {
    doc.append_child(pugi::node_declaration).append_attribute("version").set_value("1.0");
    FOpen.push_back(doc);
  }
  void Open(const char* name) override { FOpen.push_back(FOpen.back().append_child(name)); }
  void Close() override { FOpen.pop_back(); }
  void Value(const char* name, const std::string& value) override {
    pugi::xml_node node = FOpen.back().append_child(name);
    if (!value.empty()) node.append_child(pugi::node_pcdata).set_value(value.c_str());
  }
  std::string Text() const {
    struct Writer : pugi::xml_writer {
      std::string bytes;
      void write(const void* data, size_t size) override {
        bytes.append(static_cast<const char*>(data), size);
      }
    } writer;
    doc.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration,
             pugi::encoding_utf8);
    return writer.bytes;
  }
  pugi::xml_document doc;

private:
  std::vector<pugi::xml_node> FOpen;
};

std::string AllBytes() {
  std::string s;
  for (int i = 1; i < 256; ++i) s += static_cast<char>(i);
  return s;
}

// Every kind of value the writer may meet, in every kind of place.
template <typename Sink>
void WriteSample(Sink& sink) {
  std::string longRun(300000, 'x');  // longer than the stream's buffer, run and escapes
  for (std::size_t i = 0; i < longRun.size(); i += 997) longRun[i] = "<&>\r\n\"'"[i % 7];
  sink.Open("exam");
  sink.Open("empty");
  sink.Close();
  sink.Open("header");
  const std::vector<std::string> values = {
      "", "plain", "<b>&amp;</b>", "\"quoted\" 'single'", "a\r\nb\nc\rd\te", "]]>", AllBytes(),
      "before\0after", std::string(1, '\0'), "\xC3\xA9t\xC3\xA9", longRun};
  for (const std::string& v : values) sink.Value("v", v);
  sink.Open("nested");
  sink.Open("deeper");
  sink.Value("x", "");
  sink.Close();
  sink.Open("alsoempty");
  sink.Close();
  sink.Close();
  sink.Close();
  sink.Close();
}

TEST(XmlStream, WritesWhatThePugixmlDocumentSaved) {
  TreeSink tree;
  WriteSample(tree);
  std::string streamed;
  std::size_t pieces = 0;
  TXmlStream stream([&](const char* p, std::size_t n) { streamed.append(p, n), ++pieces; },
                    1 << 20, [](const char*) { FAIL() << "too large"; });
  stream.Declaration();
  WriteSample(stream);
  stream.Flush();
  EXPECT_EQ(streamed, tree.Text());
  EXPECT_GT(pieces, 2u);  // handed over as it goes, not all at the end
}

// A value over the limit is refused before any of it is written, naming its element.
TEST(XmlStream, RefusesAValueOverTheLimitBeforeWritingIt) {
  std::string out;
  std::string refused;
  TXmlStream stream([&](const char* p, std::size_t n) { out.append(p, n); }, 8,
                    [&](const char* name) {
                      refused = name;
                      throw std::runtime_error("too large");
                    });
  stream.Open("exam");
  stream.Value("small", "12345678");
  EXPECT_THROW(stream.Value("data", "123456789"), std::runtime_error);
  stream.Flush();
  EXPECT_EQ(refused, "data");
  EXPECT_EQ(out.find("<data"), std::string::npos);
}

// A schema of every kind of item, a GUID needing escapes among them, with and without
// password, and a schema with every list empty: the file, SaveToString and the former
// document agree byte for byte.
TEST(XmlStream, SchemaBytesMatchTheFormerDocument) {
  const fs::path dir = fs::temp_directory_path() / ("rizuzu-xmlstream-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto fill = [](TExam& e) {
    e.SetTitle("T<&>\"'\r\n");
    e.SetDescription({"line 1", "", "line <3>"});
    e.SetIconData(TExam::EncodeStream("icon"));
    e.SetInteractiveItemCaption("Click & go");
    e.SetEULA({"You agree.", "", "Really."});
    e.SetTime(30);
    TCategory* c = e.Categories()->Add();
    c->SetText("Rivers \xC3\xA9t\xC3\xA9");
    c->SetQuestions(2);
    for (int i = 0; i < 3; ++i) {
      TQuestion* q = e.Questions()->Add();
      q->SetCategoryID(c->ID());
      q->SetText({"Which <b>river</b> & \"why\"?", "second\rline"});
      if (i == 1) q->SetGrade({"", ""});
      q->SetQuestionType(TQuestionType::qtMulti);
      q->SetDisplayID(i == 2 ? "" : "1.");
      q->SetValue("v");
      TAnswer* a = e.Answers()->Add();
      a->SetQuestionID(q->ID());
      a->SetText({"Nile"});
      a->SetCost(-3);
      e.Answers()->Add()->SetQuestionID(q->ID());
    }
    TSimpleTest* st = e.SimpleTests()->Add();
    st->SetText("Short test");
    st->ParseQuestionIDs("0;1;");
    TAdaptiveTest* at = e.AdaptiveTests()->Add();
    at->SetText("Adaptive");
    at->SetTime(10);
    at->ParseTree("0{1;2}");
    THelpItem* h = e.HelpItems()->Add();
    h->SetTitle("Hint");
    h->SetText({"Think <of> Africa."});
    h->ParseQuestionIDs("0;");
    e.MetaVariables()->Add()->SetText("<meta name=\"author\" content=\"me\">");
    TBinaryData* b = e.BinariesData()->Add();
    b->SetText("map.jpg");
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += static_cast<char>(i * 31);
    b->SetData(TExam::EncodeStream(bytes));
  };
  struct Case {
    const char* name;
    bool full;
    std::string guid, password;
  } cases[] = {
      {"every item", true, "", ""},
      {"password", true, "", std::string(60, 'p')},
      {"guid needing escapes", true, "{<&>\"'\r\n\t\x01\x1f}", "pw"},
      {"empty lists", false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TExam e;
    e.SetProgramVersion("1.0");
    e.SetInteractiveItemCaption("Go");
    if (c.full) fill(e);
    const std::string file = (dir / "s.sch").string();
    e.SaveToFile(file, c.password);  // gives the model its GUID and date
    if (!c.guid.empty()) {
      e.SetGuid(c.guid);
      e.SaveToFile(file, c.password);
    }
    std::ifstream in(file, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), {}};
    TreeSink tree;
    e.WriteTo(tree, c.password);
    EXPECT_EQ(saved, tree.Text());
    EXPECT_EQ(e.SaveToString(c.password), saved);
    if (!c.guid.empty()) {
      EXPECT_NE(saved.find("<guid>{&lt;&amp;&gt;"), std::string::npos);
    }
  }
  fs::remove_all(dir);
}

}  // namespace
