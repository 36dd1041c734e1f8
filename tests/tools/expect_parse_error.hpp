#pragma once
#include <gtest/gtest.h>

#include <string>

#include "asset_tools/text.hpp"

// Fails unless `parse(text)` rejects the text with a ParseError that names `line`.
template <typename Parse>
void ExpectParseErrorAt(Parse parse, const std::string& text, int line) {
  try {
    parse(text);
    ADD_FAILURE() << "accepted:\n" << text;
  } catch (const atools::ParseError& e) {
    EXPECT_EQ(e.line, line) << text << "\n" << e.what();
  }
}
