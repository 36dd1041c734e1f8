// JSON strings: escapes, and bytes that are not UTF-8, which JSON text may not hold.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json.hpp"

namespace {

TEST(JsonEscape, KeepsUtf8AndEscapesEveryOtherByte) {
  struct Case {
    const char* name;
    std::string in;
    std::string out;
  };
  const std::vector<Case> cases = {
      {"plain", "buttonRetry", "\"buttonRetry\""},
      {"quotes and controls", "a\"b\\c\nd\te\x01", "\"a\\\"b\\\\c\\nd\\te\\u0001\""},
      {"Japanese", "リトライ (通常)", "\"リトライ (通常)\""},
      {"four-byte sequence", "\xF0\x9F\x91\x8A", "\"\xF0\x9F\x91\x8A\""},
      {"lone byte above 0x7F", "a\xFFz", "\"a\\u00ffz\""},
      {"stray continuation byte", "\x80", "\"\\u0080\""},
      {"cut sequence at the end", "\xE3\x81", "\"\\u00e3\\u0081\""},
      {"cut sequence before ASCII", "\xE3\x81x", "\"\\u00e3\\u0081x\""},
      {"overlong form", "\xC0\xAF", "\"\\u00c0\\u00af\""},
      {"surrogate", "\xED\xA0\x80", "\"\\u00ed\\u00a0\\u0080\""},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "\"\\u00f4\\u0090\\u0080\\u0080\""},
      {"valid after invalid", "\xFE\xE3\x81\x82", "\"\\u00fe\xE3\x81\x82\""},
  };
  for (const Case& c : cases) EXPECT_EQ(eng::JsonEscape(c.in), c.out) << c.name;
}

}  // namespace
