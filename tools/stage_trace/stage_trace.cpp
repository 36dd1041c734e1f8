// stage_trace: plays a stage headless with a script and prints the player frame by frame, so
// that a stage's solution can be written and checked against the layout.
//
//   stage_trace --stage N [--layout FILE] [--input FILE] [--frames N] [--every K] [--seed N]
//               [--dump FILE] [--screenshot FILE]
//
// One line every K frames (and on every frame the player's state changes): frame, x, y,
// state, on ground, the held inputs; then a line for each miss, clear and scene load.
// After the last frame it can write the game's JSON dump and a PNG of the stage world alone,
// without the play buttons and windows, as the hint images show it.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "app/world_picture.hpp"
#include "engine/engine.hpp"
#include "scene/enum_names.hpp"
#include "world/game_manager.hpp"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: stage_trace --stage N [--layout FILE] [--input FILE] [--frames N] [--every K] [--seed N]\n"
               "                   [--dump FILE] [--screenshot FILE]\n");
  return 2;
}

std::string Held(const GameManager& gm) {
  std::string s;
  if (gm.pushLeft) s += " left";
  if (gm.pushRight) s += " right";
  if (gm.pushJump) s += " jump";
  if (gm.pushPunch) s += " punch";
  if (gm.pushMakeBox) s += " makebox";
  if (gm.pushJackHammer) s += " jackhammer";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  app::RunOptions options;
  options.headless = true;
  std::string input;
  std::string dump;
  std::string screenshot;
  int frames = 600;
  int every = 10;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const std::string v = argv[++i];
    if (a == "--stage") {
      options.stage = std::atoi(v.c_str());
    } else if (a == "--layout") {
      options.layoutFile = v;
    } else if (a == "--input") {
      input = v;
    } else if (a == "--frames") {
      frames = std::atoi(v.c_str());
    } else if (a == "--every") {
      every = std::max(1, std::atoi(v.c_str()));
    } else if (a == "--dump") {
      dump = v;
    } else if (a == "--screenshot") {
      screenshot = v;
    } else if (a == "--seed") {
      options.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else {
      return Usage();
    }
  }
  options.scene = options.stage == 21 ? "StageEndScene" : "GameMainScene";
  // Preferences of its own, gone at the end: a run never reads or changes the player's.
  char folder[] = "/tmp/stage_trace-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    std::perror("stage_trace: no temporary folder");
    return 1;
  }
  const std::string prefs = std::string(folder) + "/prefs.txt";
  struct Cleanup {
    std::string folder, prefs;
    ~Cleanup() {
      std::remove(prefs.c_str());
      ::rmdir(folder.c_str());
    }
  } cleanup{folder, prefs};
  options.prefsFile = prefs;
  options.frames = static_cast<uint64_t>(frames);

  // The built assets beside the game (build/app/assets), unless told otherwise: timings that
  // follow the images (arms, effects) differ without them.
  if (std::getenv("KOBUSHI_ASSETS") == nullptr) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) ::setenv("KOBUSHI_ASSETS", (exe.parent_path() / "app" / "assets").c_str(), 0);
  }
  eng::Engine engine(eng::MakeHeadlessBackend());
  engine.services().errorLog.SetQuiet(true);
  std::string error;
  if (!app::SetUpGame(engine, options, error)) {
    std::fprintf(stderr, "stage_trace: %s\n", error.c_str());
    return 1;
  }
  std::optional<app::ScriptPlayer> player;
  if (!input.empty()) {
    app::ScriptParse script = app::LoadInputScript(input);
    if (!script.error.empty()) {
      std::fprintf(stderr, "stage_trace: %s\n", script.error.c_str());
      return 2;
    }
    player.emplace(std::move(script));
    engine.beforeStep = [&](uint64_t frame) { player->Apply(engine, frame); };
  }

  ManagerBase::STATE lastState = ManagerBase::STATE::NONE;
  bool cleared = false;
  const GameManager* lastGm = nullptr;
  for (int f = 0; f < frames; ++f) {
    engine.RunFrame();
    const GameManager* gm = engine.world().FindComponent<GameManager>();
    if (gm != lastGm) {
      std::printf("%5d scene %s (retry %d)\n", f, engine.world().sceneName().c_str(), GameManager::retryCount);
      lastGm = gm;
      cleared = false;
    }
    if (gm == nullptr || gm->playerManager == nullptr) continue;
    const PlayerManager& p = *gm->playerManager;
    if (f % every == 0 || p.state != lastState) {
      std::printf("%5d x %7.2f y %8.2f %-20s %s%s\n", f, p.posX(), p.posY(), scene::NameOf(p.state),
                  p.onGround ? "ground" : "air   ", Held(*gm).c_str());
    }
    if (p.stageClearFlag && !cleared) {
      std::printf("%5d CLEAR\n", f);
      cleared = true;
    }
    lastState = p.state;
  }
  for (const std::string& line : engine.services().errorLog.lines())
    if (line.find("input script") != std::string::npos) std::printf("log: %s\n", line.c_str());
  // The dump first: it reports the canvases as the run left them.
  if (!dump.empty() && !app::WriteDump(engine, app::GameDumpSections(), dump)) {
    std::fprintf(stderr, "stage_trace: could not write %s\n", dump.c_str());
    return 1;
  }
  if (!screenshot.empty() && !app::WriteWorldPicture(engine, screenshot)) {
    std::fprintf(stderr, "stage_trace: could not write %s\n", screenshot.c_str());
    return 1;
  }
  return 0;
}
