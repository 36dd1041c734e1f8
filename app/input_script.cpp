/*
 * Turns scripted input, one event a line, into a frame-ordered list and plays that list into an
 * engine. ParseInputScript takes text already in memory and LoadInputScript streams a file; both
 * hand ScriptParser one line at a time, stop at the first false and take the result from Finish. A
 * malformed line leaves a result with an error and no events. ScriptPlayer walks the events with a
 * cursor that never moves back, so Apply has to be called with rising frame numbers.
 */
#include "app/input_script.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <string_view>
#include <unordered_map>

#include "engine/ui.hpp"

namespace app {

namespace {

// The on-screen play buttons by their script names.
const std::map<std::string, std::string, std::less<>>& ButtonElements() {
  // std::less<> lets find take the parser's string_view without building a string. PointerFor
  // counts through this map, so its sorted order also decides the pointer ids.
  static const std::map<std::string, std::string, std::less<>> m = {
      {"left", "buttonLeft"},         {"right", "buttonRight"},       {"jump", "buttonJump"},
      {"punch", "buttonPunch"},       {"makebox", "buttonMakeBox"},   {"jackhammer", "buttonJackHammer"},
      {"pause", "buttonPause"},
  };
  return m;
}

const std::map<std::string, eng::Key, std::less<>>& Keys() {
  static const std::map<std::string, eng::Key, std::less<>> m = {
      {"left", eng::Key::Left}, {"right", eng::Key::Right}, {"space", eng::Key::Space}, {"z", eng::Key::Z},
      {"x", eng::Key::X},       {"c", eng::Key::C},         {"r", eng::Key::R},
  };
  return m;
}

// One pointer per held button, so that held buttons overlap like thumbs do.
int64_t PointerFor(const std::string& element) {
  // The id is 1000 plus the button's place in the sorted map: jackhammer 1000, jump 1001, left
  // 1002. Press and release both work it out from the element name, so they agree without storing
  // anything.
  int64_t id = 1000;
  for (const auto& [name, el] : ButtonElements()) {
    if (el == element) return id;
    ++id;
  }
  return id;
}

// Whether a press or a tap on `name` can reach it: something has that name and, among what
// are UI elements, one is shown. A pointer aims at where an element is drawn; one that is not
// drawn has no such place, and pressing at its position would press whatever is shown there
// instead (a hidden unmute button lies on its mute button).
bool Reachable(eng::World& world, const std::string& name) {
  bool named = false;
  bool element = false;
  for (const auto& o : world.objects()) {
    if (o->destroyPending() || o->name != name) continue;
    named = true;
    if (o->GetComponent<eng::UIElement>() == nullptr) continue;
    if (eng::UISystem::Shown(*o)) return true;
    element = true;
  }
  // Reached when no shown element was found. Objects of that name without a UIElement still pass,
  // but one undrawn element among them makes the answer false.
  return named && !element;
}

// Counting '\r' as blank lets files with CRLF line ends parse. '\n' is absent because lines are
// split before they get here.
bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

// Parses line by line into one result; the first malformed line ends it.
class ScriptParser {
 public:
  // False once the script is malformed.
  bool Line(std::string_view raw) {
    ++lineNo_;
    // Stopping here keeps the counter from wrapping to 0; Finish relies on line numbers being
    // unique.
    if (lineNo_ == UINT32_MAX) return Fail(raw, "the script has too many lines");
    // A '#' starts a comment even inside a word: "5 tap a#b" taps "a". Without one, find gives
    // npos and substr keeps the whole line.
    std::string_view text = raw.substr(0, raw.find('#'));
    // The longest valid form has four words. The fifth slot lets a line with one word too many
    // reach its verb's own check and message; a sixth word is refused in the loop.
    std::string_view w[5];
    size_t n = 0;
    for (size_t i = 0; i < text.size();) {
      while (i < text.size() && Blank(text[i])) ++i;
      if (i == text.size()) break;
      const size_t start = i;
      while (i < text.size() && !Blank(text[i])) ++i;
      if (n == std::size(w)) return Fail(raw, "too many words");
      w[n++] = text.substr(start, i - start);
    }
    if (n == 0) return true;
    ScriptEvent ev;
    ev.line = lineNo_;
    // from_chars stops at the first character that is no digit, so "12a" reads 12 with end at the
    // 'a'; the check on end refuses it. A minus sign or a number past 64 bits sets ec.
    auto [end, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), ev.frame);
    if (ec != std::errc() || end != w[0].data() + w[0].size()) return Fail(raw, "the frame must be a whole number");
    if (n < 3) return Fail(raw, "expected FRAME down|up BUTTON, FRAME key KEY down|up or FRAME tap ELEMENT");
    const std::string_view verb = w[1];
    if (verb == "down" || verb == "up") {
      if (n != 3) return Fail(raw, "too many words");
      auto it = ButtonElements().find(w[2]);
      if (it == ButtonElements().end())
        return Fail(raw, "unknown button \"" + QuoteForMessage(std::string(w[2]), 32) +
                             "\" (left right jump punch makebox jackhammer pause)");
      ev.kind = verb == "down" ? ScriptEvent::Kind::ButtonDown : ScriptEvent::Kind::ButtonUp;
      // The screen element's name is stored, not the script's word, so "down left" and "tap
      // buttonLeft" share one entry.
      if (!Element(it->second, ev, raw)) return false;
    } else if (verb == "key") {
      if (n != 4) return Fail(raw, "expected FRAME key KEY down|up");
      auto it = Keys().find(w[2]);
      if (it == Keys().end())
        return Fail(raw, "unknown key \"" + QuoteForMessage(std::string(w[2]), 32) + "\" (left right space z x c r)");
      if (w[3] != "down" && w[3] != "up") return Fail(raw, "a key goes down or up");
      ev.kind = w[3] == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
      ev.key = it->second;
    } else if (verb == "tap") {
      if (n != 3) return Fail(raw, "expected FRAME tap ELEMENT");
      ev.kind = ScriptEvent::Kind::Tap;
      if (!Element(w[2], ev, raw)) return false;
    } else {
      return Fail(raw, "unknown event \"" + QuoteForMessage(std::string(verb), 32) + "\"");
    }
    // Frames 5, 9, 7 clear the flag at the 7. A script already in order skips the sort.
    if (!r_.events.empty() && ev.frame < r_.events.back().frame) sorted_ = false;
    r_.events.push_back(ev);
    return true;
  }

