#pragma once
// A fresh stage registry with the builder's templates, and ways to build it from a layout
// written in the test. Sprite sets and break sounds are given made-up images and clips so that
// a test can tell which one an object took.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <type_traits>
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
    services.errorLog.SetQuiet(true);  // the made-up sets leave some the templates ask for missing
    MakeSets();
    DefineObjectTemplates(world.templates());
    FreshRegistry();
    DefineStandIns();
    AssignObjectTemplates(*gm, world.templates());
    GameManager::stageNo = 1;
    savedSounds = SoundManager::sounds;
    SoundManager::sounds.breakObjSE = services.assets.AddClip({"breakObjSE", "", 0.1f});
    SoundManager::sounds.breakVaseSE = services.assets.AddClip({"breakVaseSE", "", 0.1f});
    SoundManager::sounds.breakIronSE = services.assets.AddClip({"breakIronSE", "", 0.1f});
    SoundManager::sounds.breakLaserLittleBatterySE = services.assets.AddClip({"breakLaserLittleBatterySE", "", 0.1f});
    SoundManager::sounds.breakLaserLittleBatteryVerTwoSE =
        services.assets.AddClip({"breakLaserLittleBatteryVerTwoSE", "", 0.1f});
    SoundManager::sounds.breakKeyBoxSE = services.assets.AddClip({"breakKeyBoxSE", "", 0.1f});
    SoundManager::sounds.breakHolySwordPedestalSE = services.assets.AddClip({"breakHolySwordPedestalSE", "", 0.1f});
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
        {"multiSwitch.sprites", 3}, {"multiSwitch.spritesDebris", 1}, {"multiSwitch.spritesDebrisRed", 2},
        {"multiSwitch.spritesDebrisBlue", 2}, {"multiSwitch.spritesDebrisGreen", 2}, {"multiSwitchDoor.sprites", 14},
        {"multiSwitchDoor.spritesDebris", 3}, {"dirLeftFloor.sprites", 2}, {"dirLeftFloor.spritesDebris", 2},
        {"dirRightFloor.sprites", 2}, {"dirRightFloor.spritesDebris", 2}, {"collapseFloor.sprites", 14},
        {"collapseFloor.spritesDebris", 3}, {"collapseFloor.spritesMini", 14}, {"collapseFloor.spritesDebrisMini", 2},
        {"landingFloor.sprites", 2}, {"landingFloor.spritesDebris", 2}, {"laserLittleBattery.sprites", 2},
        {"laserLittleBattery.spritesDebris", 2}, {"laserLittleBattery.sprites2", 2},
        {"laserLittleBattery.spritesDebris2", 2}, {"laserBigBattery.sprites", 4}, {"laserBigBattery.spritesDebris", 3},
        {"stageItem.sprites", 6}, {"keyBox.sprites", 2}, {"keyBox.spritesDebris", 1},
        {"keyBox.spritesDebrisYellow", 2}, {"keyBox.spritesDebrisRed", 2}, {"punchingBox.sprites", 4},
        {"punchingBox.spritesDebris", 3}, {"transformBox.sprites", 13}, {"transformBox.spritesDebris", 3},
        {"dynamiteSwitch.sprites", 6}, {"dynamiteSwitch.spritesDebris", 2}, {"dynamite.sprites", 2},
        {"attentionVmove.sprites", 3}, {"holySword.sprites", 2}, {"holySwordPedestal.sprites", 1},
        {"holySwordPedestal.spritesDebris", 4}, {"treasureBox.sprites", 4}, {"treasureBox.spritesDebris", 2},
        {"mask.sprites", 1},
    };
    for (const auto& [name, count] : sets) {
      std::vector<eng::ImageId> images;
      for (int i = 0; i < count; ++i)
        images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 32, 32, true}));
      services.assets.AddSet(name, images);
    }
  }

  // A kind whose template comes with its own unit, a layer above the builder, gets a stand-in:
  // its record and sprite with its own two sets, what the builder reads of most kinds. The
  // goal's also keeps its sub type and the sets of the goals that lead on.
  void DefineStandIns() {
    eng::Templates& templates = world.templates();
    gm->ForEachKind([&](const char* listName, auto& array, auto&, int32_t, int32_t) {
      using Kind = std::remove_pointer_t<typename std::decay_t<decltype(array)>::value_type>;
      std::string stem(listName);
      stem.resize(stem.size() - std::string("ManagerList").size());
      if (templates.Find(stem + "Template") == nullptr)
        templates.Define(stem + "Template", [this, stem](eng::GameObject& o) { StandIn<Kind>(o, stem); });
    });
    if (templates.Find("goalTemplate") == nullptr)
      templates.Define("goalTemplate", [this](eng::GameObject& o) {
        GoalManager& goal = StandIn<GoalManager>(o, "goal");
        o.GetComponent<eng::SpriteRenderer>()->SetLayer("BehindObject");
        goal.subType = ManagerBase::SUB_TYPE::GOAL_NORMAL;
        goal.spritesNextSecondStage = services.assets.Sprites("goal.spritesNextSecondStage");
        goal.spritesNextEndStage = services.assets.Sprites("goal.spritesNextEndStage");
      });
    if (templates.Find("goalNextStageLightEffectTemplate") == nullptr)
      templates.Define("goalNextStageLightEffectTemplate", [this](eng::GameObject& o) {
        o.AddComponent<eng::SpriteRenderer>().sprite = services.assets.Sprites("goalNextStageLightEffect.sprites")[0];
      });
  }
  template <class Kind>
  Kind& StandIn(eng::GameObject& o, const std::string& stem) {
    eng::SpriteRenderer& sprite = o.AddComponent<eng::SpriteRenderer>();
    sprite.SetLayer("Object");
    Kind& record = o.AddComponent<Kind>();
    record.sprites = services.assets.Sprites(stem + ".sprites");
    record.spritesDebris = services.assets.Sprites(stem + ".spritesDebris");
    sprite.sprite = record.sprites[0];
    return record;
  }

  Sounds savedSounds;
};

}  // namespace construction_test
