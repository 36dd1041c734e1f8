/*
 * Parses a text score and renders it as a loop. ParseScore works through the lines as a small
 * state machine: an instrument line opens a section that takes layers, a pattern line opens one
 * that takes note lines, and other keywords lead back to the top level. Names are resolved to
 * indexes as they are read, so instruments and patterns must be defined before use. RenderScore
 * plays the patterns in song order into a dry and an echo send buffer, then folds what rings past
 * the end onto the start.
 */
#include "asset_tools/score.hpp"

#include <cmath>
#include <map>

#include "asset_tools/text.hpp"

namespace atools {

// Equal temperament around a4 = 440 Hz. "a4" gives (4 + 1) * 12 + 9 = 69 and so exactly 440; "c4"
// gives 60, about 261.6 Hz.
double NoteHz(const std::string& name) {
  static const std::map<char, int> kSemitone = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                {'g', 7}, {'a', 9}, {'b', 11}};
  // "x" stands without an octave and gets a fixed pitch.
  if (name == "x") return 440.0;
  const auto base = name.empty() ? kSemitone.end() : kSemitone.find(name[0]);
  if (base == kSemitone.end()) throw std::invalid_argument("'" + name + "' is not a note");
  int semitone = base->second;
  size_t at = 1;
  if (at < name.size() && (name[at] == '#' || name[at] == 'b')) {
    // Only a 'b' after the letter is a flat, so "bb3" is b flat in octave 3. "cb4" drops to 59,
    // the same pitch as "b3".
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  if (at >= name.size() || name.size() - at != 1 || name[at] < '0' || name[at] > '8') {
    throw std::invalid_argument("'" + name + "' is not a note (letter, # or b, octave 0-8)");
  }
  const int midi = (name[at] - '0' + 1) * 12 + semitone;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// A pattern counts each time the song names it. The step counts are valid only once FinishPattern
// has run.
int Score::SongSteps() const {
  int steps = 0;
  for (int p : song) steps += patterns[static_cast<size_t>(p)].steps;
  return steps;
}

// Rounded once from the whole length, so no error builds up from pattern to pattern.
size_t Score::LoopFrames() const {
  return static_cast<size_t>(std::lround(SongSteps() * StepSeconds() * rate));
}

namespace {

// These words end a pattern's note lines and cannot name instruments. A new score keyword must be
// added here, or inside a pattern it is taken for an instrument name.
const char* const kKeywords[] = {"tempo", "steps", "channels", "rate",    "peak", "seed",
                                 "echo",  "layer", "instrument", "pattern", "song"};

bool IsKeyword(const std::string& w) {
  for (const char* k : kKeywords) {
    if (w == k) return true;
  }
  return false;
}

// One token per step; the held notes of a chord share their events' lengths.
std::vector<NoteEvent> ParseNoteLine(const std::vector<std::string>& tokens) {
  // "c4+e4 - . g4" gives c4 and e4 at step 0 with length 2, a rest at step 2, and g4 at step 3
  // with length 1.
  std::vector<NoteEvent> notes;
  size_t lastStart = 0;  // first event of the sounding step
  bool sounding = false;
  int step = 0;
  for (const std::string& t : tokens) {
    // Bar marks are for the reader and take no step.
    if (t == "|") continue;
    if (t == "-") {
      // After a rest or at the start of a line, a dash still uses up its step but lengthens
      // nothing.
      if (sounding) {
        for (size_t i = lastStart; i < notes.size(); ++i) ++notes[i].length;
      }
    } else if (t == ".") {
      sounding = false;
    } else {
      std::string body = t;
      double velocity = 1.0;
      const size_t colon = t.find(':');
      if (colon != std::string::npos) {
        // The velocity covers the whole chord: "c4+e4:0.5" plays both notes at 0.5.
        body = t.substr(0, colon);
        velocity = ParseNumber(t.substr(colon + 1), "velocity");
      }
      lastStart = notes.size();
      size_t from = 0;
      while (true) {
        const size_t plus = body.find('+', from);
        // For the last note `plus` is npos, and the huge count makes substr run to the end.
        notes.push_back({step, 1, NoteHz(body.substr(from, plus - from)), velocity});
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
      sounding = true;
    }
    ++step;
  }
  if (step == 0) throw std::invalid_argument("a note line needs at least one step");
  notes.push_back({step, 0, 0.0, 0.0});  // marks the line's length; dropped below
  return notes;
}

// Gain and pan go back to the caller, which applies them to each layer that follows. They are
// reset here so that nothing carries over from the previous instrument.
void ParseInstrumentLine(const std::vector<std::string>& w, Score& s, double& gain, double& pan) {
  if (w.size() < 2) throw std::invalid_argument("instrument needs a name");
  if (IsKeyword(w[1])) throw std::invalid_argument("'" + w[1] + "' is a keyword, not an instrument name");
  for (const Instrument& i : s.instruments) {
    if (i.name == w[1]) throw std::invalid_argument("instrument '" + w[1] + "' is defined twice");
  }
  Instrument inst;
  inst.name = w[1];
  gain = 1.0;
  pan = 0.0;
  for (size_t i = 2; i < w.size(); ++i) {
    const size_t eq = w[i].find('=');
    // Without '=' eq is npos, so the whole word becomes the key.
    const std::string key = w[i].substr(0, eq);
    const std::string value = eq == std::string::npos ? "" : w[i].substr(eq + 1);
    if (key == "gain") {
      gain = ParseNumber(value, key);
    } else if (key == "pan") {
      pan = ParseNumber(value, key);
    } else if (key == "echo") {
      inst.echoSend = ParseNumber(value, key);
    } else {
      throw std::invalid_argument("unknown instrument key '" + w[i] + "'");
    }
  }
  s.instruments.push_back(std::move(inst));
}

int FindPattern(const Score& s, const std::string& name) {
  for (size_t i = 0; i < s.patterns.size(); ++i) {
    if (s.patterns[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Repeats every line to the pattern's length.
void FinishPattern(Pattern& p) {
  int steps = 0;
  // The end marker's step is the line's full length, including trailing rests that no note would
  // show.
  for (const PatternLine& line : p.lines) steps = std::max(steps, line.notes.back().step);
  for (PatternLine& line : p.lines) {
    const int own = line.notes.back().step;
    // A pattern of 16 steps takes lines of 1, 2, 4, 8 or 16 steps; a line of 6 is refused.
    if (steps % own != 0) {
      throw ParseError(line.sourceLine, "pattern '" + p.name + "': a line of " + std::to_string(own) +
                                  " steps does not divide its " + std::to_string(steps));
    }
    // The marker has to go before the copying, or it would be repeated as a note.
    line.notes.pop_back();
    const size_t once = line.notes.size();
    for (int rep = 1; rep < steps / own; ++rep) {
      for (size_t i = 0; i < once; ++i) {
        NoteEvent e = line.notes[i];
        // In a pattern of 16 steps, a note at step 1 of a 4-step line is repeated at 5, 9 and 13.
        e.step += rep * own;
        line.notes.push_back(e);
      }
    }
  }
  p.steps = steps;
}

}  // namespace

Score ParseScore(const std::string& text) {
  Score s;
  enum class Section { Top, Instrument, Pattern } section = Section::Top;
  double instGain = 1.0;
  double instPan = 0.0;
  int lastLine = 0;
  for (const TextLine& line : SplitLines(text)) {
    lastLine = line.number;
    AtLine(line, [&] {
      const auto& w = line.words;
      const std::string& key = w[0];
      if (section == Section::Pattern && !IsKeyword(key)) {
        int inst = -1;
        for (size_t i = 0; i < s.instruments.size(); ++i) {
          if (s.instruments[i].name == key) inst = static_cast<int>(i);
        }
        if (inst < 0) throw std::invalid_argument("no instrument '" + key + "'");
        s.patterns.back().lines.push_back(
            {inst, line.number, ParseNoteLine(std::vector<std::string>(w.begin() + 1, w.end()))});
        return;
      }
      // Any keyword closes the open pattern, so its lines are stretched before the keyword itself
      // is handled.
      if (section == Section::Pattern) FinishPattern(s.patterns.back());
      if (key == "layer") {
        if (section != Section::Instrument) throw std::invalid_argument("layer outside an instrument");
        Layer l = ParseLayer(w, true);
        // Gains multiply and pans add: an instrument gain of 0.5 and a layer gain of 0.8 give 0.4.
        // A pan sum beyond -1 or 1 is clamped in RenderOnce.
        l.gain *= instGain;
        l.pan += instPan;
        s.instruments.back().layers.push_back(l);
        return;
      }
      if (key == "instrument") {
        ParseInstrumentLine(w, s, instGain, instPan);
        section = Section::Instrument;
        return;
      }
      section = Section::Top;
      if (ParseOutputSetting(w, s.rate, s.peakDb, s.seed)) return;
      if (key == "pattern") {
        if (w.size() != 2) throw std::invalid_argument("pattern takes a name");
        if (FindPattern(s, w[1]) >= 0) throw std::invalid_argument("pattern '" + w[1] + "' is defined twice");
        s.patterns.push_back({w[1], 0, {}});
        section = Section::Pattern;
      } else if (key == "song") {
        for (size_t i = 1; i < w.size(); ++i) {
          const int p = FindPattern(s, w[i]);
          if (p < 0) throw std::invalid_argument("no pattern '" + w[i] + "'");
          // Appends, so several song lines make one longer song.
          s.song.push_back(p);
        }
      } else if (key == "echo") {
        s.echo = ParseEcho(w);
      } else if (w.size() != 2) {
        throw std::invalid_argument(key + " takes one value");
      } else if (key == "tempo") {
        s.tempo = ParseNumber(w[1], key);
        if (s.tempo < 20.0 || s.tempo > 400.0) throw std::invalid_argument("tempo must be 20 to 400");
      } else if (key == "steps") {
        s.stepsPerBeat = ParseInt(w[1], key);
        if (s.stepsPerBeat < 1 || s.stepsPerBeat > 16) throw std::invalid_argument("steps must be 1 to 16");
      } else if (key == "channels") {
        s.channels = ParseInt(w[1], key);
        if (s.channels != 1 && s.channels != 2) throw std::invalid_argument("channels must be 1 or 2");
      } else {
        throw std::invalid_argument("unknown score line '" + key + "'");
      }
    });
  }
  // A pattern that runs to the end of the text has no keyword after it to close it.
  if (section == Section::Pattern) {
    const TextLine end{lastLine, {}};
    AtLine(end, [&] { FinishPattern(s.patterns.back()); });
  }
  for (const Pattern& p : s.patterns) {
    // FinishPattern accepts a pattern without lines and gives it zero steps, so it is caught here.
    if (p.lines.empty()) throw ParseError(lastLine, "pattern '" + p.name + "' has no notes");
  }
  if (s.song.empty()) throw ParseError(lastLine, "a score needs a song line");
  // Checked at the end because the echo line may come after the instruments.
  for (const Instrument& i : s.instruments) {
    if (i.echoSend > 0.0 && s.echo.time <= 0.0) {
      throw ParseError(lastLine, "instrument '" + i.name + "' sends to an echo the score lacks");
    }
  }
  return s;
}

Audio RenderScore(const Score& s) {
  Audio out{s.rate, s.channels, {}};
  Audio send{s.rate, s.channels, {}};
  const double step = s.StepSeconds();
  uint64_t noteNumber = 0;
  int songStep = 0;
  for (int p : s.song) {
    const Pattern& pattern = s.patterns[static_cast<size_t>(p)];
    for (const PatternLine& line : pattern.lines) {
      const Instrument& inst = s.instruments[static_cast<size_t>(line.instrument)];
      for (const NoteEvent& n : line.notes) {
        // Worked out from the step count each time, so rounding does not add up over a long song.
        const double at = (songStep + n.step) * step;
        const double gate = n.length * step;
        // Counts every note played, so a pattern that comes again gets new seeds, while the same
        // score always gets the same ones.
        ++noteNumber;
        for (size_t k = 0; k < inst.layers.size(); ++k) {
          const uint64_t seed = s.seed * 7919ull + noteNumber * 31ull + k;
          RenderLayer(inst.layers[k], n.hz, gate, n.velocity, at, seed, out);
          // Uses the seed of the dry note, so that the echo repeats the same noise and jitter.
          if (inst.echoSend > 0.0) RenderLayer(inst.layers[k], n.hz, gate, n.velocity * inst.echoSend, at, seed, send);
        }
      }
    }
    songStep += pattern.steps;
  }
  if (s.echo.time > 0.0 && !send.samples.empty()) {
    Echo wetOnly = s.echo;
    // The dry notes are already in `out`, and echoSend has set how much of each reaches the echo,
    // so the score's own mix is not applied.
    wetOnly.mix = 1.0;
    MixInto(out, EchoOf(wetOnly, send));
  }
  // Has to come before normalizing, because folding the tail onto the start can raise the peak.
  WrapLoop(out, s.LoopFrames());
  NormalizePeak(out, s.peakDb);
  return out;
}

}  // namespace atools
