/*
 * Puts a stage scene together and links its registry, the GameManager, to the frame loop and to
 * the stage objects. BuildStageScene makes services, templates, player and background first, then
 * the registry with its screen, and adds the StageSceneDriver at the end. From then on the driver
 * passes frame steps to the registry, and calls from stage objects mostly to the player the
 * registry points at. When the scene goes, the driver takes back the shared pointers that still
 * lead to its registry.
 */
#include "scene/stage_scenes.hpp"

#include "engine/audio.hpp"
#include "world/object_templates.hpp"
#include "objects/multi_switch_door_light_effect_manager.hpp"
#include "objects/laser_big_battery_manager.hpp"
#include "objects/laser_little_battery_manager.hpp"
#include "objects/key_box_manager.hpp"
#include "objects/dynamite_manager.hpp"
#include "objects/transform_box_manager.hpp"
#include "objects/stage_item_manager.hpp"
#include "objects/attention_vmove_manager.hpp"
#include "objects/goal_manager.hpp"
#include "objects/holy_sword_manager.hpp"
#include "objects/treasure_box_manager.hpp"
#include "scene/all_stage_clear_manager.hpp"
#include "scene/effects/add_jack_hammer_effect_manager.hpp"
#include "scene/background_manager.hpp"
#include "scene/camera_manager.hpp"
#include "scene/player_setup.hpp"
#include "scene/stage_images.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_scene_driver.hpp"
#include "scene/stage_screen_layout.hpp"
#include "services/analytics_log_manager.hpp"
#include "services/debug_overlay_layout.hpp"
#include "services/music_manager.hpp"
#include "services/service_objects.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace scene {

namespace {

// The service objects every scene layout holds; a later copy removes itself.
void MakeSceneServices(eng::World& world) {
  MakeServiceObjects(world);
  MakeDebugOverlay(world);
}

}  // namespace

// Works on the world as it stands and clears nothing first. The reference returned is the
// component on the "GameManager" object made here, so it is good only as long as that object.
GameManager& BuildStageScene(eng::World& world, bool finalStage, const StageSceneOptions& options) {
  MakeSceneServices(world);
  // Effects of the kinds in objects/ first: the table below fills in only what is missing.
  DefineMultiSwitchDoorTemplates(world.templates());
  DefineLaserLittleTemplates(world.templates());
  DefineStageItemTemplates(world.templates());
  DefineKeyBoxTemplates(world.templates());
  DefineTransformBoxTemplates(world.templates());
  DefineDynamiteTemplates(world.templates());
  DefineLaserBigTemplates(world.templates());
  DefineAttentionVmoveTemplates(world.templates());
  DefineHolySwordTemplates(world.templates());
  DefineTreasureTemplates(world.templates());
  DefineGoalTemplates(world.templates());
  DefineObjectTemplates(world.templates());
  SetUpPlayer(world);

  if (finalStage) {
    MakeEndBackGround(world);
  } else {
    MakeStageBackGround(world);
  }

  eng::GameObject& obj = world.Create("GameManager");
  GameManager& gm = obj.AddComponent<GameManager>();
  // Runs after all the Define calls, since it hands the registry the templates they put into the
  // world.
  AssignObjectTemplates(gm, world.templates());
  BuildStageScreen(world, gm, GameManager::stageNo, finalStage);
  LoadHintSprites(gm);
  // Last: its creation step points the shared back references at this registry.
  StageSceneDriver& driver = obj.AddComponent<StageSceneDriver>(options);
  // Must come before LayoutCells on the next line, which reads the registry's maps: the other way
  // round, the images named would be those of the compiled layout.
  driver.UseLayout(gm);
  ShowStageImages(LayoutCells(gm, finalStage), GameManager::stageNo, finalStage);

  if (finalStage) world.Create("MainCamera").AddComponent<MainCameraManager>().gm = &gm;
  // The bonus stage's layout alone holds the battery spawner.
  if (!finalStage && GameManager::stageNo == STAGE_BONUS) MakeBonusBatterySpawner(world, gm);
  return gm;
}

// Both builders capture the options by value, so the caller's copy may go once this returns, and
// each later load of a scene builds with the same options.
void RegisterStageScenes(eng::World& world, const StageSceneOptions& options) {
  world.RegisterScene(SCENE_GAME_MAIN, [options](eng::World& w) { BuildStageScene(w, false, options); });
  world.RegisterScene(SCENE_STAGE_END, [options](eng::World& w) { BuildStageScene(w, true, options); });
}

}  // namespace scene

// The link is set before SceneAwake runs, so whatever that step reaches can already call the scene
// through it.
void StageSceneDriver::Awake() {
  GameManager* gm = Gm();
  if (gm == nullptr) return;
  gm->sceneLink = this;
  gm->SceneAwake();
}

// buildStage is an empty function unless the options set one; it is passed on as it is, so
// SceneStart has to cope with both.
void StageSceneDriver::Start() {
  GameManager* gm = Gm();
  if (gm == nullptr) return;
  gm->SceneStart(options_.buildStage);
}

