// Whole copies of a schema, through the writer and the reader.
#include <gtest/gtest.h>

#include "examcopy.h"
#include "examtext.h"
#include "tempfile.h"

namespace rizuzu::exchange::test {
namespace {

// The copy must match the sample field for field, leave the original alone and take over its file
// name and modified flag.
TEST(CopyExam, CopyOfTheSampleEqualsTheSampleWrittenAgain) {
  TExam sample;
  ASSERT_TRUE(sample.LoadFromFile(SAMPLE_DIR "/sample.sch", "", false));
  // Items deleted before the copy: their IDs stay used.
  sample.Questions()->Add()->Delete();
  // Set so the test can check that the copy takes the flag over rather than clearing it.
  sample.SetModified(true);
  const std::string before = WholeText(sample);

  TExam copy;
  // A value left over from earlier must be overwritten by the sample's, or the comparison below
  // fails.
  copy.SetImageFile("left over from an earlier file");
  CopyExam(sample, copy);
  EXPECT_EQ(WholeText(sample), before) << "the original must not change";
  EXPECT_EQ(sample.FileName(), SAMPLE_DIR "/sample.sch");
  EXPECT_TRUE(sample.Modified());
  EXPECT_EQ(WholeText(copy), before);
  EXPECT_EQ(copy.FileName(), sample.FileName());
  EXPECT_TRUE(copy.Modified());

  // Written again and read back, the copy gives the file the original gives.
  const std::string a = TempFileName("sch"), b = TempFileName("sch");
  // Both are saved with the same password and loaded again, so anything the copy kept only in
  // memory would show as a difference.
  sample.SaveToFile(a, "pw");
  copy.SaveToFile(b, "pw");
  TExam ra, rb;
  ASSERT_TRUE(ra.LoadFromFile(a, "pw", false));
  ASSERT_TRUE(rb.LoadFromFile(b, "pw", false));
  EXPECT_EQ(WholeText(rb), WholeText(ra));
  std::remove(a.c_str());
  std::remove(b.c_str());
}

// A schema that was never saved has an empty Guid, version 0 and no file name, and its copy must
// not gain any of them.
TEST(CopyExam, CopyOfANewSchemaStaysWithoutIdentity) {
  TExam fresh;
  fresh.Reset();
  fresh.SetTitle("draft");
  TExam copy;
  CopyExam(fresh, copy);
  EXPECT_EQ(fresh.Guid(), "");
  EXPECT_EQ(copy.Guid(), "");
  EXPECT_EQ(copy.Version(), 0);
  EXPECT_EQ(copy.FileName(), "");
  EXPECT_EQ(WholeText(copy), WholeText(fresh));
}

TEST(CopyExam, AnOversizedSchemaThrowsAndLeavesTheOriginal) {
  TExam big;
  big.Reset();
  TBinaryData* b = big.BinariesData()->Add();
  b->SetText("huge.bin");
  // One byte past MaxEmbeddedFileSize, so CopyExam must throw while the original stays as it was
  // and unmodified.
  b->SetData(TExam::EncodeStream(std::string(MaxEmbeddedFileSize + 1, 'x')));
  big.SetModified(false);
  const std::string before = WholeText(big);
  TExam copy;
  EXPECT_THROW(CopyExam(big, copy), std::runtime_error);
  EXPECT_EQ(WholeText(big), before);
  EXPECT_FALSE(big.Modified());
}

}  // namespace
}  // namespace rizuzu::exchange::test
