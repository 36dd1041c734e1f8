#include "app/run_options.hpp"

#include <charconv>

namespace app {

namespace {

bool ParseUnsigned(const std::string& text, uint64_t& out) {
  if (text.empty()) return false;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* UsageText() {
  return "usage: kobushi [options]\n"
         "  --headless         no window, no audio device\n"
         "  --scene NAME       start in that scene (default: the first scene)\n"
         "  --stage N          stage number for a stage scene (1 to 22)\n"
         "  --frames N         stop after N frames (needed with --headless)\n"
         "  --seed N           random seed (default 1)\n"
         "  --prefs FILE       preferences file (default: the user's data folder)\n"
         "  --input FILE       scripted input, one event a line:\n"
         "                       FRAME down|up BUTTON   (left right jump punch makebox jackhammer pause)\n"
         "                       FRAME key KEY down|up  (left right space z x c r)\n"
         "                       FRAME tap ELEMENT      (a UI element by name)\n"
         "                     frames count from 0; events act before that frame's steps; # comments\n"
         "  --dump FILE        write a JSON dump of the state when the run ends\n"
         "  --screenshot FILE  write a PNG of the last frame (headless too)\n"
         "  --layout FILE      build the stage from this layout instead of its own (a text grid\n"
         "                     of cell codes: 12 x 20, or 120 x 120 for the final stage)\n"
         "  --help             this text\n";
}

ParseResult ParseArguments(const std::vector<std::string>& args) {
  ParseResult r;
  RunOptions& o = r.options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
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
      if (n < 1 || n > 22) {
        r.error = "--stage must be 1 to 22";
        return r;
      }
      o.stage = static_cast<int>(n);
    } else if (a == "--frames") {
      uint64_t n = 0;
      if (!number(n)) return r;
      o.frames = n;
    } else if (a == "--seed") {
      if (!number(o.seed)) return r;
    } else if (a == "--prefs") {
      if (!value(o.prefsFile)) return r;
    } else if (a == "--input") {
      if (!value(o.inputFile)) return r;
    } else if (a == "--dump") {
      if (!value(o.dumpFile)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshotFile)) return r;
    } else if (a == "--layout") {
      if (!value(o.layoutFile)) return r;
    } else {
      r.error = "unknown argument \"" + a + "\"";
      return r;
    }
  }
  if (o.headless && !o.frames && !o.help) r.error = "--headless needs --frames N";
  return r;
}

}  // namespace app