  // A line cut at the limit: the rest of it is never read.
  bool TooLong(std::string_view start) {
    // Line is not called for such a line, so it is counted here to give the message the right
    // number.
    ++lineNo_;
    return Fail(start, "the line is longer than " + std::to_string(MAX_SCRIPT_LINE_BYTES) + " bytes");
  }

  // Drops everything parsed so far, so an error never comes with half a script. index_ keeps its
  // entries and would then point past the emptied element list, so no line may be parsed after
  // this.
  bool Error(const std::string& why) {
    r_ = ScriptParse{};
    r_.error = why;
    return false;
  }

  ScriptParse Finish() {
    if (r_.error.empty() && !sorted_) {
      // Lines are unique, so sorting by frame and line keeps file order within a frame, in place.
      std::sort(r_.events.begin(), r_.events.end(), [](const ScriptEvent& a, const ScriptEvent& b) {
        return a.frame != b.frame ? a.frame < b.frame : a.line < b.line;
      });
    }
    // A member is not moved on return by itself; without std::move the whole script would be
    // copied. The parser is spent afterwards.
    return std::move(r_);
  }

 private:
  bool Fail(std::string_view raw, const std::string& why) {
    return Error("line " + std::to_string(lineNo_) + ": " + why + " (\"" + QuoteForMessage(std::string(raw)) + "\")");
  }

  // Gives each distinct name one index, in order of first use, so that an event holds two bytes
  // instead of a string. Indices 0 to 65535 fit, which allows 65536 names; the next new one fails
  // the script.
  bool Element(std::string_view name, ScriptEvent& ev, std::string_view raw) {
    auto it = index_.find(std::string(name));
    if (it == index_.end()) {
      if (r_.elements.size() > UINT16_MAX) return Fail(raw, "the script names too many different elements");
      it = index_.emplace(std::string(name), static_cast<uint16_t>(r_.elements.size())).first;
      r_.elements.emplace_back(name);
    }
    ev.element = it->second;
    return true;
  }

  ScriptParse r_;
  std::unordered_map<std::string, uint16_t> index_;
  uint32_t lineNo_ = 0;
  bool sorted_ = true;
};

}  // namespace

