#include "app/input_script.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/ui.hpp"

namespace app {

namespace {

// The on-screen play buttons by their script names.
const std::map<std::string, std::string>& ButtonElements() {
  static const std::map<std::string, std::string> m = {
      {"left", "buttonLeft"},         {"right", "buttonRight"},       {"jump", "buttonJump"},
      {"punch", "buttonPunch"},       {"makebox", "buttonMakeBox"},   {"jackhammer", "buttonJackHammer"},
      {"pause", "buttonPause"},
  };
  return m;
}

const std::map<std::string, eng::Key>& Keys() {
  static const std::map<std::string, eng::Key> m = {
      {"left", eng::Key::Left}, {"right", eng::Key::Right}, {"space", eng::Key::Space}, {"z", eng::Key::Z},
      {"x", eng::Key::X},       {"c", eng::Key::C},         {"r", eng::Key::R},
  };
  return m;
}

// One pointer per held button, so that held buttons overlap like thumbs do.
int64_t PointerFor(const std::string& element) {
  int64_t id = 1000;
  for (const auto& [name, el] : ButtonElements()) {
    if (el == element) return id;
    ++id;
  }
  return id;
}

// Elements of that name exist and none is shown. A pointer aims at where an element is drawn; one
// that is not drawn has no such place, and pressing at its position would press whatever is shown
// there instead (a hidden unmute button lies on its mute button).
bool NotShown(eng::World& world, const std::string& name) {
  bool named = false;
  for (const auto& o : world.objects()) {
    if (o->destroyPending() || o->name != name || o->GetComponent<eng::UIElement>() == nullptr) continue;
    if (eng::UISystem::Shown(*o)) return false;
    named = true;
  }
  return named;
}

}  // namespace

ScriptParse ParseInputScript(const std::string& text) {
  ScriptParse r;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  while (std::getline(in, raw)) {
    ++lineNo;
    if (auto hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    std::istringstream words(raw);
    std::vector<std::string> w;
    for (std::string s; words >> s;) w.push_back(s);
    if (w.empty()) continue;
    auto fail = [&](const std::string& why) {
      r.error = "line " + std::to_string(lineNo) + ": " + why + " (\"" + raw + "\")";
      r.events.clear();
      return r;
    };
    ScriptEvent ev;
    ev.line = lineNo;
    auto [end, ec] = std::from_chars(w[0].data(), w[0].data() + w[0].size(), ev.frame);
    if (ec != std::errc() || end != w[0].data() + w[0].size()) return fail("the frame must be a whole number");
    if (w.size() < 3) return fail("expected FRAME down|up BUTTON, FRAME key KEY down|up or FRAME tap ELEMENT");
    const std::string& verb = w[1];
    if (verb == "down" || verb == "up") {
      if (w.size() != 3) return fail("too many words");
      auto it = ButtonElements().find(w[2]);
      if (it == ButtonElements().end())
        return fail("unknown button \"" + w[2] + "\" (left right jump punch makebox jackhammer pause)");
      ev.kind = verb == "down" ? ScriptEvent::Kind::ButtonDown : ScriptEvent::Kind::ButtonUp;
      ev.element = it->second;
    } else if (verb == "key") {
      if (w.size() != 4) return fail("expected FRAME key KEY down|up");
      auto it = Keys().find(w[2]);
      if (it == Keys().end()) return fail("unknown key \"" + w[2] + "\" (left right space z x c r)");
      if (w[3] != "down" && w[3] != "up") return fail("a key goes down or up");
      ev.kind = w[3] == "down" ? ScriptEvent::Kind::KeyDown : ScriptEvent::Kind::KeyUp;
      ev.key = it->second;
    } else if (verb == "tap") {
      if (w.size() != 3) return fail("expected FRAME tap ELEMENT");
      ev.kind = ScriptEvent::Kind::Tap;
      ev.element = w[2];
    } else {
      return fail("unknown event \"" + verb + "\"");
    }
    r.events.push_back(ev);
  }
  std::stable_sort(r.events.begin(), r.events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  return r;
}

ScriptParse LoadInputScript(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  if (!f) {
    ScriptParse r;
    r.error = "cannot read input script " + path;
    return r;
  }
  std::stringstream ss;
  ss << f.rdbuf();
  return ParseInputScript(ss.str());
}

void ScriptPlayer::Apply(eng::Engine& engine, uint64_t frame) {
  eng::Services& s = engine.services();
  eng::World& world = engine.world();
  while (next_ < events_.size() && events_[next_].frame <= frame) {
    const ScriptEvent& ev = events_[next_++];
    bool ok = true;
    switch (ev.kind) {
      case ScriptEvent::Kind::ButtonDown:
        ok = !NotShown(world, ev.element) && s.ui.PressByName(world, PointerFor(ev.element), ev.element);
        break;
      case ScriptEvent::Kind::ButtonUp:
        ok = s.ui.ReleaseByName(world, PointerFor(ev.element));
        break;
      case ScriptEvent::Kind::KeyDown:
        s.keyboard.QueueDown(ev.key);
        break;
      case ScriptEvent::Kind::KeyUp:
        s.keyboard.QueueUp(ev.key);
        break;
      case ScriptEvent::Kind::Tap:
        ok = !NotShown(world, ev.element) && s.ui.Tap(world, ev.element);
        break;
    }
    if (!ok)
      eng::LogError("input script line " + std::to_string(ev.line) + ": \"" + ev.element +
                    "\" is not a shown element at frame " + std::to_string(frame));
  }
}

}  // namespace app
