// Random play of every designed stage (one with a committed solution) through the on-screen
// buttons, the keyboard and the stage's windows, with several seeds. After every frame the
// registry must agree with itself and with its six grids and the game must show a sign of life;
// the sanitizer build aborts on any memory fault on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "engine/engine.hpp"
#include "engine/input.hpp"
#include "engine/test_support.hpp"
#include "engine/ui.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {

using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;
using Faults = std::vector<std::string>;
using LiveSet = std::unordered_set<const ManagerBase*>;

constexpr size_t MAX_FAULTS = 12;

// A normal stage's grid reaches this far left of and above world 0; the final stage's starts there.
struct GridOffset {
  int x, y;
};
GridOffset OffsetOf(const GameManager& gm) { return gm.stageEnd ? GridOffset{0, 0} : GridOffset{320, 270}; }
// IDs the grids can hold: kinds below the goal range, goal 9800-9899, player 9900-9999.
constexpr int32_t ID_LIMIT = GameManager::PLAYER_ID_BASE + 1;

const char* const LAYER_NAMES[Util::LAYER_NUM] = {"Fix", "Object", "Trap", "BObj", "BFloor", "Player"};

void Report(Faults& faults, const std::string& fault) {
  if (faults.size() < MAX_FAULTS) faults.push_back(fault);
}

// ---------------- registry checks ----------------

// Registered pointers are compared against these before they are followed, so a dangling one
// is reported rather than read.
LiveSet LiveObjects(const eng::World& world) {
  LiveSet live;
  for (const auto& o : world.objects()) {
    if (o->destroyPending()) continue;
    for (const auto& c : o->components())
      if (const auto* mb = dynamic_cast<const ManagerBase*>(c.get())) live.insert(mb);
  }
  return live;
}

template <class Array, class List>
void CheckKind(const std::string& name, int32_t idBase, GameManager& gm, const Array& array, const List& list,
               int32_t num, const LiveSet& live, Faults& faults) {
  if (num != static_cast<int32_t>(list.size()))
    Report(faults, name + ": counter " + std::to_string(num) + " but list holds " + std::to_string(list.size()));
  std::vector<bool> listed(array.size(), false);
  for (size_t i = 0; i < list.size(); ++i) {
    const ManagerBase* mb = list[i];
    const std::string at = name + " list[" + std::to_string(i) + "]";
    if (live.count(mb) == 0) {
      Report(faults, at + " is not a live object");
      continue;
    }
    const int32_t index = mb->index;
    if (index < 0 || index >= static_cast<int32_t>(array.size()) ||
        static_cast<const ManagerBase*>(array[static_cast<size_t>(index)]) != mb) {
      Report(faults, at + " is not in its array slot " + std::to_string(index));
    } else if (listed[static_cast<size_t>(index)]) {
      Report(faults, at + " is listed twice");
    } else {
      listed[static_cast<size_t>(index)] = true;
    }
    if (idBase >= 0 && mb->ID != idBase + index)
      Report(faults, at + " has ID " + std::to_string(mb->ID) + " at index " + std::to_string(index));
    const void* own = nullptr;
    gm.VisitKindOf(mb->type, mb->subType, [&](auto& a, auto&, int32_t&) { own = &a; });
    if (own != static_cast<const void*>(&array)) Report(faults, at + " has a type filed under another kind");
  }
  for (size_t slot = 0; slot < array.size(); ++slot)
    if (array[slot] != nullptr && !listed[slot])
      Report(faults, name + " slot " + std::to_string(slot) + " is filled but not listed");
}

void CheckKinds(GameManager& gm, const LiveSet& live, Faults& faults) {
  gm.ForEachKind([&](const char* name, auto& array, auto& list, int32_t num, int32_t idBase) {
    CheckKind(name, idBase, gm, array, list, num, live, faults);
  });
  if (gm.goalManager != nullptr && live.count(gm.goalManager) == 0) Report(faults, "goal is not a live object");
  if (gm.playerManager != nullptr && live.count(gm.playerManager) == 0) Report(faults, "player is not a live object");
  if (Util::gm != &gm || Common::gm != &gm) Report(faults, "the shared registry pointers name another stage");
  // Made boxes only count up: the live ones never outnumber them.
  int32_t madeBoxes = 0;
  for (const BoxManager* box : gm.boxManagerList)
    if (live.count(box) != 0 && box->subType == SUB_TYPE::BOX_MAKE) ++madeBoxes;
  if (madeBoxes > gm.makeBoxNum || gm.makeBoxNum > gm.makeBoxMax)
    Report(faults, std::to_string(madeBoxes) + " made boxes with " + std::to_string(gm.makeBoxNum) + " made of " +
                       std::to_string(gm.makeBoxMax));
}