// Replaces the layout whole or not at all: a wrong cell count or a stage number outside the map
// leaves the compiled one in place, without a message. The target is chosen by stageNo, not by the
// scene built, so a layout reaches the final map only while stageNo is STAGE_END.
void StageSceneDriver::UseLayout(GameManager& gm) const {
  if (!options_.layout) return;
  const std::vector<int32_t>& cells = *options_.layout;
  if (GameManager::stageNo == scene::STAGE_END) {
    if (cells.size() != static_cast<size_t>(GameManager::MAP_HEIGHT_CHIP_NUM_END * GameManager::MAP_WIDTH_CHIP_NUM_END))
      return;
    for (size_t r = 0; r < gm.stageMapEnd.size(); ++r)
      for (size_t c = 0; c < gm.stageMapEnd[r].size(); ++c) gm.stageMapEnd[r][c] = cells[r * gm.stageMapEnd[r].size() + c];
    return;
  }
  if (GameManager::stageNo < 0 || GameManager::stageNo >= static_cast<int32_t>(gm.stageMap.size())) return;
  if (cells.size() != static_cast<size_t>(GameManager::MAP_HEIGHT_CHIP_NUM * GameManager::MAP_WIDTH_CHIP_NUM)) return;
  auto& slice = gm.stageMap[static_cast<size_t>(GameManager::stageNo)];
  // Cells come row by row: in a map 20 wide, row 2, column 5 is cells[2 * 20 + 5], which is
  // cells[45].
  for (size_t r = 0; r < slice.size(); ++r)
    for (size_t c = 0; c < slice[r].size(); ++c) slice[r][c] = cells[r * slice[r].size() + c];
}

// Looked up anew on each call rather than kept, so it follows the registry's current player. With
// no registry or no player it gives null, and the forwarding calls below then do nothing.
PlayerManager* StageSceneDriver::Player() const {
  GameManager* gm = Gm();
  return gm != nullptr ? gm->playerManager : nullptr;
}

void StageSceneDriver::PlayerMiss() {
  if (PlayerManager* p = Player()) p->PlayerMiss();
}

void StageSceneDriver::BreakBoxMake(ManagerBase* box) {
  if (PlayerManager* p = Player()) p->BreakBoxMake(box);
}

void StageSceneDriver::CheckFloatFloorEdge(ManagerBase* floatFloor) {
  if (PlayerManager* p = Player()) p->CheckFloatFloorEdge(floatFloor);
}

void StageSceneDriver::TransformBoxBreakProcess(ManagerBase* root, bool noBreakObj, bool playSE) {
  if (PlayerManager* p = Player()) p->TransformBoxBreakProcess(root, noBreakObj, playSE);
}

// Without a player the answer is false, the same as for no duplicate hit.
bool StageSceneDriver::CheckPunchingBoxDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) {
  PlayerManager* p = Player();
  return p != nullptr && p->CheckPunchingBoxDuplicateHit(mb, list);
}

bool StageSceneDriver::CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) {
  PlayerManager* p = Player();
  return p != nullptr && p->CheckTransformDuplicateHit(mb, list);
}

void StageSceneDriver::MakeAddJackHammerEffect(float x, float y) {
  GameManager* gm = Gm();
  if (gm == nullptr || gm->addJackHammerEffectTemplate == nullptr) return;
  eng::GameObject& o = gameObject().world()->Instantiate(*gm->addJackHammerEffectTemplate);
  o.transform.x = x;
  o.transform.y = y;
  // The new object knows neither its registry nor where it started, so both are filled in here;
  // startPos repeats the position just given to the transform.
  if (auto* e = o.GetComponent<AddJackHammerEffectManager>()) {
    e->gm = gm;
    e->startPos = {x, y};
    if (e->sprite != nullptr) e->sprite->sprite = e->spriteJackHammerIcon;
  }
}

// Any value other than GET_HOLY_SWORD opens the treasure window, so a third kind of window would
// need its own branch.
void StageSceneDriver::OpenWindow(Window window) {
  GameManager* gm = Gm();
  if (gm == nullptr) return;
  eng::GameObject* canvas = window == Window::GET_HOLY_SWORD ? gm->canvasGetHolySword : gm->canvasGetTreasureItem;
  if (canvas != nullptr) canvas->SetActive(true);
  // The window counts its own frames through the pause, and alone ends it.
  gm->ClearInputFlags();
  if (gm->canvasUI != nullptr) gm->canvasUI->SetActive(false);
  GameManager::pause = true;
}

void StageSceneDriver::OnDestroy() {
  GameManager* gm = Gm();
  if (gm == nullptr) return;
  // However the scene goes, no advert event may reach it afterwards.
  gm->DestroyAd();
  // Each pointer is cleared only if it still leads here: a scene built in the meantime may have
  // set it to its own registry, and clearing that would cut the new scene off.
  if (gm->sceneLink == this) gm->sceneLink = nullptr;
  if (Util::gm == gm) Util::gm = nullptr;
  if (Common::gm == gm) Common::gm = nullptr;
}
