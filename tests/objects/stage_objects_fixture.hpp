#pragma once
// The world fixture with the game's own templates for transform boxes, dynamite switches and
// dynamite, their effects and sounds, a scene link that records what the objects ask of the
// scene, and a frame that runs those kinds' ordered steps and the frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "objects/dynamite_manager.hpp"
#include "objects/dynamite_switch_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/object_templates.hpp"
#include "world/stage_scene_link.hpp"
#include "world/world_fixture.hpp"

namespace objectstest {

using worldtest::STATE;
using worldtest::SUB_TYPE;
using worldtest::TYPE;

// Stands for the scene: counts misses, breaks made boxes plainly, and tells arms from their
// boxes the way the player's hit rules do.
class RecordingLink final : public StageSceneLink {
 public:
  int misses = 0;
  std::vector<ManagerBase*> transformBreaks;

  void PlayerMiss() override { ++misses; }
  void BreakBoxMake(ManagerBase* box) override { box->BreakObj(false); }
  void CheckFloatFloorEdge(ManagerBase*) override {}
  void TransformBoxBreakProcess(ManagerBase* root, bool, bool) override { transformBreaks.push_back(root); }
  bool CheckPunchingBoxDuplicateHit(ManagerBase*, const std::vector<ManagerBase*>&) override { return false; }
  bool CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) override {
    if (mb->type != TYPE::TRANSFORM_BOX_MOVE) return false;
    const ManagerBase* root = TransformRootOf(mb);
    for (const ManagerBase* other : list)
      if (other == root) return true;
    return false;
  }
  void MakeAddJackHammerEffect(float, float) override {}
  void OpenWindow(Window) override {}
};

// The stage's ordered step for transform boxes, dynamite switches and dynamite, in its order.
class OrderedStep final : public eng::ComponentOf<OrderedStep> {
 public:
  GameManager* gm = nullptr;
  void Update() override {
    if (GameManager::pause) return;
    if (gm->transformBoxNum > 0)
      for (TransformBoxManager* t : gm->transformBoxManager)
        if (t != nullptr) TransformBoxCalc(*t);
    for (size_t k = 0; k < gm->dynamiteSwitchManagerList.size(); ++k)
      DynamiteSwitchCalc(*gm->dynamiteSwitchManagerList[k]);
    if (gm->dynamiteNum > 0)
      for (DynamiteManager* d : gm->dynamiteManager)
        if (d != nullptr) DynamiteCalc(*d);
  }
};

class StageObjectsFixture : public worldtest::WorldFixture {
 protected:
  StageObjectsFixture() {
    services.errorLog.SetQuiet(true);
    for (const char* name : {"transformStartSE", "dynamiteSwitchSE", "dynamiteStartSE", "dynamiteCountSE",
                             "dynamiteCountOverSE", "dynamiteFlashSE", "dynamiteExplosionSE",
                             "dynamiteExplosionSimpleSE", "breakIronSE", "punchHitSE"})
      services.assets.AddClip(eng::ClipInfo{name, "", 0.1f});
    world.Create("SoundManager").AddComponent<SoundManager>();
    AddSet("transformBox.sprites", 13);
    AddSet("transformBox.spritesTransform", 8);
    AddSet("transformBox.spritesDebrisRootOnly", 2);
    AddSet("transformBox.spritesDebrisRootAndSubTwo", 2);
    AddSet("transformBox.spritesDebrisSub", 2);
    AddSet("transformBoxSmokeEffect.sprites", 4);
    AddSet("mask.sprites", 5);
    AddSet("dynamiteSwitch.sprites", 9);
    AddSet("dynamite.sprites", 1);
    AddSet("dynamite.spritesStart", 7);
    AddSet("dynamite.spritesCountDown", 26);
    AddSet("dynamite.spritesLight", 1);
    AddSet("dynamiteRangeEffect.sprites", 1);
    AddSet("dynamiteLightEffect.sprites", 1);
    AddSet("dynamiteSimpleCountNum.sprites", 3);
    AddSet("dynamiteExplosionEffect.sprites", 16);
    DefineTransformBoxTemplates(world.templates());
    DefineDynamiteTemplates(world.templates());
    DefineObjectTemplates(world.templates());
    // The game's templates of these kinds; the world fixture's stand in for the rest.
    for (const char* name : {"transformBoxTemplate", "dynamiteSwitchTemplate", "dynamiteTemplate",
                             "transformBoxSmokeEffectTemplate", "dynamiteRangeEffectTemplate",
                             "dynamiteLightEffectTemplate", "dynamiteSimpleCountNumTemplate",
                             "dynamiteExplosionEffectTemplate", "maskTemplate", "punchHitEffectTemplate"})
      gm->ForEachTemplateField([&](const char* field, eng::GameObject*& slot) {
        if (std::string(field) == name) slot = world.templates().Find(name);
      });
    gm->sceneLink = &link;
    world.Create("OrderedStep").AddComponent<OrderedStep>().gm = gm;
    gm->stageColor = eng::Color{200, 180, 160, 255};
  }