// What a grid value names, following the registry's ID ranges.
void IdTable(GameManager& gm, std::vector<const ManagerBase*>& table) {
  table.assign(ID_LIMIT, nullptr);
  gm.ForEachKind([&](const char*, auto& array, auto&, int32_t, int32_t idBase) {
    if (idBase < 0) return;
    for (size_t slot = 0; slot < array.size(); ++slot) table[static_cast<size_t>(idBase) + slot] = array[slot];
  });
  for (int32_t id = GameManager::GOAL_ID_BASE; id < GameManager::GOAL_ID_BASE + 100; ++id)
    table[static_cast<size_t>(id)] = gm.goalManager;
  for (int32_t id = 9900; id < ID_LIMIT; ++id) table[static_cast<size_t>(id)] = gm.playerManager;
}

// Grid cells an object's hit rectangle covers, as the grid writes compute them.
struct CellRect {
  int row0, column0, row1, column1;
};

CellRect CellsOf(const ManagerBase& mb, GridOffset offset) {
  const float x = mb.posX();
  const float y = mb.posY();
  return {-static_cast<int>(std::ceil(y + mb.HITSPACE_UP)) + offset.y,
          static_cast<int>(std::floor(x - mb.HITSPACE_LEFT)) + offset.x,
          -static_cast<int>(std::ceil(y - mb.HITSPACE_DOWN + 1.0f)) + offset.y,
          static_cast<int>(std::floor(x + mb.HITSPACE_RIGHT - 1.0f)) + offset.x};
}

Util::LayerSet LayersOf(TYPE type) {
  // Direction and landing floors move between Fix and BObj.
  if (type == TYPE::DIR_LEFT_FLOOR || type == TYPE::DIR_RIGHT_FLOOR || type == TYPE::LANDING_FLOOR)
    return Util::LAYER_FIX | Util::LAYER_BOBJ;
  return Util::LayerOfType(type);
}

// What a run of cells holding an ID may be, worked out once a frame per ID: the object's layers
// and rectangle when the ID names a live object that has it; no layer otherwise.
struct IdCells {
  Util::LayerSet layers = 0;
  CellRect rect{0, 0, -1, -1};
};

void CellsById(const std::vector<const ManagerBase*>& ids, const LiveSet& live, GridOffset offset,
               std::vector<IdCells>& cells) {
  cells.assign(ids.size(), IdCells{});
  for (size_t id = 0; id < ids.size(); ++id) {
    const ManagerBase* mb = ids[id];
    if (mb == nullptr || live.count(mb) == 0 || mb->ID != static_cast<int32_t>(id)) continue;
    cells[id] = {LayersOf(mb->type), CellsOf(*mb, offset)};
  }
}

struct GridScan {
  int layer;
  GridOffset offset;
  const std::vector<const ManagerBase*>& ids;
  const std::vector<IdCells>& cells;
  const LiveSet& live;
  Faults& faults;

  // One run of equal non-zero cells along a row. Most runs are fine: they are told apart by
  // the table alone, and only a fault is looked at closely.
  void CheckRun(int32_t value, int row, int column0, int column1) {
    if (value > 0 && value < ID_LIMIT) {
      const IdCells& c = cells[static_cast<size_t>(value)];
      if ((c.layers & (1u << layer)) != 0 && row >= c.rect.row0 && row <= c.rect.row1 && column0 >= c.rect.column0 &&
          column1 <= c.rect.column1)
        return;
    }
    const std::string problem = RunProblem(value, row, column0, column1);
    if (problem.empty()) return;
    std::ostringstream where;
    where << LAYER_NAMES[layer] << " cells (" << row << ", " << column0 << ".." << column1 << ") hold " << value;
    Report(faults, where.str() + problem);
  }

  std::string RunProblem(int32_t value, int row, int column0, int column1) const {
    if (value <= 0 || value >= ID_LIMIT) return ", outside every ID range";
    const ManagerBase* mb = ids[static_cast<size_t>(value)];
    if (mb == nullptr) return ", which names no object";
    if (live.count(mb) == 0) return ", a destroyed object";
    if (mb->ID != value) return " but the object there has ID " + std::to_string(mb->ID);
    if ((LayersOf(mb->type) & (1u << layer)) == 0) return ", an object of another layer";
    const CellRect r = CellsOf(*mb, offset);
    if (row >= r.row0 && row <= r.row1 && column0 >= r.column0 && column1 <= r.column1) return "";
    std::ostringstream rect;
    rect << ", left outside its rectangle (" << r.row0 << ", " << r.column0 << ")-(" << r.row1 << ", " << r.column1
         << ")";
    return rect.str();
  }

