#pragma once
// Scripted input for headless runs and stage solutions.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/engine.hpp"

namespace app {

// 16 bytes: a script of millions of lines stays about the size of its file.
struct ScriptEvent {
  enum class Kind : uint8_t { ButtonDown, ButtonUp, KeyDown, KeyUp, Tap };
  uint64_t frame = 0;
  uint32_t line = 0;
  Kind kind = Kind::Tap;
  eng::Key key = eng::Key::Space;
  uint16_t element = 0;  // index into ScriptParse::elements (buttons, taps)
};

struct ScriptParse {
  // In frame order, file order within a frame. A deque grows without copying what it holds.
  std::deque<ScriptEvent> events;
  std::vector<std::string> elements;  // every element name once
  std::string error;                  // "line N: ..." when malformed
  const std::string& ElementOf(const ScriptEvent& e) const { return elements[e.element]; }
};

// Longest line a script may hold, comment included.
inline constexpr size_t MAX_SCRIPT_LINE_BYTES = 4096;

ScriptParse ParseInputScript(const std::string& text);
// Streams the file (a pipe too) line by line; a folder or a read error is an error.
ScriptParse LoadInputScript(const std::string& path);

// Text for a message: at most `limit` bytes of it, anything but printable ASCII escaped, so
// that a message stays one short line and sends nothing to the terminal.
std::string QuoteForMessage(const std::string& text, size_t limit = 80);

// Feeds a parsed script into an engine frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(ScriptParse script) : script_(std::move(script)) {}
  // Applies every event of this frame; warnings go to the error log.
  void Apply(eng::Engine& engine, uint64_t frame);

 private:
  ScriptParse script_;
  size_t next_ = 0;
};

}  // namespace app