  void AddSet(const std::string& name, int count) {
    std::vector<eng::ImageId> images;
    for (int i = 0; i < count; ++i)
      images.push_back(services.assets.AddImage({name + "/" + std::to_string(i), "", 8, 8, true}));
    services.assets.AddSet(name, images);
  }
  // Image `i` of a set, as the objects see it.
  eng::ImageId Image(const std::string& set, int i) { return services.assets.Sprites(set)[i]; }

  // A transform box as the builder places it: Fix layer, its own debris.
  TransformBoxManager& TransformBox(float x, float y) {
    TransformBoxManager& box = Place<TransformBoxManager>("transformBoxTemplate", TYPE::TRANSFORM_BOX, x, y);
    box.gravity = 0.0f;
    box.spritesDebrisSet = box.spritesDebris;
    return box;
  }
  DynamiteSwitchManager& DynamiteSwitch(float x, float y) {
    DynamiteSwitchManager& s = Place<DynamiteSwitchManager>("dynamiteSwitchTemplate", TYPE::DYNAMITE_SWITCH, x, y);
    Util::UpdateMapPassMBclear_Object(&s);
    s.HITSPACE_UP = 10.0f;
    s.HITSPACE_DOWN = 16.0f;
    s.HITSPACE_LEFT = 9.0f;
    s.HITSPACE_RIGHT = 9.0f;
    s.dir = 0.0f;
    s.liftDir = 0.0f;
    Util::UpdateMapPassMB_Object(&s, -1);
    return s;
  }
  DynamiteManager& Dynamite(float x, float y, SUB_TYPE sub = SUB_TYPE::DYNAMITE_NON_DISPLAY_RANGE) {
    return Place<DynamiteManager>("dynamiteTemplate", TYPE::DYNAMITE, x, y, sub);
  }
  // A row of blocks whose top face is at `topY`, block centres from x0 to x1.
  void Floor(float x0, float x1, float topY) {
    for (float x = x0; x <= x1; x += 32.0f) Block(x, topY - 16.0f);
  }

  // One frame of the frame loop, the ordered step of these kinds among its per-frame steps as
  // in the stage scene: what the step makes takes its own first step on the next frame.
  void Frame(int n = 1) {
    for (int i = 0; i < n; ++i) world.Step();
  }

  std::vector<std::string> Played() const {
    std::vector<std::string> names;
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get()))
      for (const eng::AudioEvent& e : audio->events())
        if (e.what == "effect") names.push_back(services.assets.ClipInfoOf(e.clip).name);
    return names;
  }
  int PlayedCount(const std::string& clip) const {
    int n = 0;
    for (const std::string& s : Played()) n += s == clip ? 1 : 0;
    return n;
  }
  void ClearPlayed() {
    if (auto* audio = dynamic_cast<eng::RecordingAudio*>(services.audio.get())) audio->Clear();
  }
  template <class T>
  size_t Live() const {
    return worldtest::LiveComponents<T>(world).size();
  }

  RecordingLink link;
};

}  // namespace objectstest