  static uint64_t Four(MapPassGrid::Cell cell) {
    const uint64_t one = static_cast<uint16_t>(cell);
    return one | one << 16 | one << 32 | one << 48;
  }
  static uint64_t Load4(const MapPassGrid::Cell* cells) {
    uint64_t v;
    std::memcpy(&v, cells, sizeof v);
    return v;
  }

  void Scan(const MapPassGrid& grid) {
    const int rows = grid.rows();
    const int columns = grid.columns();
    for (int tileRow = 0; tileRow < rows; tileRow += MapPassGrid::TILE_SIZE) {
      for (int tileColumn = 0; tileColumn < columns; tileColumn += MapPassGrid::TILE_SIZE) {
        const MapPassGrid::Cell* tile = grid.TileAt(tileRow, tileColumn);
        if (MapPassGrid::IsBlank(tile)) continue;
        const int height = std::min(MapPassGrid::TILE_SIZE, rows - tileRow);
        const int width = std::min(MapPassGrid::TILE_SIZE, columns - tileColumn);
        for (int r = 0; r < height; ++r) {
          const MapPassGrid::Cell* line = tile + r * MapPassGrid::TILE_SIZE;
          for (int c = 0; c < width;) {
            const int32_t value = line[c];
            const int start = c;
            // Four cells at a time through the long runs: most of a grid is empty or a wall.
            const uint64_t four = Four(line[c]);
            while (c + 4 <= width && Load4(line + c) == four) c += 4;
            while (c < width && line[c] == value) ++c;
            if (value != 0) CheckRun(value, tileRow + r, tileColumn + start, tileColumn + c - 1);
          }
        }
      }
    }
  }
};

Faults CheckRegistry(GameManager& gm, const eng::World& world) {
  Faults faults;
  const LiveSet live = LiveObjects(world);
  CheckKinds(gm, live, faults);
  // Kept from frame to frame: made anew, the tables would be a page-faulting allocation a frame.
  static std::vector<const ManagerBase*> ids;
  static std::vector<IdCells> cells;
  IdTable(gm, ids);
  CellsById(ids, live, OffsetOf(gm), cells);
  for (int layer = 0; layer < Util::LAYER_NUM; ++layer) {
    const MapPassGrid* grid = gm.MapPassOfLayer(layer);
    if (grid == nullptr) {
      Report(faults, std::string(LAYER_NAMES[layer]) + " grid is missing");
      continue;
    }
    GridScan{layer, OffsetOf(gm), ids, cells, live, faults}.Scan(*grid);
  }
  return faults;
}

// ---------------- random input ----------------

struct PlayButton {
  const char* name;
  int64_t pointer;
};
constexpr PlayButton PLAY_BUTTONS[] = {{"buttonLeftImage", 1},  {"buttonRightImage", 2},    {"buttonJumpImage", 3},
                                       {"buttonPunchImage", 4}, {"buttonMakeBoxImage", 5}, {"buttonJackHammerImage", 6}};
constexpr eng::Key HELD_KEYS[] = {eng::Key::Left, eng::Key::Right, eng::Key::Space,
                                  eng::Key::Z,    eng::Key::X,     eng::Key::C};

// A window and its buttons; a name given twice is tapped twice as often. A stage has only some
// of them (the tutorial is stage 1's, the all-clear window the bonus stage's, the final stage's
// all-clear a sign without buttons, the prize windows the final stage's): a window or button the
// stage lacks is never shown, so it is never tapped.
struct Window {
  const char* canvas;
  int oneIn;  // per frame while shown
  std::vector<const char*> buttons;
};

