// Hostile and broken input files: each is refused or reported with a clear message, and
// the schema it was meant for stays exactly as it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <zip.h>

#include <fstream>
#include <functional>

#include "examtext.h"
#include "exchange.h"
#include "package.h"
#include "schemalimits.h"
#include "tempfile.h"

namespace rizuzu::exchange::test {
namespace {

// The ofstream is a temporary, so it is flushed and closed before the path is returned.
std::string WriteFile(const std::string& extension, const std::string& bytes) {
  const std::string path = TempFileName(extension);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// Uses the package writer that exports use, so each case is a real archive and only its content is
// wrong.
std::string Zip(const std::vector<std::pair<std::string, std::string>>& files) {
  TPackageWriter writer;
  for (const auto& [name, bytes] : files) writer.Add(name, bytes);
  return WriteFile("zip", writer.Finish());
}

const std::string kManifestStart =
    "<?xml version=\"1.0\"?><manifest xmlns=\"http://www.imsglobal.org/xsd/qti/qtiv3p0/imscp_v1p1\" "
    "identifier=\"M\"><organizations/><resources>";

// A one-resource manifest whose resource href and file href are both the given path, so each path
// case reaches the reader's path check.
std::string Manifest(const std::string& href) {
  return kManifestStart + "<resource identifier=\"I\" type=\"imsqti_item_xmlv3p0\" href=\"" + href +
         "\"><file href=\"" + href + "\"/></resource></resources></manifest>";
}

// A real zip bomb: one entry of 100 MiB of zeros, which deflate packs into some 100 KiB.
std::string ZipBomb() {
  const std::string path = TempFileName("zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_TRUNCATE | ZIP_CREATE, &error);
  // Both buffers are static because libzip reads its sources only at zip_close; the last argument
  // 0 tells libzip not to free them.
  static const std::string zeros(std::size_t(100) << 20, '\0');
  static const std::string manifest = Manifest("items/a.xml");
  zip_file_add(archive, "imsmanifest.xml", zip_source_buffer(archive, manifest.data(), manifest.size(), 0), 0);
  // The item is only zeros, so the unpacked size, not the XML, has to stop the import.
  zip_file_add(archive, "items/a.xml", zip_source_buffer(archive, zeros.data(), zeros.size(), 0), 0);
  zip_close(archive);
  return path;
}

TEST(BadInput, IsRefusedWithAClearMessageAndTheSchemaUnchanged) {
  struct TCase {
    const char* Name;
    TFormat Format;
    std::function<std::string()> Make;  // the file's path
    const char* Message;                // part of the error
  };
  // Every case must throw a runtime_error whose message contains Message, and must leave the
  // sample unchanged.
  const TCase cases[] = {
      {"a text file as a package", TFormat::Qti, [] { return WriteFile("zip", "Just text, no archive."); },
       "is not a ZIP archive"},
      {"a ZIP that is not a package", TFormat::Qti, [] { return Zip({{"readme.txt", "hello"}}); },
       "no imsmanifest.xml"},
      {"a manifest pointing outside the archive", TFormat::Qti,
       [] { return Zip({{"imsmanifest.xml", Manifest("../../etc/passwd")}}); }, "outside the archive"},
      {"a manifest with an absolute path", TFormat::Qti,
       [] { return Zip({{"imsmanifest.xml", Manifest("/etc/passwd")}}); }, "outside the archive"},
      {"a manifest naming a web address", TFormat::Qti,
       [] { return Zip({{"imsmanifest.xml", Manifest("http://example.org/item.xml")}}); }, "outside the archive"},
      {"a zip bomb", TFormat::Qti, ZipBomb, "unpacks to more than"},
      {"XML with entity expansion", TFormat::Qti,
       [] {
         // The manifest nests entity declarations; the expected message shows the reader refuses
         // the document type declaration itself.
         return Zip({{"imsmanifest.xml",
                      "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\"><!ENTITY lol2 "
                      "\"&lol;&lol;&lol;&lol;&lol;&lol;&lol;&lol;\">]><manifest>&lol2;</manifest>"}});
       },
       "declares a document type"},
      {"an item with entity expansion", TFormat::Qti,
       [] {
         return Zip({{"imsmanifest.xml", Manifest("items/a.xml")},
                     {"items/a.xml", "<?xml version=\"1.0\"?><!DOCTYPE x [<!ENTITY e SYSTEM "
                                     "\"file:///etc/passwd\">]><qti-assessment-item>&e;</qti-assessment-item>"}});
       },
       "declares a document type"},
      {"a broken manifest", TFormat::Qti, [] { return Zip({{"imsmanifest.xml", "<manifest><resources>"}}); },
       "not well-formed XML"},
      {"a folder", TFormat::Gift, [] { return PrivateTempFolder(); }, "not a regular file"},
      {"a FIFO", TFormat::Aiken,
       [] {
         // The path is removed first, as mkfifo fails on a path that exists.
         const std::string path = TempFileName("fifo");
         std::remove(path.c_str());
         mkfifo(path.c_str(), 0600);
         return path;
       },
       "not a regular file"},
      {"a missing file", TFormat::Gift, [] { return std::string("/nonexistent/bank.gift"); }, "no such file"},
      {"a GIFT file that is not UTF-8", TFormat::Gift, [] { return WriteFile("gift", "Caf\xE9? {=yes ~no}"); },
       "is not UTF-8"},
      // Small files of very many tiny items: refused at the first item past a limit.
      {"one question more than an import may add", TFormat::Gift,
       [] {
         std::string gift;
         // The <= writes MaxImportedQuestions + 1 valid questions, one past the limit, so only the
         // count can stop the import.
         for (std::uint64_t i = 0; i <= MaxImportedQuestions; ++i) gift += "Q{=a ~b}\n\n";
         return WriteFile("gift", gift);
       },
       "more than 100,000 questions, more than one import may add"},
      {"one answer more than an import may add", TFormat::Aiken,
       [] {
         std::string aiken;
         // 25 options per block: with 500,000 allowed, 500000 / 25 + 1 = 20001 blocks give 500,025
         // answers.
         for (std::uint64_t i = 0; i <= MaxImportedAnswers / 25; ++i) {
           aiken += "Q\n";
           // The letters run from A to Y, which is 25 options.
           for (char c = 'A'; c < 'A' + 25; ++c) aiken += std::string(1, c) + ". x\n";
           aiken += "ANSWER: A\n\n";
         }
         return WriteFile("aiken", aiken);
       },
       "more than 500,000 answers"},
  };
  TExam sample;
  ASSERT_TRUE(sample.LoadFromFile(SAMPLE_DIR "/sample.sch", "", false));
  // Marked unmodified, so a failed import that set the flag would show in the check below.
  sample.SetModified(false);
  const std::string before = WholeText(sample);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::string path = c.Make();
    TReport report;
    try {
      ImportFile(c.Format, path, sample, report);
      // Reached only when ImportFile returns without an error.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
    }
    // A partial import would change this text even if the error was right.
    EXPECT_EQ(WholeText(sample), before);
    EXPECT_FALSE(sample.Modified());
    // Only files the cases made inside the private temp folder are removed; the folder itself and
    // the missing path are not.
    if (path.rfind(PrivateTempFolder(), 0) == 0 && path != PrivateTempFolder()) std::remove(path.c_str());
  }
}

// Malformed questions do not stop an import: the good ones come in, every bad one is
// named by its line in the report.
TEST(BadInput, MalformedQuestionsStillLetTheGoodOnesIn) {
  TExam e;
  e.Reset();
  TReport report;
  ImportFile(TFormat::Gift, EXCHANGE_DATA_DIR "/bad.gift", e, report);
  // bad.gift holds one good question and four bad ones.
  EXPECT_EQ(e.Questions()->Count(), 1);
  EXPECT_EQ(report.Skipped.size(), 4u);
  EXPECT_NE(report.Text(true).find("Skipped: line 9: no answer is correct"), std::string::npos)
      << report.Text(true);
}

// A file of very many broken questions: the report lists the first ones and counts
// the rest, so that it cannot grow without bound either.
TEST(BadInput, ReportListsTheFirstFindingsAndCountsTheRest) {
  std::string gift;
  for (std::size_t i = 0; i < TReport::MaxFindings + 2; ++i) gift += "Essay " + std::to_string(i) + " {}\n\n";
  gift += "Last {=a ~b}\n";
  TExam e;
  e.Reset();
  TReport report;
  ImportFile(TFormat::Gift, WriteFile("gift", gift), e, report);
  EXPECT_EQ(e.Questions()->Count(), 1);
  EXPECT_EQ(report.Skipped.size(), TReport::MaxFindings);
  EXPECT_EQ(report.Skipped.back().rfind("line 19999: essay", 0), 0u) << report.Skipped.back();
  // "Last" is the only question kept, with two answers; 10002 is the 10000 kept skips plus the 2
  // past the limit.
  EXPECT_EQ(report.Summary(true), "Imported 1 question, 2 answers. Skipped 10002.");
  const std::string text = report.Text(true);
  // 35 is the length of that last line, including its line end.
  EXPECT_EQ(text.substr(text.size() - 35), "... and 2 more findings not listed\n");
}

// The writer keeps to what the reader reads: a package of more entries than the largest
// banks need opens, and the writer refuses, naming the limit, what the reader would not.
TEST(PackageLimits, WhatIsWrittenIsRead) {
  {
    TPackageWriter writer;
    // 100002 entries, beyond the largest banks, must still be read back, down to the last one.
    for (int i = 0; i < 100002; ++i) writer.Add("items/" + std::to_string(i) + ".xml", "x");
    const std::string path = WriteFile("zip", writer.Finish());
    TPackageReader reader(path);
    EXPECT_TRUE(reader.Has("items/100001.xml"));
    EXPECT_EQ(reader.Read("items/100001.xml"), "x");
    std::remove(path.c_str());
  }
  TPackageWriter many;
  // Fills the writer to MaxPackageEntries, so the next Add is exactly one past it.
  for (std::uint64_t i = 0; i < MaxPackageEntries; ++i) many.Add(std::to_string(i), std::string());
  try {
    many.Add("one more", std::string());
    ADD_FAILURE() << "no error";
  } catch (const EExchangeError& e) {
    EXPECT_NE(std::string(e.what()).find("more than 500000 files"), std::string::npos) << e.what();
  }
  TPackageWriter large;
  try {
    // One byte over MaxArchiveEntrySize, which the expected message gives as 67108864.
    large.Add("big.png", std::string(MaxArchiveEntrySize + 1, 'x'));
    ADD_FAILURE() << "no error";
  } catch (const EExchangeError& e) {
    EXPECT_NE(std::string(e.what()).find("\"big.png\" would be larger than 67108864 bytes"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace rizuzu::exchange::test
