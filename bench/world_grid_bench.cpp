// The occupancy grids against the plain flat int32 form (world_grid_reference.hpp): memory of
// a built stage, re-entering the final stage, and the hot operations on a normal stage.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench/world_grid_reference.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/map_pass_end.hpp"
#include "world/util.hpp"

namespace {

using worldbench::RefBox;
using worldbench::ReferenceGrids;
using TYPE = ManagerBase::TYPE;

// Layer numbers for the reference's WriteBox and SlideX. The REF_ masks below are for its queries
// and carry one bit per layer instead.
constexpr int LAYER_FIX = 0;
constexpr int LAYER_OBJECT = 1;
constexpr uint8_t REF_ALL = 0x3f;
constexpr uint8_t REF_FIX_OBJECT_PLAYER = 1 | 2 | 32;

// Resident memory of the process, from the kernel's own count.
double ResidentMB() {
  // The second figure in statm is the resident size in pages. With 4096-byte pages, 25000 of them
  // come to 102.4 MB, counting a MB as 1e6 bytes. A file that cannot be opened or parsed gives 0.
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (f == nullptr) return 0.0;
  long pages = 0, resident = 0;
  const int got = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return got == 2 ? static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6 : 0.0;
}

size_t GridBytes(const GameManager& gm) {
  size_t bytes = 0;
  for (int i = 0; i < Util::LAYER_NUM; ++i) bytes += gm.MapPassOfLayer(i)->BytesAllocated();
  return bytes;
}

// A stage of objects placed in code: blocks from a layout table, boxes in the air.
struct Stage {
  eng::Services services;
  eng::World world;
  GameManager* gm = nullptr;
  // Borrowed pointers to components of the world's objects. Entry i here and entry i of refBlocks
  // describe the same block; boxes and refBoxes pair up likewise.
  std::vector<ManagerBase*> blocks;
  std::vector<ManagerBase*> boxes;
  // Empty until a benchmark makes it; RegisterReference must not be called before that.
  std::unique_ptr<ReferenceGrids> ref;
  std::vector<RefBox> refBlocks;
  std::vector<RefBox> refBoxes;

  explicit Stage(bool finalStage) {
    gm = &world.Create("GameManager").AddComponent<GameManager>();
    world.templates().Define("block", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      o.AddComponent<BlockManager>();
    });
    world.templates().Define("box", [](eng::GameObject& o) {
      o.AddComponent<eng::SpriteRenderer>();
      o.AddComponent<BoxManager>();
    });
    Use();
    if (finalStage) {
      gm->stageEnd = true;
      InstallFinalGrids();
    }
  }

  // Util and Common reach the stage through these globals, and each Stage constructed takes them
  // over. Going back to an older stage therefore needs another Use first.
  void Use() {
    Util::gm = gm;
    Common::gm = gm;
  }

  void InstallFinalGrids() {
    gm->mapPassPlayer = MapPassEnd::SetMapPassPlayerEnd();
    gm->mapPassFix = MapPassEnd::SetMapPassFixEnd();
    gm->mapPassObject = MapPassEnd::SetMapPassObjectEnd();
    gm->mapPassBObj = MapPassEnd::SetMapPassBObjEnd();
    gm->mapPassTrap = MapPassEnd::SetMapPassTrapEnd();
    gm->mapPassBFloor = MapPassEnd::SetMapPassBFloorEnd();
  }

  // The template must carry a ManagerBase component, since the lookup is used unchecked.
  // Registering on the grids is left to RegisterAll.
  ManagerBase* Make(const char* tpl, TYPE type, int32_t id, float x, float y) {
    ManagerBase* mb = world.Instantiate(tpl).GetComponent<ManagerBase>();
    mb->gm = gm;
    mb->type = type;
    mb->ID = id;
    mb->SetPosition(x, y, 0.0f);
    return mb;
  }