// The limit counts bytes of the input, not of the result: an escaped byte grows to four
// characters, a tab becoming \x09.
std::string QuoteForMessage(const std::string& text, size_t limit) {
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // Tested only while text remains, so a text of exactly `limit` bytes gets no dots.
    if (i == limit) {
      out += "...";
      break;
    }
    // Plain char may be signed; a byte from 0x80 up would then be negative and index outside the
    // hex digits.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

ScriptParse ParseInputScript(const std::string& text) {
  ScriptParser parser;
  size_t pos = 0;
  while (pos < text.size()) {
    size_t nl = text.find('\n', pos);
    // A last line without a newline runs to the end of the text, and pos then lands past the end
    // and stops the loop. A final newline adds no empty line.
    if (nl == std::string::npos) nl = text.size();
    const std::string_view line(text.data() + pos, nl - pos);
    if (line.size() > MAX_SCRIPT_LINE_BYTES) {
      parser.TooLong(line.substr(0, MAX_SCRIPT_LINE_BYTES));
      break;
    }
    if (!parser.Line(line)) break;
    pos = nl + 1;
  }
  return parser.Finish();
}

ScriptParse LoadInputScript(const std::string& path) {
  ScriptParser parser;
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    parser.Error("cannot read input script " + path + ": " + std::strerror(errno));
    return parser.Finish();
  }
  struct stat st {};
  // A folder can be opened for reading and would fail only at the read, so it is caught here with
  // a plainer message. If fstat itself fails, the read decides.
  if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    ::close(fd);
    parser.Error("cannot read input script " + path + ": it is a folder");
    return parser.Finish();
  }
  // One line at most is held beside the events: the buffer keeps the unfinished line at its
  // front and refills behind it.
  std::vector<char> buf(MAX_SCRIPT_LINE_BYTES + 65536);
  size_t held = 0;
  bool ok = true;
  bool eof = false;
  while (ok && !eof) {
    // At most MAX_SCRIPT_LINE_BYTES are held at this point, so there is room for at least 65536
    // more. A read of size 0 would look like the end of the file.
    const ssize_t n = ::read(fd, buf.data() + held, buf.size() - held);
    if (n < 0) {
      if (errno == EINTR) continue;
      parser.Error("cannot read input script " + path + ": " + std::strerror(errno));
      ok = false;
      break;
    }
    // Only a read of 0 bytes is the end; a pipe may return less than asked and still have more to
    // come.
    eof = n == 0;
    held += static_cast<size_t>(n);
    size_t start = 0;
    while (ok) {
      const char* begin = buf.data() + start;
      const char* nl = static_cast<const char*>(std::memchr(begin, '\n', held - start));
      if (nl == nullptr) break;
      const std::string_view line(begin, static_cast<size_t>(nl - begin));
      // The buffer is larger than the limit, so an overlong line can arrive complete with its
      // newline and has to be caught here as well as below.
      if (line.size() > MAX_SCRIPT_LINE_BYTES) {
        ok = parser.TooLong(line.substr(0, MAX_SCRIPT_LINE_BYTES));
      } else {
        ok = parser.Line(line);
      }
      start += line.size() + 1;
    }
    if (!ok) break;
    const size_t rest = held - start;
    // The unfinished line is already too long, so its newline is not waited for. This also keeps
    // `held` within the limit for the next read.
    if (rest > MAX_SCRIPT_LINE_BYTES) {
      ok = parser.TooLong(std::string_view(buf.data() + start, MAX_SCRIPT_LINE_BYTES));
      break;
    }
    // The last line may lack a newline; it is parsed once nothing more can follow.
    if (eof && rest > 0) ok = parser.Line(std::string_view(buf.data() + start, rest));
    std::memmove(buf.data(), buf.data() + start, rest);
    held = rest;
  }
  ::close(fd);
  return parser.Finish();
}

void ScriptPlayer::Apply(eng::Engine& engine, uint64_t frame) {
  eng::Services& s = engine.services();
  eng::World& world = engine.world();
  // An event whose frame was skipped is still applied: one for frame 3 acts when the next call is
  // for frame 5.
  while (next_ < script_.events.size() && script_.events[next_].frame <= frame) {
    const ScriptEvent& ev = script_.events[next_++];
    static const std::string NO_ELEMENT;
    const bool key = ev.kind == ScriptEvent::Kind::KeyDown || ev.kind == ScriptEvent::Kind::KeyUp;
    // Key events leave their element index at 0, and a script of keys alone has no elements, so
    // ElementOf would read past the end.
    const std::string& element = key ? NO_ELEMENT : script_.ElementOf(ev);
    auto report = [&](const std::string& what) {
      eng::LogError("input script line " + std::to_string(ev.line) + ": \"" + QuoteForMessage(element) + "\" " + what +
                    " at frame " + std::to_string(frame));
    };
    switch (ev.kind) {
      case ScriptEvent::Kind::ButtonDown:
        if (!Reachable(world, element) || !s.ui.PressByName(world, PointerFor(element), element))
          report("is not a shown element");
        break;
      case ScriptEvent::Kind::ButtonUp:
        // Released by pointer id and without asking Reachable, so a button hidden while held is
        // not refused here.
        if (!s.ui.ReleaseByName(world, PointerFor(element))) report("is not held: nothing to release");
        break;
      case ScriptEvent::Kind::KeyDown:
        s.keyboard.QueueDown(ev.key);
        break;
      case ScriptEvent::Kind::KeyUp:
        s.keyboard.QueueUp(ev.key);
        break;
      case ScriptEvent::Kind::Tap:
        if (!Reachable(world, element) || !s.ui.Tap(world, element)) report("is not a shown element");
        break;
    }
  }
}

}  // namespace app
