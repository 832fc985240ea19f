/*
 * Checks the message table and the placeholder filler. Each validation ID from 2000 to 2023 has a
 * non-empty text, and the IDs just outside that range have none. FormatText replaces only %s, %d
 * and %% from a list of values, and FormatMessage fills the text stored for an ID.
 */
#include <gtest/gtest.h>

#include "messages.h"

using namespace rizuzu;

TEST(Messages, EveryValidationMessageIsThere) {
  // Both ends are inclusive, and the two lookups below confirm that the table stops exactly at
  // them.
  for (int id = 2000; id <= 2023; ++id) {
    ASSERT_NE(MessageText(id), nullptr) << id;
    EXPECT_STRNE(MessageText(id), "") << id;
  }
  EXPECT_EQ(MessageText(1999), nullptr);
  EXPECT_EQ(MessageText(2024), nullptr);
  // An unknown ID formats to an empty string, even when a value is supplied.
  EXPECT_EQ(FormatMessage(2024, {1}), "");
}

TEST(Messages, Filling) {
  struct Case {
    const char* pattern;
    std::vector<TMessageArg> args;
    const char* expected;
  };
  const Case cases[] = {
      {"Question %d has %d of %d", {7, -3, 0}, "Question 7 has -3 of 0"},
      {"Test %s: %d", {"A", 2}, "Test A: 2"},
      {"%s", {"100% %d %s"}, "100% %d %s"},  // values are never read as patterns
      {"%d%% done", {50}, "50% done"},
      {"%s and %s", {"one"}, "one and "},     // a missing value gives nothing
      {"plain", {1, "x"}, "plain"},           // spare values are ignored
      {"%x %5d 100%", {1}, "%x %5d 100%"},    // only %s, %d and %% are placeholders
      {"", {}, ""},
  };
  for (const Case& c : cases) {
    std::string out;
    // Each branch builds a brace list of exactly the row's length, so FormatText sees as many
    // values as the row has.
    switch (c.args.size()) {
      case 0: out = FormatText(c.pattern, {}); break;
      case 1: out = FormatText(c.pattern, {c.args[0]}); break;
      case 2: out = FormatText(c.pattern, {c.args[0], c.args[1]}); break;
      default: out = FormatText(c.pattern, {c.args[0], c.args[1], c.args[2]}); break;
    }
    EXPECT_EQ(out, c.expected) << c.pattern;
  }
  EXPECT_EQ(FormatMessage(2017, {std::string("Geo"), 5, 3}),
            "Category Geo have defaut value of questions 5 is more that category have "
            "questions: 3.");
}
