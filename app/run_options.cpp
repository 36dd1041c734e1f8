/*
 * Turns the command line into a RunOptions, or into an error text at the first argument it cannot
 * take. ParseArguments goes through the arguments once from left to right, so a repeated
 * single-value flag keeps its last value, while repeated --ads and --analytics lists add up.
 * Comma-separated lists go to their own parsers, which set switches directly in the options. Rules
 * that join two flags are checked after the loop, when their order no longer matters.
 */
#include "app/run_options.hpp"

#include <charconv>
#include <limits>

namespace app {

namespace {

// True only if the whole text is digits and fits 64 bits: "+5", "-1", " 5" and "5a" all fail.
// `out` may be written even then, as "5a" leaves 5 in it, so use it only on true.
bool ParseUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

// "WxH", each side 1 to the largest size a window can be asked for.
bool ParseSize(const std::string& text, int& width, int& height) {
  // Split at the first 'x': "1280x720" gives 1280 and 720, while "1x2x3" leaves "2x3" for the
  // height and fails.
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  uint64_t w = 0;
  uint64_t h = 0;
  if (!ParseUnsigned(text.substr(0, x), w) || !ParseUnsigned(text.substr(x + 1), h)) return false;
  constexpr uint64_t MAX_SIDE = 32767;  // what the window systems take
  // Compared as 64-bit values, before the casts to int could cut off high bits. The outputs stay
  // untouched unless both sides are good.
  if (w < 1 || h < 1 || w > MAX_SIDE || h > MAX_SIDE) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

// Empty words are kept: "" gives one and "a," gives "a" and "". The parsers below then refuse an
// empty list or a stray comma as an unknown word.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  size_t start = 0;
  // `<=` lets a text that ends in a comma yield its last, empty word. After the final word start
  // is size + 1, which ends the loop.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    words.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return words;
}

// "name=N" with N a whole number of frames.
bool FramesWord(const std::string& word, const std::string& name, int& out, bool& matched, std::string& error) {
  const std::string prefix = name + "=";
  // True here means no error, not a match; `matched` tells whether the word was taken. The prefix
  // includes '=', so a bare "load-frames" is left to become an unknown word.
  if (word.rfind(prefix, 0) != 0) return true;
  matched = true;
  uint64_t n = 0;
  // The result is an int, so anything above its maximum is refused before the cast.
  if (!ParseUnsigned(word.substr(prefix.size()), n) || n > static_cast<uint64_t>(std::numeric_limits<int>::max())) {
    error = "\"" + word + "\" needs a whole number of frames";
    return false;
  }
  out = static_cast<int>(n);
  return true;
}

}  // namespace

// The names and ranges are written out by hand, and no parser reads them, so a new flag, word or
// button has to be added here as well as where it is parsed.
const char* UsageText() {
  return "usage: kobushi [options]\n"
         "  --headless         no window, no audio device\n"
         "  --scene NAME       start in that scene (default: the first scene)\n"
         "  --stage N          stage number for a stage scene (1 to 20 and 22 for GameMainScene,\n"
         "                     21 for StageEndScene)\n"
         "  --frames N         stop after N frames, N at least 1 (needed with --headless)\n"
         "  --seed N           random seed (default 1)\n"
         "  --prefs FILE       preferences file (default: the user's data folder)\n"
         "  --input FILE       scripted input, one event a line:\n"
         "                       FRAME down|up BUTTON   (left right jump punch makebox jackhammer pause)\n"
         "                       FRAME key KEY down|up  (left right space z x c r)\n"
         "                       FRAME tap ELEMENT      (a UI element by name)\n"
         "                     frames count from 0; events act before that frame's steps; # comments\n"
         "  --dump FILE        write a JSON dump of the state when the run ends\n"
         "  --screenshot FILE  write a PNG of the last frame (headless too)\n"
         "  --stats FILE       write the frame counters and the peak resident memory as JSON\n"
         "                     when the run ends\n"
         "  --layout FILE      build the stage from this layout instead of its own (a text grid\n"
         "                     of cell codes: 12 x 20, or 120 x 120 for the final stage)\n"
         "  --window WxH       the window's size in points (default 1280x720; not headless)\n"
         "  --ads LIST         how the local advert stand-in behaves, comma-separated:\n"
         "                       fail-init fail-create fail-load fail-show no-answer\n"
         "                       close-early (closed before the reward) reward-after-close\n"
         "                       late-events (events go on after the advert is released)\n"
         "                       from-thread load-frames=N show-frames=N\n"
         "  --analytics LIST   how the local analytics stand-in fails: fail-init fail-events\n"
         "  --help             this text\n";
}

// Switches are set as the words are read, so after a false the words before the bad one have
// already taken effect in `s`.
bool ParseAdScript(const std::string& text, eng::AdScript& s, std::string& error) {
  for (const std::string& word : Words(text)) {
    bool matched = false;
    // Neither call clears `matched`, so after both it is true if either took the word. A bad
    // number ends the parse in the call that owns the prefix.
    if (!FramesWord(word, "load-frames", s.loadDelayFrames, matched, error)) return false;
    if (!FramesWord(word, "show-frames", s.showFrames, matched, error)) return false;
    if (matched) continue;
    if (word == "fail-init") {
      s.failInitialize = true;
    } else if (word == "fail-create") {
      s.failCreate = true;
    } else if (word == "fail-load") {
      s.failLoad = true;
    } else if (word == "fail-show") {
      s.failShow = true;
    } else if (word == "no-answer") {
      s.noAnswer = true;
    } else if (word == "close-early") {
      s.closeBeforeReward = true;
    } else if (word == "reward-after-close") {
      // The one word that turns a switch off; the other plain words turn theirs on.
      s.rewardBeforeClose = false;
    } else if (word == "late-events") {
      s.eventsAfterDestroy = true;
    } else if (word == "from-thread") {
      s.eventsFromThread = true;
    } else {
      error = "--ads: unknown word \"" + word + "\"";
      return false;
    }
  }
  return true;
}

// Works like ParseAdScript but has no words with numbers; earlier words stay applied when a later
// one fails.
bool ParseAnalyticsScript(const std::string& text, AnalyticsScript& s, std::string& error) {
  for (const std::string& word : Words(text)) {
    if (word == "fail-init") {
      s.failStartup = true;
    } else if (word == "fail-events") {
      s.failEvents = true;
    } else {
      error = "--analytics: unknown word \"" + word + "\"";
      return false;
    }
  }
  return true;
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult r;
  RunOptions& o = r.options;
  bool window = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like: "--scene --headless" asks for a scene named
    // "--headless". Moving i here keeps the loop from reading the value as a flag; `a` still
    // refers to the flag, so messages name it.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    auto number = [&](uint64_t& out) {
      std::string text;
      if (!value(text)) return false;
      if (!ParseUnsigned(text, out)) {
        r.error = a + " needs a whole number, not \"" + text + "\"";
        return false;
      }
      return true;
    };
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
      // An empty name (an unset shell variable) would quietly start the first scene.
      if (o.scene.empty()) {
        r.error = "--scene needs a scene name";
        return r;
      }
    } else if (a == "--stage") {
      uint64_t n = 0;
      if (!number(n)) return r;
      // Checked while still 64 bits wide, so a huge number cannot shrink into the range through
      // the cast. Whether the scene can hold the stage is settled later, in ChooseStage.
      if (n < 1 || n > 22) {
        r.error = "--stage must be 1 to 22";
        return r;
      }
      o.stage = static_cast<int>(n);
    } else if (a == "--frames") {
      uint64_t n = 0;
      if (!number(n)) return r;
      // The loop reads 0 as "no limit": a headless run would never end.
      if (n == 0) {
        r.error = "--frames must be at least 1";
        return r;
      }
      o.frames = n;
    } else if (a == "--seed") {
      if (!number(o.seed)) return r;
    } else if (a == "--prefs") {
      if (!value(o.prefsFile)) return r;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return r;
    } else if (a == "--dump") {
      if (!value(o.dumpFile)) return r;
    } else if (a == "--stats") {
      if (!value(o.statsFile)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return r;
    } else if (a == "--layout") {
      if (!value(o.layoutFile)) return r;
    } else if (a == "--window") {
      std::string text;
      if (!value(text)) return r;
      if (!ParseSize(text, o.windowWidth, o.windowHeight)) {
        r.error = "--window needs WIDTHxHEIGHT, each 1 to 32767, not \"" + text + "\"";
        return r;
      }
      // The size has defaults, so it cannot show whether --window was given; the check after the
      // loop needs this flag.
      window = true;
    } else if (a == "--ads") {
      std::string text;
      // Either call leaves its own message in r.error, so returning r is enough for both failures.
      if (!value(text) || !ParseAdScript(text, o.ads, r.error)) return r;
    } else if (a == "--analytics") {
      std::string text;
      if (!value(text) || !ParseAnalyticsScript(text, o.analytics, r.error)) return r;
    } else {
      r.error = "unknown argument \"" + a + "\"";
      return r;
    }
  }
  // Asking for help skips the checks on combinations, so "--headless --help" needs no --frames. A
  // bad argument anywhere on the line has already returned its error.
  if (o.help) return r;
  if (o.headless && !o.frames) r.error = "--headless needs --frames N";
  // Comes second and overwrites the message above: with --headless, --window and no --frames, the
  // window conflict is the one reported.
  if (o.headless && window) r.error = "--window needs a window, not --headless";
  return r;
}

}  // namespace app
