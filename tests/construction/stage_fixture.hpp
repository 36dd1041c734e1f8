#pragma once
// A fresh stage registry with the builder's templates, and ways to build it from a layout
// written in the test. Sprite sets and break sounds are given made-up images and clips so that
// a test can tell which one an object took.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "construction/layout_text.hpp"
#include "construction/stage_builder.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/object_templates.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/map_pass_end.hpp"
#include "world/util.hpp"

namespace construction_test {

struct Placed {
  int row;
  int col;
  int32_t code;
};

// Cell centre of a layout cell.
inline float CellX(int col) { return static_cast<float>(col * 32 + 16); }
inline float CellY(int row) { return -static_cast<float>(row * 32 + 16); }

class StageFixture : public ::testing::Test {
 protected:
  StageFixture() {
    MakeSets();
    DefineObjectTemplates(world.templates());
    FreshRegistry();
    GameManager::stageNo = 1;
    savedSounds = SoundManager::sounds;
    SoundManager::sounds.breakObjSE = services.assets.AddClip({"breakObjSE", "", 0.1f});
    SoundManager::sounds.breakVaseSE = services.assets.AddClip({"breakVaseSE", "", 0.1f});
    SoundManager::sounds.breakIronSE = services.assets.AddClip({"breakIronSE", "", 0.1f});
  }
  ~StageFixture() override {
    SoundManager::sounds = savedSounds;
    GameManager::stageNo = 1;
    Util::gm = nullptr;
    Common::gm = nullptr;
  }

  // A new, empty registry; the old one's objects stay where they are, off the new grids.
  void FreshRegistry() {
    gm = &world.Create("GameManager").AddComponent<GameManager>();
    AssignObjectTemplates(*gm, world.templates());
    Util::gm = gm;
    Common::gm = gm;
  }

  // Writes a 12 x 20 layout into slice `stage` and builds that stage.
  void BuildText(const std::string& text, int stage = 1) {
    construction::LayoutText layout = construction::ParseLayoutText(text, 12, 20);
    ASSERT_TRUE(layout.ok()) << layout.error;
    for (int r = 0; r < 12; ++r)
      for (int c = 0; c < 20; ++c) gm->stageMap[stage][r][c] = layout.cells[static_cast<size_t>(r * 20 + c)];
    GameManager::stageNo = stage;
    construction::DrawMap(*gm);
  }
  // A 12 x 20 layout, empty but for the given cells.
  void Build(const std::vector<Placed>& cells, int stage = 1) {
    for (auto& row : gm->stageMap[stage]) row.fill(0);
    for (const Placed& p : cells) gm->stageMap[stage][p.row][p.col] = p.code;
    GameManager::stageNo = stage;
    construction::DrawMap(*gm);
  }
  // The final stage on its own grids, its 120 x 120 layout empty but for the given cells.
  void BuildFinal(const std::vector<Placed>& cells) {
    gm->stageEnd = true;
    gm->mapPassPlayer = MapPassEnd::SetMapPassPlayerEnd();
    gm->mapPassFix = MapPassEnd::SetMapPassFixEnd();
    gm->mapPassObject = MapPassEnd::SetMapPassObjectEnd();
    gm->mapPassBObj = MapPassEnd::SetMapPassBObjEnd();
    gm->mapPassTrap = MapPassEnd::SetMapPassTrapEnd();
    gm->mapPassBFloor = MapPassEnd::SetMapPassBFloorEnd();
    for (auto& row : gm->stageMapEnd) row.fill(0);
    for (const Placed& p : cells) gm->stageMapEnd[p.row][p.col] = p.code;
    construction::DrawMap(*gm);
  }

  size_t CountLights() const {
    size_t n = 0;
    for (const auto& o : world.objects()) n += o->name == "goalNextStageLightEffectTemplate";
    return n;
  }

  eng::ImageId Image(const std::string& set, int index) { return services.assets.Sprites(set)[index]; }

  // The ID on each layer at a point, in the order Fix, Object, Trap, BObj, BFloor, Player.
  static std::vector<int32_t> IdsAt(float x, float y) {
    return {Util::GetHitPointID_Fix(x, y),   Util::GetHitPointID_Object(x, y), Util::GetHitPointID_Trap(x, y),
            Util::GetHitPointID_BObj(x, y),  Util::GetHitPointID_BFloor(x, y), Util::GetHitPointID_Player(x, y)};
  }

  eng::Services services;
  eng::World world;
  GameManager* gm = nullptr;

 private:
  // Every set the templates ask for, each with its own images (more than any index used).
  void MakeSets() {
    const std::vector<std::tuple<std::string, int>> sets = {
        {"block.sprites", 1}, {"block.spritesDebris", 1}, {"block.spritesBasic", 42}, {"block.spritesPillar", 4},
        {"block.spritesEnd", 1}, {"block.spritesDebrisBasicFull", 4}, {"block.spritesDebrisBasicHalf", 3},
        {"block.spritesDebrisBasicHalfHalf", 2}, {"block.spritesDebrisBasicOneThird", 2},
        {"block.spritesDebrisBasicTwoThird", 3}, {"block.spritesDebrisBasicOneSixth", 1},
        {"block.spritesDebrisBasicMini", 1}, {"block.spritesDebrisBasicThin", 2},
        {"block.spritesDebrisBasicMultiSwitchFull", 4}, {"block.spritesDebrisBasicMultiSwitchHalf", 3},
        {"block.spritesDebrisEnd", 4}, {"box.sprites", 5}, {"box.spritesDebris", 2},
        {"box.spritesDebrisVase", 5}, {"box.spritesDebrisIronVase", 4}, {"trap.sprites", 5},
        {"trap.spritesDebris", 2}, {"floatFloor.sprites", 24}, {"floatFloor.spritesDebris", 3},
        {"floatFloor.spritesDebrisMini", 2}, {"floatFloor.spritesEdge", 4}, {"goal.sprites", 2},
        {"goal.spritesDebris", 2}, {"goal.spritesNextSecondStage", 1}, {"goal.spritesNextEndStage", 1},
        {"player.sprites", 2}, {"player.spritesDebris", 1}, {"goalNextStageLightEffect.sprites", 1},
    };
    for (const auto& [name, count] : sets) {
      std::vector<eng::ImageId> images;
      for (int i = 0; i < count; ++i)
        images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 32, 32, true}));
      services.assets.AddSet(name, images);
    }
  }

  Sounds savedSounds;
};

}  // namespace construction_test
