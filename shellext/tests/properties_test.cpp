// The schema's fields and info text as the file manager gets them, through the C face
// its extension uses; and what it gets for files that are no schema.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "exam.h"
#include "pxsshellext.h"
#include "schemaproperties.h"

using namespace rizuzu;

namespace {

class PropertiesTest : public ::testing::Test {
protected:
  void SetUp() override {
    FFolder = std::filesystem::temp_directory_path() /
              ("pxsshellext-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FFolder);
  }
  void TearDown() override { std::filesystem::remove_all(FFolder); }
  std::string Path(const std::string& name) const { return (FFolder / name).string(); }
  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
  }
  std::filesystem::path FFolder;
};

struct TSchemaCloser {
  void operator()(PxsSchema* schema) const { pxs_schema_close(schema); }
};
using TSchemaPtr = std::unique_ptr<PxsSchema, TSchemaCloser>;

}  // namespace

TEST_F(PropertiesTest, FieldsAndInfoTextOfASchema) {
  TExam exam;
  exam.SetManufacturer("Provex Software");
  exam.SetTitle("Geography basics");
  exam.SetCopyright("Copyright (C) 2026");
  exam.SetWeb("https://example.org/");
  exam.SetDescription({"first line", "", "third line"});
  exam.SaveToFile(Path("a.sch"), "secret");  // the header stays readable without it

  TSchemaPtr schema(pxs_schema_open(Path("a.sch").c_str()));
  ASSERT_TRUE(schema);
  ASSERT_EQ(pxs_schema_property_count(), 7);
  const char* labels[] = {"Manufacturer:", "Title:", "Copyright:", "Web:",
                          "Created:", "Version:", "Description:"};
  const std::string values[] = {"Provex Software", "Geography basics", "Copyright (C) 2026",
                                "https://example.org/", exam.Created(), "1",
                                "first line\n\nthird line"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_STREQ(pxs_schema_property_label(i), labels[i]);
    EXPECT_EQ(pxs_schema_property_value(schema.get(), i), values[i]) << labels[i];
  }
  EXPECT_EQ(std::string(pxs_schema_info_tip(schema.get())),
            "Autor: Provex Software\nTitle: Geography basics\nVersion: " + exam.Created() + "/1");
  // Out of range and without a schema: empty texts, never a crash.
  EXPECT_STREQ(pxs_schema_property_label(7), "");
  EXPECT_STREQ(pxs_schema_property_value(schema.get(), -1), "");
  EXPECT_STREQ(pxs_schema_property_value(nullptr, 0), "");
  EXPECT_STREQ(pxs_schema_info_tip(nullptr), "");
}

// The file manager is no Qt program: the extension finds the user's language itself,
// as gettext does, and shows its words in German or Spanish.
TEST_F(PropertiesTest, WordsInTheUsersLanguage) {
  TExam exam;
  exam.SetManufacturer("Provex Software");
  exam.SetTitle("Geography %2 basics");
  exam.SaveToFile(Path("a.sch"), "");

  const char* names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  std::string saved[4];
  bool had[4];
  for (int i = 0; i < 4; ++i) {
    const char* value = std::getenv(names[i]);
    had[i] = value != nullptr;
    if (value) saved[i] = value;
  }
  struct TCase {
    const char* Language;
    const char* All;
    const char* Messages;
    const char* Lang;
    const char* Label;
    const char* Title;
  };
  const TCase cases[] = {
      {"", "", "", "de_DE.UTF-8", "Hersteller:", "Titel: "},
      {"", "", "es_ES.UTF-8", "de_DE.UTF-8", "Fabricante:", "Título: "},
      {"es:de", "", "", "de_AT.UTF-8@euro", "Fabricante:", "Título: "},
      {"de", "C.UTF-8", "", "es_ES.UTF-8", "Manufacturer:", "Title: "},  // C ignores LANGUAGE
      {"", "", "", "fr_FR.UTF-8", "Manufacturer:", "Title: "},          // no French words
      {"", "", "", "", "Manufacturer:", "Title: "},
  };
  for (const TCase& c : cases) {
    ::setenv("LANGUAGE", c.Language, 1);
    ::setenv("LC_ALL", c.All, 1);
    ::setenv("LC_MESSAGES", c.Messages, 1);
    ::setenv("LANG", c.Lang, 1);
    EXPECT_STREQ(pxs_schema_property_label(0), c.Label) << c.Lang;
    // The info text is made when the file manager opens the schema.
    TSchemaPtr schema(pxs_schema_open(Path("a.sch").c_str()));
    ASSERT_TRUE(schema);
    const std::string tip = pxs_schema_info_tip(schema.get());
    EXPECT_NE(tip.find(std::string("\n") + c.Title + "Geography %2 basics\n"), std::string::npos) << tip;
    EXPECT_EQ(tip.rfind("Autor: Provex Software\n", 0), 0u) << tip;
  }
  ::setenv("LANGUAGE", "", 1);
  ::setenv("LC_ALL", "de_DE.UTF-8", 1);
  EXPECT_STREQ(pxs_text("%s of a schema"), "%s eines Schemas");
  EXPECT_STREQ(pxs_text("Schema"), "Schema");
  EXPECT_STREQ(pxs_text("no such text"), "no such text");
  for (int i = 0; i < 4; ++i) {
    if (had[i])
      ::setenv(names[i], saved[i].c_str(), 1);
    else
      ::unsetenv(names[i]);
  }
}