  void AddBlock(float x, float y) {
    // Ids wrap to stay within 299 values, so block 299 carries the same id as block 0.
    const int32_t id = GameManager::BLOCK_ID_BASE + static_cast<int32_t>(blocks.size() % 299);
    blocks.push_back(Make("block", TYPE::BLOCK, id, x, y));
    refBlocks.push_back(RefBox{x, y, 16, 16, 16, 16, id});
  }
  void AddBox(float x, float y) {
    // Box ids wrap the same way after 200.
    const int32_t id = GameManager::BOX_ID_BASE + static_cast<int32_t>(boxes.size() % 200);
    boxes.push_back(Make("box", TYPE::BOX, id, x, y));
    refBoxes.push_back(RefBox{x, y, 16, 16, 16, 16, id});
  }

  // Blocks go on the Fix grid and boxes on the Object grid, the same split RegisterReference
  // makes, so both sides hold the same stage.
  void RegisterAll() {
    for (ManagerBase* b : blocks) Util::UpdateMapPassMB_Fix(b, -1);
    for (ManagerBase* b : boxes) Util::UpdateMapPassMB_Object(b, -1);
  }
  void RegisterReference() {
    for (const RefBox& b : refBlocks) ref->WriteBox(b, b.id, LAYER_FIX);
    for (const RefBox& b : refBoxes) ref->WriteBox(b, b.id, LAYER_OBJECT);
  }
};

// Centre of a 32-unit chip. Column 2 gives x 80; in ChipY row 1 gives y -48, as rows run downwards
// into negative y.
float ChipX(int col) { return static_cast<float>(col * 32 + 16); }
float ChipY(int row) { return -static_cast<float>(row * 32 + 16); }

// A normal stage: stage 1's layout as blocks, plus boxes floating in rows with room to slide.
Stage& NormalStage() {
  // Built on the first call and kept for the life of the process. The benchmarks on it share its
  // boxes and grids, so each has to leave them as it found them.
  static Stage* stage = [] {
    auto* s = new Stage(false);
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 20; ++c)
        if (s->gm->stageMap[1][static_cast<size_t>(r)][static_cast<size_t>(c)] != 0) s->AddBlock(ChipX(c), ChipY(r));
    // Makes the bottom row a full floor, whatever the layout holds there.
    for (int c = 0; c < 20; ++c) s->AddBlock(ChipX(c), ChipY(11));
    // Two rows of eight boxes, in rows 1 and 3 and columns 2, 4 up to 16. Box 9 lands in column 4,
    // row 3, at x 144 and y -116. Centres 64 apart leave room for the slides of 8 units.
    for (int i = 0; i < 16; ++i) s->AddBox(ChipX(2 + (i % 8) * 2), ChipY(1 + (i / 8) * 2) - 4.0f);
    s->RegisterAll();
    s->ref = std::make_unique<ReferenceGrids>(GameManager::MAP_HIT_HEIGHT, GameManager::MAP_HIT_WIDTH, false);
    s->RegisterReference();
    return s;
  }();
  // Needed on every call: a final stage built in between has pointed the globals at its own
  // manager.
  stage->Use();
  return *stage;
}

// ---------------- memory ----------------

void BM_NormalStageGridBytes(benchmark::State& state) {
  Stage& s = NormalStage();
  for (auto _ : state) benchmark::DoNotOptimize(GridBytes(*s.gm));
  // With grid_MB and reference_MB on the same run, the reporter in bench/main.cpp prints their
  // ratio.
  state.counters["grid_MB"] = static_cast<double>(GridBytes(*s.gm)) / 1e6;
  state.counters["reference_MB"] = static_cast<double>(s.ref->Bytes()) / 1e6;
}
// The result is in the counters, not the time, so one iteration is enough.
BENCHMARK(BM_NormalStageGridBytes)->Iterations(1);

// The final stage built from the compiled-in map (every filled cell a chip on Fix), and a
// crowded one: every kind's capacity spread one object per tile over the whole map.
void BuildFinal(Stage& s, bool crowded) {
  for (int r = 0; r < 120; ++r)
    for (int c = 0; c < 120; ++c)
      if (s.gm->stageMapEnd[static_cast<size_t>(r)][static_cast<size_t>(c)] != 0) s.AddBlock(ChipX(c), ChipY(r));
  if (crowded) {
    // Every kind at its capacity, each object on a chip of its own scattered over the map:
    // 1199 on Fix, 600 on Object (the kinds' capacities per layer).
    constexpr int FIX_CAPACITY = 299 + 100 * 9;
    constexpr int OBJECT_CAPACITY = 200 + 100 * 4;
    for (int i = 0; i < FIX_CAPACITY + OBJECT_CAPACITY; ++i) {
      // 7919 shares no factor with 14400, so no chip repeats within the 1799 objects. Object 0
      // gets chip 13, column 13 of row 0; object 1 gets chip 7932, column 12 of row 66. These come
      // on top of the blocks from the map.
      const int chip = (i * 7919 + 13) % (120 * 120);  // a prime step visits distinct chips
      if (i < FIX_CAPACITY) s.AddBlock(ChipX(chip % 120), ChipY(chip / 120));
      else s.AddBox(ChipX(chip % 120), ChipY(chip / 120));
    }
  }
  s.RegisterAll();
}