const std::vector<Window>& Windows() {
  static const std::vector<Window> windows = {
      {"canvasTutorial", 20, {"buttonTutorialClose"}},
      {"canvasAllClear", 20, {"buttonAllClearClose"}},
      {"canvasHintConfirm", 20, {"buttonHintConfirmYes", "buttonHintConfirmNo"}},
      {"canvasHintWait", 20, {"buttonHintWaitClose"}},
      {"canvasHintError", 20, {"buttonHintErrorOK"}},
      {"canvasHintImage", 20, {"buttonHintImageClose"}},
      {"canvasRetryWait", 20, {"buttonRetryWait"}},
      {"canvasPauseHide", 30, {"buttonPauseHideClose"}},
      {"canvasClearHide", 30, {"buttonClearHideClose"}},
      {"canvasGetHolySword", 30, {"buttonSkip", "buttonTap"}},
      {"canvasGetTreasureItem", 30, {"buttonSkip", "buttonTap"}},
      {"canvasClear", 45, {"buttonClearNext", "buttonClearMenu", "buttonClearHide", "buttonClearHide"}},
      {"canvasPause",
       30,
       {"buttonClose", "buttonClose", "buttonClose", "buttonClose", "buttonClose", "buttonRetry", "buttonRetry",
        "buttonHide", "buttonMenu", "ButtonModeFilterOn", "ButtonModeFilterOff",
        "ButtonDynamiteDirectionSimplifiedDisplayOn", "ButtonDynamiteDirectionSimplifiedDisplayOff",
        "buttonButtonMusic", "buttonButtonMusicMute", "buttonButtonSound", "buttonButtonSoundMute", "buttonHints1",
        "buttonHintsMovie1", "buttonHintsMovie2", "buttonHintsMovie3"}},
  };
  return windows;
}

struct SoakStats {
  uint64_t stageFrames = 0;
  int stageLoads = 0;
  uint64_t longestStill = 0;  // frames in a row without a sign of life
};

// A stage with a committed solution, which the soak plays between its random presses.
struct SoakStage {
  int stage;
  std::string solution;
};

std::string SceneOf(int stage) { return stage == 21 ? "StageEndScene" : "GameMainScene"; }

// Mostly random presses; every few stage loads the committed solution plays instead, so the
// clear and its windows are soaked too.
class RandomPlayer {
 public:
  RandomPlayer(eng::Engine& engine, const SoakStage& stage, uint32_t seed)
      : engine_(engine), stage_(stage.stage), rng_(seed), solution_(app::LoadInputScript(stage.solution)) {}

  // Input for the coming frame.
  void Step(SoakStats& stats) {
    if (BackToTheStage()) return;
    if (NewStage()) {
      ++stats.stageLoads;
      if (!solution_.events.empty() && stats.stageLoads % SOLUTION_EVERY_LOADS == 0) StartSolution();
    }
    if (script_) {
      script_->Apply(engine_, scriptFrame_++);
      if (scriptFrame_ > solution_.events.back().frame + SOLUTION_TAIL_FRAMES) script_.reset();
      return;
    }
    HoldPlayButtons();
    HoldKeys();
    TapWindows();
    if (Chance(700)) Tap("buttonPause");
  }

 private:
  static constexpr int SOLUTION_EVERY_LOADS = 7;
  // The walk into the goal and the clear's frames.
  static constexpr uint64_t SOLUTION_TAIL_FRAMES = 240;

  bool Chance(int oneIn) { return rng_() % static_cast<uint32_t>(oneIn) == 0; }
  size_t Pick(size_t n) { return rng_() % n; }
  eng::World& world() { return engine_.world(); }
  eng::UISystem& ui() { return engine_.services().ui; }

  static bool Shown(const eng::GameObject* o) { return o != nullptr && eng::UISystem::Shown(*o); }

  void Tap(const char* name) {
    if (Shown(world().Find(name))) ui().Tap(world(), name);
  }

  // The menu leads to the title and "next" to the next stage: both come back here.
  bool BackToTheStage() {
    if (world().pendingScene()) return true;
    if (world().sceneName() == SceneOf(stage_) && GameManager::stageNo == stage_) return false;
    script_.reset();
    GameManager::stageNo = stage_;
    world().LoadScene(SceneOf(stage_));
    return true;
  }

  // By handle: a reloaded stage's manager may sit at the address of the one it replaced.
  bool NewStage() {
    GameManager* gm = world().FindComponent<GameManager>();
    if (gm == nullptr || stageManager_.get() == gm) return false;
    stageManager_ = eng::Handle<GameManager>(gm);
    return true;
  }

  // The script starts from a stage just loaded with nothing held.
  void StartSolution() {
    for (const PlayButton& b : PLAY_BUTTONS)
      if (ui().IsHeld(b.pointer)) ui().ReleaseByName(world(), b.pointer);
    for (size_t i = 0; i < std::size(HELD_KEYS); ++i)
      if (keyDown_[i]) engine_.services().keyboard.QueueUp(HELD_KEYS[i]);
    for (bool& down : keyDown_) down = false;
    if (reloadDown_) engine_.services().keyboard.QueueUp(eng::Key::R);
    reloadDown_ = false;
    script_.emplace(solution_);
    scriptFrame_ = 0;
  }