TEST(InfoTip, LongTextsAreCutAt64Characters) {
  const std::string x64(64, 'x');
  // "é" is two bytes: the cut counts characters and never splits one.
  std::string e64;
  for (int i = 0; i < 64; ++i) e64 += "\xC3\xA9";
  struct {
    std::string Text, Shown;
  } cases[] = {
      {x64, x64},
      {x64 + "y", x64 + "..."},
      {std::string(70, 'm'), std::string(64, 'm') + "..."},
      {e64, e64},
      {e64 + "\xC3\xA9", e64 + "..."},
      {"", ""},
  };
  for (const auto& c : cases) {
    TExam exam;
    exam.SetManufacturer(c.Text);
    exam.SetTitle(c.Text);
    exam.SetCreated("01/02/2026");
    exam.SetVersion(12);
    EXPECT_EQ(SchemaInfoTip(exam),
              "Autor: " + c.Shown + "\nTitle: " + c.Shown + "\nVersion: 01/02/2026/12")
        << c.Text.size();
  }
}

TEST_F(PropertiesTest, FilesThatAreNoSchemaGiveNothing) {
  Write("notes.sch", "just some text\n");
  Write("empty.sch", "");
  Write("other.sch", "<?xml version=\"1.0\"?>\n<html><header>x</header></html>\n");
  Write("damaged.sch", "<?xml version=\"1.0\"?>\n<exam><header><guid>{1}</guid>");
  std::filesystem::create_directory(Path("folder.sch"));
  ASSERT_EQ(::mkfifo(Path("fifo.sch").c_str(), 0600), 0);
  std::filesystem::create_symlink(Path("missing.sch"), Path("dangling.sch"));
  for (const char* name : {"notes.sch", "empty.sch", "other.sch", "damaged.sch", "folder.sch",
                           "fifo.sch", "dangling.sch", "missing.sch"}) {
    TSchemaPtr schema(pxs_schema_open(Path(name).c_str()));
    EXPECT_FALSE(schema) << name;
  }
  EXPECT_FALSE(pxs_schema_open(nullptr));
}

// A large file of another kind is not read to its end: beyond the first megabytes
// without a header end it is no schema, even when a header comes later.
TEST_F(PropertiesTest, LargeFileIsASchemaOnlyWithAnEarlyHeader) {
  TExam exam;
  exam.SetTitle("large");
  exam.SaveToFile(Path("a.sch"), "");
  std::ifstream in(Path("a.sch"), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  const std::string blanks(9u << 20, ' ');
  std::string late = text, early = text;
  late.insert(late.find("<exam>") + 6, blanks);
  early.insert(early.find("</exam>"), blanks);
  Write("late.sch", late);
  Write("early.sch", early);
  TSchemaProperties properties;
  EXPECT_FALSE(ReadSchemaProperties(Path("late.sch"), properties));
  ASSERT_TRUE(ReadSchemaProperties(Path("early.sch"), properties));
  EXPECT_EQ(properties.Values[1], "large");
}
