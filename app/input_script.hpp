#pragma once
// Scripted input for headless runs and stage solutions.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace app {

struct ScriptEvent {
  enum class Kind { ButtonDown, ButtonUp, KeyDown, KeyUp, Tap };
  uint64_t frame = 0;
  Kind kind = Kind::Tap;
  std::string element;  // UI element name (buttons, taps)
  eng::Key key = eng::Key::Space;
  int line = 0;
};

struct ScriptParse {
  std::vector<ScriptEvent> events;  // in frame order, file order within a frame
  std::string error;                // "line N: ..." when malformed
};

ScriptParse ParseInputScript(const std::string& text);
ScriptParse LoadInputScript(const std::string& path);

// Feeds a parsed script into an engine frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Applies every event of this frame; warnings go to the error log.
  void Apply(eng::Engine& engine, uint64_t frame);

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
};

}  // namespace app
