/*
 * Turns words of plain text into the values a sound is rendered from. SplitLines cuts a source
 * into word lists, and ParseLayer, ParseEcho and ParseOutputSetting each take such a list with the
 * keyword at index 0. Their key=value words pass through KeyValue and then a number, ramp, pair or
 * name parser, so a bad word ends in a std::invalid_argument that quotes it or names its key. No
 * state is kept between calls, and the messages carry no line number.
 */
#include "asset_tools/text.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>

#include "asset_tools/audio.hpp"

namespace atools {

std::vector<TextLine> SplitLines(const std::string& text) {
  std::vector<TextLine> lines;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  while (std::getline(in, raw)) {
    ++number;
    std::istringstream words(raw);
    TextLine line{number, {}};
    // Extraction splits on any whitespace, so the '\r' of a CRLF line ending never becomes part of
    // a word.
    for (std::string w; words >> w;) {
      if (w[0] == '#') break;  // only a word that starts with '#': a sharp like f#4 is no comment
      line.words.push_back(w);
    }
    if (!line.words.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// The whole word must be consumed: "12x" stops at the x and throws. The empty word needs its own
// test, since there strtod's end pointer equals the end of the word. isfinite refuses "inf" and
// "nan", and also "1e999", which overflows to infinity.
double ParseNumber(const std::string& word, const std::string& what) {
  char* end = nullptr;
  const double v = std::strtod(word.c_str(), &end);
  if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(v)) {
    throw std::invalid_argument(what + ": '" + word + "' is not a number");
  }
  return v;
}

// Goes through double, so "1e3" is accepted as 1000 while "2.5" throws. The 1e9 bound is checked
// before the cast because converting a double that does not fit in an int is undefined.
int ParseInt(const std::string& word, const std::string& what) {
  const double v = ParseNumber(word, what);
  if (v != std::floor(v) || std::fabs(v) > 1e9) {
    throw std::invalid_argument(what + ": '" + word + "' is not a whole number");
  }
  return static_cast<int>(v);
}

namespace {

// "200>800" becomes a ramp from two numbers, "440" one from a single number. An empty side, as in
// "200>", or a second '>' fails in ParseNumber.
Ramp ParseRamp(const std::string& value, const std::string& key) {
  const size_t arrow = value.find('>');
  if (arrow == std::string::npos) return Ramp(ParseNumber(value, key));
  return Ramp(ParseNumber(value.substr(0, arrow), key), ParseNumber(value.substr(arrow + 1), key));
}

// "A:B" with B possibly a ramp.
std::pair<double, std::string> SplitPair(const std::string& value, const std::string& key) {
  // Only the left side is parsed here; the rest stays text so that the caller can read it as a
  // number or a ramp. "2:5>1" gives 2 and "5>1".
  const size_t colon = value.find(':');
  if (colon == std::string::npos) throw std::invalid_argument(key + " wants A:B, got '" + value + "'");
  return {ParseNumber(value.substr(0, colon), key), value.substr(colon + 1)};
}

Wave ParseWave(const std::string& w) {
  if (w == "sine") return Wave::Sine;
  if (w == "square") return Wave::Square;
  if (w == "saw") return Wave::Saw;
  if (w == "triangle") return Wave::Triangle;
  if (w == "noise") return Wave::Noise;
  throw std::invalid_argument("unknown wave '" + w + "' (sine, square, saw, triangle, noise)");
}

Filter ParseFilter(const std::string& w) {
  if (w == "lowpass") return Filter::Lowpass;
  if (w == "highpass") return Filter::Highpass;
  if (w == "bandpass") return Filter::Bandpass;
  throw std::invalid_argument("unknown filter '" + w + "' (lowpass, highpass, bandpass)");
}

// Splits at the first '=', so later ones stay in the value. "=5" is refused here, but "gain="
// passes with an empty value, which ParseNumber then rejects.
std::pair<std::string, std::string> KeyValue(const std::string& word) {
  const size_t eq = word.find('=');
  if (eq == std::string::npos || eq == 0) throw std::invalid_argument("expected key=value, got '" + word + "'");
  return {word.substr(0, eq), word.substr(eq + 1)};
}

}  // namespace

// Starts from a default Layer and overwrites one setting per word, so keys may come in any order
// and a repeated key keeps its last value. words[0] is not examined.
Layer ParseLayer(const std::vector<std::string>& words, bool inInstrument) {
  if (words.size() < 2) throw std::invalid_argument("layer needs a wave");
  Layer l;
  l.wave = ParseWave(words[1]);
  for (size_t i = 2; i < words.size(); ++i) {
    const auto [key, v] = KeyValue(words[i]);
    if (key == "freq") {
      l.freq = ParseRamp(v, key);
      // Only freq sets this, and a ratio key does not clear it, so the order of the two makes no
      // difference.
      l.absolute = true;
    } else if (key == "ratio") {
      l.ratio = ParseNumber(v, key);
    } else if (key == "duty") {
      l.duty = ParseNumber(v, key);
    } else if (key == "vib") {
      const auto [rate, depth] = SplitPair(v, key);
      l.vibRate = rate;
      l.vibDepth = ParseNumber(depth, key);
    } else if (key == "fm") {
      const auto [ratio, index] = SplitPair(v, key);
      l.fmRatio = ratio;
      l.fmIndex = ParseRamp(index, key);
    } else if (key == "filter") {
      l.filter = ParseFilter(v);
    } else if (key == "cutoff") {
      l.cutoff = ParseRamp(v, key);
    } else if (key == "q") {
      l.q = ParseNumber(v, key);
    } else if (key == "drive") {
      l.drive = ParseNumber(v, key);
    } else if (key == "start") {
      l.start = ParseNumber(v, key);
    } else if (key == "dur") {
      l.dur = ParseNumber(v, key);
      // Set only when dur is written out in an instrument's layer; without a dur key the default
      // stays.
      l.ownGate = inInstrument;
    } else if (key == "attack") {
      l.attack = ParseNumber(v, key);
    } else if (key == "decay") {
      l.decay = ParseNumber(v, key);
    } else if (key == "sustain") {
      l.sustain = ParseNumber(v, key);
    } else if (key == "release") {
      l.release = ParseNumber(v, key);
    } else if (key == "slide") {
      l.slide = ParseNumber(v, key);
    } else if (key == "gain") {
      l.gain = ParseNumber(v, key);
    } else if (key == "pan") {
      l.pan = ParseNumber(v, key);
    } else if (key == "repeat") {
      l.repeat = ParseInt(v, key);
    } else if (key == "every") {
      l.every = ParseNumber(v, key);
    } else if (key == "jitter") {
      l.jitter = ParseNumber(v, key);
    } else if (key == "pitchjitter") {
      l.pitchJitter = ParseNumber(v, key);
    } else if (key == "pitchstep") {
      l.pitchStep = ParseNumber(v, key);
    } else if (key == "fade") {
      l.fade = ParseNumber(v, key);
    } else {
      throw std::invalid_argument("unknown layer key '" + key + "'");
    }
  }
  // Checked once after the loop, so the limits hold for defaults and for the last value of a
  // repeated key.
  if (l.start < 0.0 || l.dur < 0.0 || l.attack < 0.0 || l.release < 0.0 || l.decay < 0.0 || l.every < 0.0 ||
      l.jitter < 0.0) {
    throw std::invalid_argument("times must not be negative");
  }
  if (l.repeat < 1 || l.repeat > 1000) throw std::invalid_argument("repeat must be 1 to 1000");
  return l;
}

// Returns false, with the outputs untouched, when the line is not a rate, peak or seed, so the
// caller can try other keywords. A recognised key with a bad value throws instead. w must not be
// empty; SplitLines never yields an empty list.
bool ParseOutputSetting(const std::vector<std::string>& w, int& rate, double& peakDb, uint64_t& seed) {
  const std::string& key = w[0];
  if (key != "rate" && key != "peak" && key != "seed") return false;
  if (w.size() != 2) throw std::invalid_argument(key + " takes one value");
  if (key == "rate") {
    rate = ParseInt(w[1], key);
    if (rate < 8000 || rate > 96000) throw std::invalid_argument("rate must be 8000 to 96000");
  } else if (key == "peak") {
    peakDb = ParseNumber(w[1], key);
    if (peakDb > 0.0) throw std::invalid_argument("peak must not be above 0 dBFS");
  } else {
    // ParseInt limits the seed to plus or minus 1e9; a negative one wraps modulo 2^64.
    seed = static_cast<uint64_t>(ParseInt(w[1], key));
  }
  return true;
}

// The size test must come first: with a shorter s the unsigned subtraction would wrap. The
// comparison is case-sensitive.
bool EndsWith(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

std::string ReadTextFile(const std::string& path) {
  const std::vector<uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

Echo ParseEcho(const std::vector<std::string>& words) {
  Echo e;
  for (size_t i = 1; i < words.size(); ++i) {
    const auto [key, v] = KeyValue(words[i]);
    if (key == "time") {
      e.time = ParseNumber(v, key);
    } else if (key == "feedback") {
      e.feedback = ParseNumber(v, key);
    } else if (key == "mix") {
      e.mix = ParseNumber(v, key);
    } else {
      throw std::invalid_argument("unknown echo key '" + key + "'");
    }
  }
  // Range checks wait until all keys are read, so they judge the final values. A feedback of
  // exactly 0 or 0.95 is accepted.
  if (e.time <= 0.0) throw std::invalid_argument("echo needs time > 0");
  if (e.feedback < 0.0 || e.feedback > 0.95) throw std::invalid_argument("echo feedback must be 0 to 0.95");
  return e;
}

}  // namespace atools
