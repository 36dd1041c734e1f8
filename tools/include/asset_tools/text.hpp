#pragma once
// The shared reading of the asset text files: words per line; a word starting with '#' starts
// a comment.
#include <stdexcept>
#include <string>
#include <vector>

#include "asset_tools/synth.hpp"

namespace atools {

// Carries the line number so that the tools can name file and line.
struct ParseError : std::runtime_error {
  ParseError(int line, const std::string& message)
      : std::runtime_error("line " + std::to_string(line) + ": " + message), line(line) {}
  int line;
};

struct TextLine {
  int number = 0;
  std::vector<std::string> words;
};

// Non-empty lines only, comments dropped.
std::vector<TextLine> SplitLines(const std::string& text);

// Throws std::invalid_argument naming `what` unless `word` is a whole number.
double ParseNumber(const std::string& word, const std::string& what);
int ParseInt(const std::string& word, const std::string& what);

// `layer WAVE key=value...` from words[1] on; `inInstrument` makes `dur` a fixed gate.
Layer ParseLayer(const std::vector<std::string>& words, bool inInstrument);
// `echo time=.. feedback=.. mix=..` from words[1] on.
Echo ParseEcho(const std::vector<std::string>& words);

// The settings recipes and scores share: `rate N`, `peak DB`, `seed N`. False for other lines.
bool ParseOutputSetting(const std::vector<std::string>& words, int& rate, double& peakDb, uint64_t& seed);

bool EndsWith(const std::string& s, const std::string& end);
// Throws std::runtime_error when the file cannot be read.
std::string ReadTextFile(const std::string& path);

// Runs `body` and turns any parse failure into a ParseError for `line`.
template <typename F>
void AtLine(const TextLine& line, F&& body) {
  try {
    body();
  } catch (const ParseError&) {
    throw;
  } catch (const std::exception& e) {
    throw ParseError(line.number, e.what());
  }
}

}  // namespace atools
