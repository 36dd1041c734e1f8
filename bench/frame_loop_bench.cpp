// The frame loop's own cost: start, per-frame and end-of-frame steps over many objects, with
// objects made and destroyed every frame as effects are.
#include <benchmark/benchmark.h>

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

}  // namespace
