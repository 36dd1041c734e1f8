// The frame loop's own cost: start, per-frame and end-of-frame steps over many objects, with
// objects made and destroyed every frame as effects are; and one headless frame of stage 1 as
// the game sets it up.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/game_setup.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"

namespace {

class Drifter final : public eng::ComponentOf<Drifter> {
 public:
  void Update() override { gameObject().transform.x += 0.5f; }
};

class ShortLived final : public eng::ComponentOf<ShortLived> {
 public:
  int count = 0;
  void Update() override {
    if (++count == 8) gameObject().world()->Destroy(gameObject());
  }
};

void BM_FrameLoop(benchmark::State& state) {
  eng::Services services;
  eng::World world;
  world.templates().Define("puff", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>();
    o.AddComponent<ShortLived>();
  });
  for (int64_t i = 0; i < state.range(0); ++i) {
    eng::GameObject& o = world.Create("object");
    o.AddComponent<eng::SpriteRenderer>();
    o.AddComponent<Drifter>();
  }
  for (auto _ : state) {
    for (int k = 0; k < 4; ++k) world.Instantiate("puff");
    world.Step();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameLoop)->Arg(100)->Arg(1000)->Arg(5000);

// Stage 1 with its tutorial closed and the player standing: the stage's objects, its UI, the
// scene's ordered step and the frame loop around them, as `kobushi --headless` runs a frame.
void BM_StageOneFrame(benchmark::State& state) {
  ::setenv("KOBUSHI_ASSETS", KOBUSHI_BINARY_DIR "/app/assets", 0);
  const std::filesystem::path prefs =
      std::filesystem::temp_directory_path() / ("kobushi-bench-prefs-" + std::to_string(::getpid()) + ".txt");
  {
    eng::Engine engine(eng::MakeHeadlessBackend());
    engine.services().errorLog.SetQuiet(true);
    app::RunOptions options;
    options.headless = true;
    options.scene = "GameMainScene";
    options.stage = 1;
    options.prefsFile = prefs.string();
    std::string error;
    if (!app::SetUpGame(engine, options, error)) {
      state.SkipWithError(error.c_str());
      return;
    }
    engine.RunFrame();
    if (!engine.services().ui.Tap(engine.world(), "buttonTutorialClose")) {
      state.SkipWithError("no tutorial window to close");
      return;
    }
    // Past the stage's opening: the player has landed and stands.
    for (int i = 0; i < 120; ++i) engine.RunFrame();
    for (auto _ : state) engine.RunFrame();
    state.counters["objects"] = static_cast<double>(engine.world().objects().size());
  }
  std::error_code ignored;
  std::filesystem::remove(prefs, ignored);
}
BENCHMARK(BM_StageOneFrame);

}  // namespace