  void HoldPlayButtons() {
    for (const PlayButton& b : PLAY_BUTTONS) {
      if (ui().IsHeld(b.pointer)) {
        if (Chance(10)) ui().ReleaseByName(world(), b.pointer);
      } else if (Chance(35)) {
        ui().PressByName(world(), b.pointer, b.name);
      }
    }
  }

  void HoldKeys() {
    for (size_t i = 0; i < std::size(HELD_KEYS); ++i) {
      if (keyDown_[i]) {
        if (Chance(12)) {
          engine_.services().keyboard.QueueUp(HELD_KEYS[i]);
          keyDown_[i] = false;
        }
      } else if (Chance(60)) {
        engine_.services().keyboard.QueueDown(HELD_KEYS[i]);
        keyDown_[i] = true;
      }
    }
    // A one-frame press of the reload key.
    if (reloadDown_) {
      engine_.services().keyboard.QueueUp(eng::Key::R);
      reloadDown_ = false;
    } else if (Chance(2500)) {
      engine_.services().keyboard.QueueDown(eng::Key::R);
      reloadDown_ = true;
    }
  }

  // Among the window's buttons shown now.
  void TapWindows() {
    for (const Window& w : Windows()) {
      if (!Shown(world().Find(w.canvas)) || !Chance(w.oneIn)) continue;
      std::vector<const char*> shown;
      for (const char* b : w.buttons)
        if (Shown(world().Find(b))) shown.push_back(b);
      if (!shown.empty()) Tap(shown[Pick(shown.size())]);
    }
  }

  eng::Engine& engine_;
  int stage_;
  std::mt19937 rng_;
  bool keyDown_[std::size(HELD_KEYS)] = {};
  bool reloadDown_ = false;
  eng::Handle<GameManager> stageManager_;
  app::ScriptParse solution_;
  std::optional<app::ScriptPlayer> script_;
  uint64_t scriptFrame_ = 0;
};

// ---------------- the soak ----------------

// The stages with a solution in solutions/: the designed ones.
std::vector<SoakStage> DesignedStages() {
  std::vector<SoakStage> stages;
  for (int stage = 1; stage <= 22; ++stage) {
    const std::string path = std::string(KOBUSHI_SOURCE_DIR) + "/solutions/stage_" + (stage < 10 ? "0" : "") +
                             std::to_string(stage) + ".txt";
    if (std::ifstream(path)) stages.push_back({stage, path});
  }
  return stages;
}

void PrintTo(const SoakStage& s, std::ostream* os) { *os << "stage " << s.stage; }

// CI plays each designed stage this many frames, shared among the seeds. KOBUSHI_SOAK_FRAMES
// sets the frames of all designed stages together instead, shared alike, and KOBUSHI_SOAK_SEEDS
// (comma-separated) the seeds: the long soak of the README.
constexpr uint64_t CI_FRAMES_PER_STAGE = 9000;
const std::vector<uint32_t> CI_SEEDS = {20240611, 7, 99991};
// Game time without any sign of life (a load, the player's state or position changing) that
// counts as stuck: twice the longest stretch seen in 60000 frames of every designed stage (an
// advert, then its windows and the pause panel closed by chance).
constexpr uint64_t STUCK_FRAMES = 2700;

uint64_t FramesPerStage() {
  const char* env = std::getenv("KOBUSHI_SOAK_FRAMES");
  if (env == nullptr || *env == '\0') return CI_FRAMES_PER_STAGE;
  return std::strtoull(env, nullptr, 10) / std::max<size_t>(DesignedStages().size(), 1);
}

std::vector<uint32_t> Seeds() {
  const char* env = std::getenv("KOBUSHI_SOAK_SEEDS");
  if (env == nullptr || *env == '\0') return CI_SEEDS;
  std::vector<uint32_t> seeds;
  std::istringstream in(env);
  for (std::string word; std::getline(in, word, ',');)
    if (!word.empty()) seeds.push_back(static_cast<uint32_t>(std::strtoul(word.c_str(), nullptr, 10)));
  return seeds;
}

// What the player does, to tell a stage that plays on from one that is stuck.
struct Pulse {
  const GameManager* gm = nullptr;
  int state = -1;
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const Pulse&) const = default;
};

