/*
 * Builds one JSON object from the engine's services and world and writes it out as text. A single
 * writer passes from step to step: scene and frame, the caller's sections, then the shared parts,
 * with the error log last. Sections run while the top-level object is open, so each must close
 * whatever it opens. The output file is opened only once the whole text is built.
 */
#include "app/state_dump.hpp"

#include <map>

#include "app/text_file.hpp"
#include "engine/sprite.hpp"
#include "engine/ui.hpp"

namespace app {

namespace {

std::string ClipName(eng::Assets& assets, eng::ClipId id) {
  if (id == eng::NO_CLIP) return "";
  return assets.ClipInfoOf(id).name;
}

void WritePrefs(eng::JsonWriter& j, const eng::Prefs& prefs) {
  j.Key("prefs").BeginObject();
  for (const auto& [key, v] : prefs.values()) {
    j.Key(key);
    if (const int* i = std::get_if<int>(&v)) {
      j.Value(*i);
    } else {
      // A value that is not an int must be a float: std::get throws on anything else.
      j.Value(std::get<float>(v));
    }
  }
  j.EndObject();
}

void WriteAnalytics(eng::JsonWriter& j, eng::Services& s) {
  j.Key("analytics").BeginArray();
  // With another analytics service the array is still written, just empty.
  if (auto* local = dynamic_cast<eng::LocalAnalytics*>(s.analytics.get())) {
    for (const auto& e : local->events()) {
      j.BeginObject().Field("contentType", e.contentType).Field("itemId", e.itemId).Field("value", e.value).EndObject();
    }
  }
  j.EndArray();
}

void WriteAudio(eng::JsonWriter& j, eng::Services& s) {
  auto* rec = dynamic_cast<eng::RecordingAudio*>(s.audio.get());
  std::string current;
  // Effects go straight into the open array, while the music figures wait in these locals until it
  // is closed.
  std::map<std::string, int> starts;
  j.Key("sounds").BeginArray();
  if (rec != nullptr) {
    for (const auto& e : rec->events()) {
      if (e.what == "music") {
        current = ClipName(s.assets, e.clip);
        // Starts add up and outlive a stop: music A, A, B, then stop gives A 2 and B 1 with an
        // empty current clip.
        ++starts[current];
      } else if (e.what == "stop") {
        current.clear();
      } else if (e.what == "effect") {
        j.BeginObject().Field("clip", ClipName(s.assets, e.clip)).Field("frame", e.frame).EndObject();
      }
    }
  }
  j.EndArray();
  j.Key("music").BeginObject().Field("clip", current);
  j.Key("starts").BeginObject();
  for (const auto& [name, n] : starts) j.Field(name, n);
  j.EndObject().EndObject();
}

void WriteCanvases(eng::JsonWriter& j, eng::World& world) {
  j.Key("canvases").BeginObject();
  for (const auto& o : world.objects()) {
    if (o->GetComponent<eng::Canvas>() != nullptr) j.Field(o->name, o->activeInHierarchy());
  }
  j.EndObject();
}

}  // namespace

std::string MakeDump(eng::Engine& engine, const std::vector<DumpSection>& sections) {
  eng::Services& s = engine.services();
  eng::World& world = engine.world();
  eng::JsonWriter j;
  j.BeginObject();
  j.Field("scene", world.sceneName());
  j.Field("frame", world.frame());
  for (const auto& section : sections) section(j, engine);
  WritePrefs(j, s.prefs);
  WriteAnalytics(j, s);
  WriteAudio(j, s);
  WriteCanvases(j, world);
  j.Key("errors").BeginArray();
  for (const auto& line : s.errorLog.lines()) j.Value(line);
  j.EndArray();
  j.EndObject();
  return j.str() + "\n";
}

bool WriteDump(eng::Engine& engine, const std::vector<DumpSection>& sections, const std::string& path) {
  return WriteTextFile(path, MakeDump(engine, sections));
}

}  // namespace app