void BM_FinalStageGridBytes(benchmark::State& state) {
  const bool crowded = state.range(0) != 0;
  // Taken before the Stage exists, so the growth covers its world and objects as well as the
  // grids.
  const double before = ResidentMB();
  Stage s(true);
  BuildFinal(s, crowded);
  state.counters["rss_growth_MB"] = ResidentMB() - before;
  for (auto _ : state) benchmark::DoNotOptimize(GridBytes(*s.gm));
  state.counters["grid_MB"] = static_cast<double>(GridBytes(*s.gm)) / 1e6;
  // Worked out rather than allocated: six layers of 3840 by 3840 cells (120 chips of 32) at 4
  // bytes each, 353.9 MB.
  state.counters["reference_MB"] = 6.0 * 3840 * 3840 * 4 / 1e6;
  state.counters["objects"] = static_cast<double>(s.blocks.size() + s.boxes.size());
  state.SetLabel(crowded ? "crowded" : "compiled-in map");
}
BENCHMARK(BM_FinalStageGridBytes)->Arg(0)->Arg(1)->Iterations(1);

// Entering the final stage again: clear the four object grids and build again.
void BM_FinalStageReentry(benchmark::State& state) {
  Stage s(true);
  // The first build stays outside the timing; the loop measures only putting new grids in place
  // and registering the same objects again.
  BuildFinal(s, true);
  const double before = ResidentMB();
  double peak = before;
  for (auto _ : state) {
    s.InstallFinalGrids();
    s.RegisterAll();
    // Sampled after each rebuild, because memory given back before the end would not show in one
    // final reading.
    peak = std::max(peak, ResidentMB());
  }
  state.counters["grid_MB"] = static_cast<double>(GridBytes(*s.gm)) / 1e6;
  state.counters["rss_growth_MB"] = peak - before;
}
BENCHMARK(BM_FinalStageReentry)->Unit(benchmark::kMillisecond);

// The reporter finds this by name, so it must stay the measured benchmark's name with Reference
// added.
void BM_FinalStageReentryReference(benchmark::State& state) {
  Stage s(true);
  // Also fills refBlocks and refBoxes, which RegisterReference reads in the loop.
  BuildFinal(s, true);
  s.ref = std::make_unique<ReferenceGrids>(3840, 3840, true);
  for (auto _ : state) {
    s.ref->ClearAll();
    s.RegisterReference();
  }
  state.counters["grid_MB"] = static_cast<double>(s.ref->Bytes()) / 1e6;
}
BENCHMARK(BM_FinalStageReentryReference)->Unit(benchmark::kMillisecond);

// ---------------- hot operations on a normal stage ----------------

void BM_HitBoxWriteClear(benchmark::State& state) {
  Stage& s = NormalStage();
  for (auto _ : state)
    for (ManagerBase* b : s.boxes) {
      // Clearing and then writing at the same position puts the box back, so each round starts
      // from the same grid.
      Util::UpdateMapPassMBclear_Object(b);
      Util::UpdateMapPassMB_Object(b, -1);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.boxes.size()));
}
BENCHMARK(BM_HitBoxWriteClear);

void BM_HitBoxWriteClearReference(benchmark::State& state) {
  Stage& s = NormalStage();
  for (auto _ : state)
    for (const RefBox& b : s.refBoxes) {
      // Writing id 0 is the reference's clear; the second write restores the box's own id.
      s.ref->WriteBox(b, 0, LAYER_OBJECT);
      s.ref->WriteBox(b, b.id, LAYER_OBJECT);
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.refBoxes.size()));
}
BENCHMARK(BM_HitBoxWriteClearReference);