Pulse PulseOf(eng::World& world) {
  Pulse p;
  const GameManager* gm = world.FindComponent<GameManager>();
  p.gm = gm;
  if (gm != nullptr && gm->playerManager != nullptr) {
    p.state = static_cast<int>(gm->playerManager->state);
    p.x = gm->playerManager->posX();
    p.y = gm->playerManager->posY();
  }
  return p;
}

std::string Stuck(eng::World& world) {
  std::string shown;
  for (const auto& o : world.objects())
    if (o->GetComponent<eng::Canvas>() != nullptr && o->activeInHierarchy()) shown += " " + o->name;
  return "nothing moved for " + std::to_string(STUCK_FRAMES) + " frames in " + world.sceneName() +
         (GameManager::pause ? " (paused)" : "") + ", shown:" + shown;
}

class StageSoak : public ::testing::TestWithParam<SoakStage> {
 protected:
  void TearDown() override {
    GameManager::pause = false;
    GameManager::retryCount = 0;
  }

  // One seed's play; false at the first fault, which `fault` then names.
  bool Soak(uint32_t seed, uint64_t frames, SoakStats& stats, std::string& fault) {
    enginetest::TempDir dir;  // a folder of its own, so that two runs of the soak never share a file
    // The built assets, as the executable finds them beside itself: image-driven timings
    // (arms, effects) depend on them, so a solution must be proved with them.
    ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 1);
    eng::Engine engine(eng::MakeHeadlessBackend());
    engine.services().errorLog.SetQuiet(true);
    app::RunOptions options;
    options.headless = true;
    options.scene = SceneOf(GetParam().stage);
    options.stage = GetParam().stage;
    options.seed = seed;
    options.prefsFile = dir.File("prefs.txt");
    std::string error;
    if (!app::SetUpGame(engine, options, error)) {
      fault = error;
      return false;
    }
    RandomPlayer player(engine, GetParam(), seed);
    engine.beforeStep = [&](uint64_t) { player.Step(stats); };
    Pulse last;
    uint64_t still = 0;
    for (uint64_t frame = 0; frame < frames; ++frame) {
      engine.RunFrame();
      eng::World& world = engine.world();
      if (world.sceneName() == SceneOf(GetParam().stage)) ++stats.stageFrames;
      const Pulse pulse = PulseOf(world);
      still = pulse == last ? still + 1 : 0;
      last = pulse;
      stats.longestStill = std::max(stats.longestStill, still);
      Faults faults;
      if (still >= STUCK_FRAMES) faults.push_back(Stuck(world));
      if (GameManager* gm = world.FindComponent<GameManager>(); gm != nullptr && !gm->gameObject().destroyPending()) {
        const Faults registry = CheckRegistry(*gm, world);
        faults.insert(faults.end(), registry.begin(), registry.end());
      }
      if (faults.empty()) continue;
      fault = "after frame " + std::to_string(frame) + " (seed " + std::to_string(seed) + "):";
      for (const std::string& f : faults) fault += "\n  " + f;
      return false;
    }
    return true;
  }
};

// Random play of a designed stage through the on-screen buttons, the keyboard and the stage's
// windows, several seeds. After every frame the registry must agree with itself and with its six
// grids and the game must not be stuck; the sanitizer build aborts on any memory fault on the way.
TEST_P(StageSoak, RandomPlayKeepsTheRegistryConsistent) {
  const std::vector<uint32_t> seeds = Seeds();
  ASSERT_FALSE(seeds.empty());
  const uint64_t frames = FramesPerStage() / seeds.size();
  SoakStats stats;
  const auto start = std::chrono::steady_clock::now();
  for (const uint32_t seed : seeds) {
    std::string fault;
    ASSERT_TRUE(Soak(seed, frames, stats, fault)) << "stage " << GetParam().stage << ", " << fault;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("soak: stage %d, %zu seeds, %llu frames, %d stage loads, longest still %llu frames, %.1f s, no fault\n",
              GetParam().stage, seeds.size(), static_cast<unsigned long long>(frames * seeds.size()), stats.stageLoads,
              static_cast<unsigned long long>(stats.longestStill), seconds);
  // Guards against a soak that idles on another scene or never reloads the stage.
  EXPECT_GT(stats.stageFrames, frames * seeds.size() * 9 / 10);
  EXPECT_GT(stats.stageLoads, static_cast<int>(seeds.size()));
}

INSTANTIATE_TEST_SUITE_P(DesignedStages, StageSoak, ::testing::ValuesIn(DesignedStages()),
                         [](const ::testing::TestParamInfo<SoakStage>& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
