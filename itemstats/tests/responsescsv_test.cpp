/*
 * Checks that ReadResponsesCsv handles a byte order mark, CRLF, a header, a blank line, quoted
 * commas, doubled quotes, a line end inside quotes and a leading plus. It also checks that each
 * malformed input fails with the line its record began on and leaves attempts empty.
 */
#include <gtest/gtest.h>

#include "responsescsv.h"

using namespace itemstats;

TEST(ResponsesCsv, ReadsRowsIntoAttemptsByCandidate) {
  std::vector<TAttemptRecord> attempts;
  std::string error;
  ASSERT_TRUE(ReadResponsesCsv("\xEF\xBB\xBF" "candidate,question,grade,max,response\r\n"
                               "ann,1,1,1,a\r\n"
                               "bob,1,0,1,\"b, c\"\n"
                               "\n"
                               "ann,2,0.5,2,\"two\nlines \"\"quoted\"\"\"\n"
                               "bob,2,+2,2",
                               attempts, &error))
      << error;
  ASSERT_EQ(attempts.size(), 2u);
  EXPECT_EQ(attempts[0].Candidate, "ann");
  ASSERT_EQ(attempts[0].Items.size(), 2u);
  EXPECT_EQ(attempts[0].Items[1].Grade, 0.5);
  // The doubled quotes come back as single quotes, and the line end inside the quotes is kept as
  // part of the text.
  EXPECT_EQ(*attempts[0].Items[1].Text, "two\nlines \"quoted\"");
  EXPECT_EQ(*attempts[1].Items[0].Text, "b, c");
  EXPECT_EQ(attempts[1].Items[1].Grade, 2);
  // bob's last row has only four fields, so no response is recorded for it.
  EXPECT_FALSE(attempts[1].Items[1].Text);
}

TEST(ResponsesCsv, BadRowsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"a,1,1,1\nb,1,x,1\n", "line 2: the grade is not a number: x"},
      {"a,1,1\n", "line 1: expected candidate,question,grade,max[,response], found 3 fields"},
      {"a,1,1,1\na,2,1,-1\n", "line 2: the maximum is negative"},
      {"a,1,1,nan\n", "line 1: the maximum is not a number: nan"},
      {"a,,1,1\n", "line 1: the question is empty"},
      {"a,1,1,1,\"open\n\n", "line 1: a quoted field is not closed"},
      {"x,\"q\"z,1,1\n", "line 1: text after a closing quote"},
      {"a,1,1,1\n\"multi\nline\",1,1,1\nb,1,inf,1\n", "line 4: the grade is not a number: inf"},
  };
  for (const auto& [text, message] : cases) {
    std::vector<TAttemptRecord> attempts;
    std::string error;
    EXPECT_FALSE(ReadResponsesCsv(text, attempts, &error)) << text;
    EXPECT_EQ(error, message) << text;
    EXPECT_TRUE(attempts.empty());
  }
}
