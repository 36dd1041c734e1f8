// A scene's start as the window draws it (offscreen, software renderer): set-up and load,
// image decoding and the first frame; then the scene's solution played for the counters of
// images decoded late and texture bytes held.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_setup.hpp"
#include "app/input_script.hpp"
#include "engine/engine.hpp"

namespace {

constexpr double MB = 1024.0 * 1024.0;

std::string SolutionPath(int stage) {
  const std::string name = std::string("stage_") + (stage < 10 ? "0" : "") + std::to_string(stage) + ".txt";
  return (std::filesystem::path(KOBUSHI_SOURCE_DIR) / "solutions" / name).string();
}

// stage 0: the title.
bool SetUp(eng::Engine& engine, int stage) {
  ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 0);
  engine.services().errorLog.SetQuiet(true);
  app::RunOptions options;
  options.headless = true;
  options.scene = stage == 0 ? "TitleScene" : stage == 21 ? "StageEndScene" : "GameMainScene";
  options.stage = stage == 0 ? 1 : stage;
  options.prefsFile = (std::filesystem::temp_directory_path() / "kobushi-drawing-bench-prefs.txt").string();
  std::filesystem::remove(options.prefsFile);
  std::string error;
  return app::SetUpGame(engine, options, error);
}

void BM_SceneStart(benchmark::State& state) {
  const int stage = static_cast<int>(state.range(0));
  double startMs = 0.0;
  for (auto _ : state) {
    eng::Engine engine(eng::MakeOffscreenBackend());
    if (!SetUp(engine, stage)) {
      state.SkipWithError("set-up failed");
      return;
    }
    engine.RunFrame();
    startMs += engine.services().frameStats.sceneStartMs;
  }
  state.counters["start_ms"] = startMs / static_cast<double>(state.iterations());

  // Counters of one played run, outside the timing.
  eng::Engine engine(eng::MakeOffscreenBackend());
  if (!SetUp(engine, stage)) return;
  engine.RunFrame();
  state.counters["scene_MB"] = static_cast<double>(engine.services().frameStats.textureBytes) / MB;
  if (stage == 0) {
    for (int f = 0; f < 600; ++f) engine.RunFrame();
  } else {
    app::ScriptPlayer player(app::LoadInputScript(SolutionPath(stage)));
    engine.beforeStep = [&](uint64_t frame) { player.Apply(engine, frame); };
    // The script, the clear windows and, for the final stages, the way back to the title.
    for (int f = 0; f < 3000 && engine.world().sceneName() != "TitleScene"; ++f) engine.RunFrame();
  }
  const eng::FrameStats& stats = engine.services().frameStats;
  state.counters["late_loads"] = stats.lateImageLoads;
  state.counters["scene_MB_max"] = static_cast<double>(stats.textureBytesPerSceneMax) / MB;
}
BENCHMARK(BM_SceneStart)->Arg(0)->Arg(1)->Arg(20)->Arg(21)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