void BM_UnitSlides(benchmark::State& state) {
  Stage& s = NormalStage();
  for (auto _ : state)
    for (ManagerBase* b : s.boxes) {
      // Eight unit steps out and eight back return the box to its start while nothing blocks it,
      // which keeps the shared stage unchanged.
      for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(Util::UpdateMapPassMBdirMove_Object(b, 1.0f, true));
      for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(Util::UpdateMapPassMBdirMove_Object(b, -1.0f, true));
    }
  // Each box makes 16 slides, so the 16 boxes count 256 items a round.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.boxes.size()) * 16);
}
BENCHMARK(BM_UnitSlides);

void BM_UnitSlidesReference(benchmark::State& state) {
  Stage& s = NormalStage();
  for (auto _ : state)
    for (RefBox& b : s.refBoxes) {
      // The same steps out and back, so that refBoxes too end each round where they began.
      for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(s.ref->SlideX(b, 1.0f, LAYER_OBJECT));
      for (int i = 0; i < 8; ++i) benchmark::DoNotOptimize(s.ref->SlideX(b, -1.0f, LAYER_OBJECT));
    }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.refBoxes.size()) * 16);
}
BENCHMARK(BM_UnitSlidesReference);

// A punch-sized rectangle around every box and block on all six layers.
void BM_RangeIdList(benchmark::State& state) {
  Stage& s = NormalStage();
  size_t found = 0;
  for (auto _ : state)
    for (ManagerBase* b : s.boxes) {
      const float x = b->posX(), y = b->posY();
      // The rectangle is 96 units on a side: for a box at x 80 it runs from 32 to 127. The top
      // comes first and is the larger y.
      found += Util::GetHitRangeIDList_FixObjectTrapBObjBFloorPlayer(x - 48, y + 48, x + 47, y - 47, -1).size();
    }
  // Using the sum keeps the compiler from dropping the queries as dead work.
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.boxes.size()));
}
BENCHMARK(BM_RangeIdList);

void BM_RangeIdListReference(benchmark::State& state) {
  Stage& s = NormalStage();
  size_t found = 0;
  for (auto _ : state)
    for (const RefBox& b : s.refBoxes)
      found += s.ref->IDList(b.x - 48, b.y + 48, b.x + 47, b.y - 47, REF_ALL, -1).size();
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.refBoxes.size()));
}
BENCHMARK(BM_RangeIdListReference);

std::vector<std::pair<float, float>> Points() {
  std::vector<std::pair<float, float>> points;
  // A fixed seed gives both point benchmarks the same 4096 points. The unsigned arithmetic wraps
  // at 32 bits by definition, so the sequence repeats on every run.
  uint32_t seed = 12345;
  for (int i = 0; i < 4096; ++i) {
    seed = seed * 1664525u + 1013904223u;
    // x runs from 0 to 639.99, the width of 20 chips, and y below from 0 down to -359.99, which
    // reaches into the floor row.
    const float x = static_cast<float>(seed % 64000) / 100.0f;
    seed = seed * 1664525u + 1013904223u;
    const float y = -static_cast<float>(seed % 36000) / 100.0f;
    points.emplace_back(x, y);
  }
  return points;
}

void BM_PointTests(benchmark::State& state) {
  // Called for its effect alone: it builds the stage if need be and points Util at it, which is
  // how the point test finds the grids.
  NormalStage();
  const auto points = Points();
  int hits = 0;
  for (auto _ : state)
    for (const auto& [x, y] : points) hits += Util::CheckHitPoint_FixObjectPlayer(x, y, -1);
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_PointTests);

void BM_PointTestsReference(benchmark::State& state) {
  Stage& s = NormalStage();
  const auto points = Points();
  int hits = 0;
  for (auto _ : state)
    for (const auto& [x, y] : points) hits += s.ref->CheckPoint(x, y, REF_FIX_OBJECT_PLAYER, -1);
  // The mask picks the layers named in the Util call above, so both sides answer the same
  // question.
  benchmark::DoNotOptimize(hits);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(points.size()));
}
BENCHMARK(BM_PointTestsReference);

}  // namespace
