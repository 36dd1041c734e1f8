/*
 * Prepares a world in which the end-of-stage objects can run, and records the windows they ask
 * for. The constructor registers clips and image sets, defines the templates and hands the game
 * manager its treasure templates and scene link; a test then places objects and steps the world
 * with Frame. The placing helpers give each object its own extents and image, taking it off the
 * grid before its extents change. Sounds, stage number and pause are static, so the destructor
 * resets them for the next test.
 */
#pragma once
// The world fixture with the game's own templates for attention arrows, the sword, the
// treasure box and item, and the goal, their images and sounds, and a scene link that records
// the windows the objects ask for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "objects/attention_vmove_manager.hpp"
#include "objects/goal_manager.hpp"
#include "objects/holy_sword_manager.hpp"
#include "objects/treasure_box_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/stage_scene_link.hpp"
#include "world/world_fixture.hpp"

namespace endtest {

using worldtest::STATE;
using worldtest::SUB_TYPE;
using worldtest::TYPE;

// Only OpenWindow does anything: it appends to the list, so a test can check which windows were
// asked for, how often and in what order. The two duplicate-hit questions are always answered with
// no.
class WindowLink final : public StageSceneLink {
 public:
  std::vector<Window> windows;

  void PlayerMiss() override {}
  void BreakBoxMake(ManagerBase*) override {}
  void CheckFloatFloorEdge(ManagerBase*) override {}
  void TransformBoxBreakProcess(ManagerBase*, bool, bool) override {}
  bool CheckPunchingBoxDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  bool CheckTransformDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  void MakeAddJackHammerEffect(float, float) override {}
  void OpenWindow(Window w) override { windows.push_back(w); }
};

class EndObjectsFixture : public worldtest::SoundFixture {
 protected:
  EndObjectsFixture() {
    services.errorLog.SetQuiet(true);
    // Each clip has to be registered before it is looked up by name for the shared sound table
    // below.
    for (const char* name : {"punchHitSE", "showTreasureItemSE", "getTreasureItemSE", "EndReturnSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    Sounds& se = SoundManager::sounds;
    se.punchHitSE = services.assets.Clip("punchHitSE");
    se.showTreasureItemSE = services.assets.Clip("showTreasureItemSE");
    se.getTreasureItemSE = services.assets.Clip("getTreasureItemSE");
    se.EndReturnSE = services.assets.Clip("EndReturnSE");
    AddSet("attentionVmove.sprites", 3);
    AddSet("attentionHmove.sprites", 1);
    AddSet("holySword.sprites", 2);
    AddSet("treasureBox.sprites", 6);
    AddSet("treasureItem.sprites", 1);
    AddSet("treasureShine.sprites", 4);
    AddSet("goal.sprites", 2);
    AddSet("goal.spritesDebris", 1);
    AddSet("goal.spritesNextSecondStage", 3);
    AddSet("goal.spritesNextEndStage", 3);
    AddSet("goal.spritesReturnEndStage", 8);
    AddSet("goalNextStageLightEffect.sprites", 3);
    DefineAttentionVmoveTemplates(world.templates());
    DefineHolySwordTemplates(world.templates());
    DefineTreasureTemplates(world.templates());
    DefineGoalTemplates(world.templates());
    gm->treasureItemTemplate = world.templates().Find("treasureItemTemplate");
    gm->treasureShineTemplate = world.templates().Find("treasureShineTemplate");
    gm->sceneLink = &link;
    // The stage number is static and tests change it, so its value is kept here and put back by
    // the destructor.
    savedStageNo = GameManager::stageNo;
  }
  ~EndObjectsFixture() override {
    SoundManager::sounds = Sounds();
    GameManager::stageNo = savedStageNo;
    // A test that stops while paused would otherwise leave the next one with a world that stands
    // still.
    GameManager::pause = false;
  }

  // Each image gets a name of its own, such as goal.sprites/1 for the second in its set, so that a
  // sprite's image can be traced back to its index.
  void AddSet(const std::string& name, int count) {
    std::vector<eng::ImageId> images;
    for (int i = 0; i < count; ++i)
      images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 8, 8, true}));
    services.assets.AddSet(name, images);
  }
  // Which image of `set` a sprite shows: its index, or -1.
  int ImageIndex(const std::string& set, const eng::SpriteRenderer* sprite) {
    if (sprite == nullptr) return -1;
    const eng::SpriteSet& s = services.assets.Sprites(set);
    for (int i = 0; i < s.size(); ++i)
      if (s[i] == sprite->sprite) return i;
    return -1;
  }
  // A row of blocks whose top face is at `topY`, block centres from x0 to x1.
  void Floor(float x0, float x1, float topY) {
    // Centres are 32 apart and 16 below the top face. Floor(16, 624, y) places 20 blocks, the last
    // one at 624, since x1 itself is included.
    for (float x = x0; x <= x1; x += 32.0f) Block(x, topY - 16.0f);
  }
  AttentionVmoveManager& Arrow(float x, float y, SUB_TYPE sub) {
    AttentionVmoveManager& a = Place<AttentionVmoveManager>("attentionVmoveTemplate", TYPE::ATTENTION_V_MOVE, x, y, sub);
    // On no grid, as the builder leaves it.
    Util::UpdateMapPassMBclear_BObj(&a);
    a.HITSPACE_UP = a.HITSPACE_DOWN = a.HITSPACE_LEFT = a.HITSPACE_RIGHT = 0.0f;
    // A goal arrow shows image 0 and a get arrow image 1; any other sub type, such as the one that
    // leads back to the title, shows image 2.
    const int image = sub == SUB_TYPE::ATTENTION_V_MOVE_GOAL ? 0 : sub == SUB_TYPE::ATTENTION_V_MOVE_GET ? 1 : 2;
    a.sprite->sprite = a.sprites[image];
    return a;
  }
  // The sword as the builder makes it: 9 wide, its foot 16 below its position, on BObj.
  HolySwordManager& Sword(float x, float y) {
    HolySwordManager& s = Place<HolySwordManager>("holySwordTemplate", TYPE::HOLY_SWORD, x, y);
    // Place has already put the sword on the grid with other extents, so those cells are cleared
    // first. The order matters here and in TreasureBox: clear, change the extents, then write.
    Util::UpdateMapPassMBclear_BObj(&s);
    s.HITSPACE_UP = 2.0f;
    s.HITSPACE_DOWN = 16.0f;
    s.HITSPACE_LEFT = 4.0f;
    s.HITSPACE_RIGHT = 5.0f;
    Util::UpdateMapPassMB_BObj(&s, -1);
    return s;
  }
  // The extents make a box 26 wide and 24 high, with its foot 16 below its position, so on a floor
  // it is placed 16 above the top face.
  TreasureBoxManager& TreasureBox(float x, float y) {
    TreasureBoxManager& b = Place<TreasureBoxManager>("treasureBoxTemplate", TYPE::TREASURE_BOX, x, y);
    Util::UpdateMapPassMBclear_BObj(&b);
    b.HITSPACE_UP = 8.0f;
    b.HITSPACE_DOWN = 16.0f;
    b.HITSPACE_LEFT = 13.0f;
    b.HITSPACE_RIGHT = 13.0f;
    Util::UpdateMapPassMB_BObj(&b, -1);
    return b;
  }
  template <class T>
  std::vector<T*> Live() const {
    return worldtest::LiveComponents<T>(world);
  }
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : Played()) n += s == clip ? 1 : 0;
    return n;
  }
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  // The game manager keeps a pointer to this link, so it has to live as long as the world is being
  // stepped.
  WindowLink link;
  int32_t savedStageNo = 1;
};

}  // namespace endtest
