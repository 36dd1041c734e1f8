#pragma once
// The stage scene's class. This part is the stage registry: every stage object of the running
// stage through one fixed-capacity array and one list per kind, the counters, the single goal
// and player, the six occupancy grids and the compiled-in layouts. The scene's set-up, step,
// input, pause, hints and adverts add their fields and operations below the registry.
#include <array>
#include <functional>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets.hpp"
#include "engine/color.hpp"
#include "engine/object.hpp"
#include "world/kinds_table.hpp"
#include "world/manager_base.hpp"
#include "world/map_pass_grid.hpp"
#include "world/mask_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"

// The registry's template fields, in the order of the registry's table of templates. The
// scene's set-up assigns every one of them by its name.
#define KOBUSHI_TEMPLATE_FIELDS(X) \
  X(blockTemplate) \
  X(boxTemplate) \
  X(trapTemplate) \
  X(floatFloorTemplate) \
  X(multiSwitchTemplate) \
  X(multiSwitchDoorTemplate) \
  X(dirLeftFloorTemplate) \
  X(dirRightFloorTemplate) \
  X(collapseFloorTemplate) \
  X(landingFloorTemplate) \
  X(laserLittleBatteryTemplate) \
  X(laserBigBatteryTemplate) \
  X(laserLittleBulletTemplate) \
  X(laserLittleHitEffectTemplate) \
  X(laserBigChargeEffectTemplate) \
  X(laserBigBulletTemplate) \
  X(laserBigBulletLaserMainTemplate) \
  X(laserBigBulletRootTemplate) \
  X(laserBigHitEffectTemplate) \
  X(stageItemTemplate) \
  X(keyBoxTemplate) \
  X(punchingBoxTemplate) \
  X(transformBoxTemplate) \
  X(dynamiteSwitchTemplate) \
  X(dynamiteTemplate) \
  X(attentionVmoveTemplate) \
  X(holySwordTemplate) \
  X(holySwordPedestalTemplate) \
  X(treasureBoxTemplate) \
  X(treasureItemTemplate) \
  X(treasureShineTemplate) \
  X(goalTemplate) \
  X(goalNextStageLightEffectTemplate) \
  X(playerTemplate) \
  X(punchBlastOneEffectTemplate) \
  X(punchBlastTwoEffectTemplate) \
  X(punchBlastThreeEffectTemplate) \
  X(punchSmokeEffectTemplate) \
  X(punchBlastThreeSmokeEffectTemplate) \
  X(punchHitEffectTemplate) \
  X(breakMachineEffectTemplate) \
  X(jackHammerDigEffectTemplate) \
  X(jackHammerHitEffectTemplate) \
  X(makeBoxShowEffectTemplate) \
  X(makeBoxRippleEffectTemplate) \
  X(breakMakeBoxEffectTemplate) \
  X(jumpSmokeEffectTemplate) \
  X(coffeeSteamTemplate) \
  X(getHolySwordEffectTemplate) \
  X(landingBoxEffectTemplate) \
  X(debrisTemplate) \
  X(durabilityBarTemplate) \
  X(durabilityGaugeTemplate) \
  X(maskTemplate) \
  X(multiSwitchDoorLightEffectTemplate) \
  X(getItemEffectTemplate) \
  X(addJackHammerEffectTemplate) \
  X(keyBoxUnLockEffectTemplate) \
  X(keyBoxUnLockSlashEffectTemplate) \
  X(transformBoxSmokeEffectTemplate) \
  X(dynamiteRangeEffectTemplate) \
  X(dynamiteLightEffectTemplate) \
  X(dynamiteExplosionEffectTemplate) \
  X(dynamiteSimpleCountNumTemplate)

class StageSceneLink;

class GameManager : public eng::ComponentOf<GameManager> {
 public:
  using TYPE = ManagerBase::TYPE;
  using SUB_TYPE = ManagerBase::SUB_TYPE;

  // ---------------- constants ----------------
  static constexpr int32_t MAPCHIP_SIZE = 32;
  static constexpr int32_t MAP_WIDTH = 640;
  static constexpr int32_t MAP_HEIGHT = 360;
  static constexpr int32_t MAP_WIDTH_CHIP_NUM = 20;
  static constexpr int32_t MAP_HEIGHT_CHIP_NUM = 12;
  static constexpr int32_t MAP_HIT_WIDTH = 1280;
  static constexpr int32_t MAP_HIT_HEIGHT = 768;
  static constexpr int32_t MAP_WIDTH_CHIP_NUM_END = 120;
  static constexpr int32_t MAP_HEIGHT_CHIP_NUM_END = 120;
  static constexpr int32_t MAP_WIDTH_END = 3840;
  static constexpr int32_t MAP_HEIGHT_END = 3840;
  static constexpr int32_t MAP_HIT_WIDTH_END = 3840;
  static constexpr int32_t MAP_HIT_HEIGHT_END = 3840;
  static constexpr int32_t HINT_MAX = 3;
  static constexpr float CAMERA_X = 320.0f;
  static constexpr float CAMERA_Y = -180.0f;
  static constexpr float CAMERA_Z = -10.0f;
  static constexpr bool HONBAN = true;
  static constexpr int32_t STAGE_MAP_NUM = 23;

  static constexpr int32_t BLOCK_MAX = 299;
  static constexpr int32_t BOX_MAX = 200;
  static constexpr int32_t TRAP_MAX = 100;
  static constexpr int32_t FLOAT_FLOOR_MAX = 100;
  static constexpr int32_t MULTI_SWITCH_MAX = 100;
  static constexpr int32_t MULTI_SWITCH_DOOR_MAX = 100;
  static constexpr int32_t DIR_LEFT_FLOOR_MAX = 100;
  static constexpr int32_t DIR_RIGHT_FLOOR_MAX = 100;
  static constexpr int32_t LASER_LITTLE_BATTERY_MAX = 100;
  static constexpr int32_t LASER_LITTLE_BULLET_MAX = 100;
  static constexpr int32_t LASER_BIG_BATTERY_MAX = 100;
  static constexpr int32_t LASER_BIG_BULLET_MAX = 100;
  static constexpr int32_t STAGE_ITEM_MAX = 100;
  static constexpr int32_t PUNCHING_BOX_MAX = 100;
  static constexpr int32_t COLLAPSE_FLOOR_MAX = 100;
  static constexpr int32_t LANDING_FLOOR_MAX = 100;
  static constexpr int32_t KEY_BOX_MAX = 100;
  static constexpr int32_t TRANSFORM_BOX_MAX = 100;
  static constexpr int32_t DYNAMITE_SWITCH_MAX = 100;
  static constexpr int32_t DYNAMITE_MAX = 100;
  static constexpr int32_t ATTENTION_V_MOVE_MAX = 100;
  static constexpr int32_t HOLY_SWORD_MAX = 1;
  static constexpr int32_t HOLY_SWORD_PEDESTAL_MAX = 100;
  static constexpr int32_t TREASURE_BOX_MAX = 100;
  static constexpr int32_t PUNCHING_BOX_ROOT_MAX = 50;
  static constexpr int32_t TRANSFORM_BOX_ROOT_MAX = 20;
  static constexpr int32_t BLOCK_ID_BASE = 1;
  static constexpr int32_t BOX_ID_BASE = 300;
  static constexpr int32_t TRAP_ID_BASE = 500;
  static constexpr int32_t FLOAT_FLOOR_ID_BASE = 600;
  static constexpr int32_t MULTI_SWITCH_ID_BASE = 700;
  static constexpr int32_t MULTI_SWITCH_DOOR_ID_BASE = 800;
  static constexpr int32_t DIR_LEFT_FLOOR_ID_BASE = 900;
  static constexpr int32_t DIR_RIGHT_FLOOR_ID_BASE = 1000;
  static constexpr int32_t LASER_LITTLE_BATTERY_ID_BASE = 1100;
  static constexpr int32_t LASER_BIG_BATTERY_ID_BASE = 1200;
  static constexpr int32_t STAGE_ITEM_ID_BASE = 1300;
  static constexpr int32_t PUNCHING_BOX_ID_BASE = 1400;
  static constexpr int32_t COLLAPSE_FLOOR_ID_BASE = 1500;
  static constexpr int32_t LANDING_FLOOR_ID_BASE = 1600;
  static constexpr int32_t KEY_BOX_ID_BASE = 1700;
  static constexpr int32_t TRANSFORM_BOX_ID_BASE = 1800;
  static constexpr int32_t DYNAMITE_SWITCH_ID_BASE = 1900;
  static constexpr int32_t DYNAMITE_ID_BASE = 2000;
  static constexpr int32_t ATTENTION_V_MOVE_ID_BASE = 2100;
  static constexpr int32_t HOLY_SWORD_ID_BASE = 2200;
  static constexpr int32_t HOLY_SWORD_PEDESTAL_ID_BASE = 2300;
  static constexpr int32_t TREASURE_BOX_ID_BASE = 2400;
  static constexpr int32_t GOAL_ID_BASE = 9800;
  static constexpr int32_t PLAYER_ID_BASE = 9999;

  // ---------------- shared across scene loads ----------------
  static inline bool pause = false;
  static inline int32_t stageNo = 1;
  static inline int32_t retryCount = 0;

  GameManager();
  // A copy keeps its own grids, not the original's.
  std::unique_ptr<eng::Component> Clone() const override;

  // ---------------- registry ----------------
  // Counters, then lists, then arrays, each in the kinds table's order.
#define KOBUSHI_KIND_COUNTER(Cls, arr, list, num, cap, base, holds) int32_t num = 0;
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_COUNTER)
#undef KOBUSHI_KIND_COUNTER
  int32_t maskNum = 0;
  int32_t liftNum = 0;

#define KOBUSHI_KIND_LIST(Cls, arr, list, num, cap, base, holds) std::vector<Cls*> list;
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_LIST)
#undef KOBUSHI_KIND_LIST
  std::vector<eng::Handle<MaskManager>> maskManagerList;

#define KOBUSHI_KIND_ARRAY(Cls, arr, list, num, cap, base, holds) std::array<Cls*, cap> arr{};
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_ARRAY)
#undef KOBUSHI_KIND_ARRAY
  GoalManager* goalManager = nullptr;
  PlayerManager* playerManager = nullptr;

  int32_t makeBoxMax = 0;
  int32_t makeBoxNum = 0;

  // The running scene, for what stage objects ask of it; none outside a stage scene.
  StageSceneLink* sceneLink = nullptr;

  // The six layers; on the final stage the scene set-up points them at MapPassEnd's grids.
  MapPassGrid* mapPassPlayer = nullptr;
  MapPassGrid* mapPassFix = nullptr;
  MapPassGrid* mapPassObject = nullptr;
  MapPassGrid* mapPassTrap = nullptr;
  MapPassGrid* mapPassBObj = nullptr;
  MapPassGrid* mapPassBFloor = nullptr;

  // [stage number][row][column] and [row][column]; the builder drops them once built.
  std::vector<std::array<std::array<int32_t, MAP_WIDTH_CHIP_NUM>, MAP_HEIGHT_CHIP_NUM>> stageMap;
  std::vector<std::array<int32_t, MAP_WIDTH_CHIP_NUM_END>> stageMapEnd;

  float gravity = 0.3f;

  eng::SpriteSet spriteHints01 = EmptyHintSet();
  eng::SpriteSet spriteHints02 = EmptyHintSet();
  eng::SpriteSet spriteHints03 = EmptyHintSet();
  eng::SpriteSet spriteHints04 = EmptyHintSet();
  eng::SpriteSet spriteHints05 = EmptyHintSet();
  eng::SpriteSet spriteHints06 = EmptyHintSet();
  eng::SpriteSet spriteHints07 = EmptyHintSet();
  eng::SpriteSet spriteHints08 = EmptyHintSet();
  eng::SpriteSet spriteHints09 = EmptyHintSet();
  eng::SpriteSet spriteHints10 = EmptyHintSet();
  eng::SpriteSet spriteHints11 = EmptyHintSet();
  eng::SpriteSet spriteHints12 = EmptyHintSet();
  eng::SpriteSet spriteHints13 = EmptyHintSet();
  eng::SpriteSet spriteHints14 = EmptyHintSet();
  eng::SpriteSet spriteHints15 = EmptyHintSet();
  eng::SpriteSet spriteHints16 = EmptyHintSet();
  eng::SpriteSet spriteHints17 = EmptyHintSet();
  eng::SpriteSet spriteHints18 = EmptyHintSet();
  eng::SpriteSet spriteHints19 = EmptyHintSet();
  eng::SpriteSet spriteHints20 = EmptyHintSet();
  std::vector<eng::SpriteSet> spriteHinsList;
  std::array<eng::GameObject*, HINT_MAX> buttonHintsMovie{};
  std::array<eng::GameObject*, HINT_MAX> buttonHints{};

  // ---------------- stage kind and per-scene values ----------------
  bool stageFirst = false;
  bool stageSecond = false;
  bool stageEnd = false;
  bool stageBonus = false;
  bool stageEndClear = false;
  eng::Color stageColor{};
  eng::Color stageColorForDirLandingFloor{};
  bool finishPreload = false;
  bool modeFilter = false;
  bool dynamiteDirectionSimplifiedDisplay = false;
  int32_t roopCount = 0;
  int32_t hintImageNo = 0;
  bool pushLeft = false;
  bool pushRight = false;
  bool pushJump = false;
  bool pushPunch = false;
  bool pushMakeBox = false;
  bool pushJackHammer = false;
  int32_t pushLeftCount = 0;
  int32_t pushRightCount = 0;
  int32_t pushJumpCount = 0;
  int32_t pushPunchCount = 0;
  int32_t pushMakeBoxCount = 0;
  int32_t pushJackHammerCount = 0;

  // ---------------- object templates (assigned by the scene) ----------------
#define KOBUSHI_TEMPLATE_FIELD(name) eng::GameObject* name = nullptr;
  KOBUSHI_TEMPLATE_FIELDS(KOBUSHI_TEMPLATE_FIELD)
#undef KOBUSHI_TEMPLATE_FIELD
  // Calls f(fieldName, field) for every template field.
  template <class F>
  void ForEachTemplateField(F&& f) {
#define KOBUSHI_TEMPLATE_VISIT(name) f(#name, name);
    KOBUSHI_TEMPLATE_FIELDS(KOBUSHI_TEMPLATE_VISIT)
#undef KOBUSHI_TEMPLATE_VISIT
  }

  // ---------------- stage builder (construction/) ----------------
  // Builds the layout of `stageNo` into objects, then drops both layouts.
  void DrawMap();
  // Tints the built stage's objects with the stage colours.
  void ChangeStageColorObj();

  // ---------------- registry helpers ----------------
  // The grid of layer i in the order Fix, Object, Trap, BObj, BFloor, Player.
  MapPassGrid* MapPassOfLayer(int layerIndex) const {
    switch (layerIndex) {
      case 0: return mapPassFix;
      case 1: return mapPassObject;
      case 2: return mapPassTrap;
      case 3: return mapPassBObj;
      case 4: return mapPassBFloor;
      case 5: return mapPassPlayer;
      default: return nullptr;
    }
  }

  // Calls f(array, list, counter) for the kind whose array holds objects of this type and
  // sub type; false when the type has none (goal, player, treasure item, other beams).
  template <class F>
  bool VisitKindOf(TYPE type, SUB_TYPE subType, F&& f);
  // Calls f(list) for the 24 kind lists, blocks to treasure boxes.
  template <class F>
  void ForEachKindList(F&& f) const;
  // Calls f(listName, array, list, counter, idBase) for every kind, in the table's order;
  // idBase is -1 for kinds that never sit on a grid.
  template <class F>
  void ForEachKind(F&& f);
  template <class F>
  void ForEachKind(F&& f) const;

  // ---------------- scene: set-up, step, input, pause, hints, adverts ----------------
  // (added by the stage scene)
  // Scene classes are declared where they are used (scene/); these members only name them.
  // The scene object's driver (scene/stage_scene_driver.hpp) calls the four entry points.
  void SceneAwake();
  // `buildStage`, when given, builds the stage in place of DrawMap.
  void SceneStart(const std::function<void(GameManager&)>& buildStage = {});
  void SceneUpdate();
  void SceneFocusChanged(bool focused);

  // set-up
  void InitDate();
  void CheckStage();
  void ChangeStageColor();
  void ChangeStageColorTemplate();
  void SetButtonColor();
  void AspectRatioCalc();
  void ChangeLanguage();
  void HintsSetting();
  void InitMusic();
  void InitSound();
  void AdjustDate();
  void SetPlayerStateRelax();
  void SetCanvasPause();
  void AdjustSE();
  float AspectRatio() const { return aspectRatio; }

  // step
  void CountButton();
  void ObjectMoveCalc();
  void AdjustStagePlayLandingSE();
  // The lift and laser carrying passes (scene/game_manager_lift.cpp).
  void LaserLiftCalc();
  void InitLiftCalc();
  void LiftCalc();
  // One more object's debris made ahead (construction/preload_debris.cpp).
  void PreloadDebris();

  // input
  void PlayKeyBoard();
  void PushLeftButton();
  void ReleaseLeftButton();
  void PushRightButton();
  void ReleaseRightButton();
  void PushJumpButton();
  void ReleaseJumpButton();
  void PushPunchButton();
  void ReleasePunchButton();
  void PushMakeBoxButton();
  void ReleaseMakeBoxButton();
  void PushJackHammerButton();
  void ReleaseJackHammerButton();
  void ClearInputFlags();

  // pause, options and scene flow
  void PushPause();
  void ClosePause();
  void PushButtonRetry();
  void PushButtonNext();
  void PushButtonMenu();
  void PushButtonPauseHide();
  void ClosePauseHide();
  void PushButtonClearHide();
  void CloseClearHide();
  void PushButtonModeFilterOn();
  void PushButtonModeFilterOff();
  void PushButtonDynamiteDirectionSimplifiedDisplayOn();
  void PushButtonDynamiteDirectionSimplifiedDisplayOff();
  void PushButtonMusic();
  void PushButtonMusicMute();
  void PushButtonSound();
  void PushButtonSoundMute();
  void SliderMusicOnValueChanged(float value);
  void SliderSoundOnValueChanged(float value);
  void SliderMusicPointerUped();
  void SliderSoundPointerUped();
  void SetButtonModeFilter();
  void SetButtonDynamiteDirectionSimplifiedDisplay();
  void ChangeColorModeFilter();
  void InitChangeScene();
  void RetryScene();

  // hints and rewarded adverts
  void PushButtonHintMovie(int32_t hintNo);
  void PushButtonHintNo();
  void PushButtonHintYes();
  void PushButtonHintErrorOK();
  void PushButtonHintImage(int32_t hintNo);
  void CloseHintImage();
  void PushHintWait();
  void RewardFailed();
  void ShowHint();

  // retries and interstitial adverts
  static constexpr int32_t SHOW_AD_RETRY_COUNT = 6;
  void RequestAdInterstitial();
  void CheckInterstitial();
  void PushRetryWait();
  void DestroyAd();

  // clear and miss, the scene's side (the player calls these)
  // True once per frame: a second miss in the same frame is dropped.
  bool ClaimPlayerMiss();
  // The miss fall passed its limit.
  void RetryAfterMiss(bool stageClearFlag);
  // A miss after the clear: the clear texts say so.
  void MarkClearTextsMissed();
  void UpdateClearStageNo();
  // Clear frame 60 of stages 1 to 20.
  void OpenClearWindow();
  // Clear frame 240 of the bonus stage and 380 of the final stage.
  void FinishBonusClear();
  void FinishEndClear();
  // Does nothing when the list holds no arrow of that sub kind.
  void RemoveFirstAttentionArrow(SUB_TYPE subType);
  bool ClearWindowHidden() const;

  std::shared_ptr<class RequestReward> requestReward;
  std::shared_ptr<class RequestInterstitial> requestInterstitial;
  int64_t missClaimedFrame = -1;

  // Screen elements, set by the stage screen layout; texts, images and sliders are the
  // objects carrying them.
  eng::GameObject* canvasUI = nullptr;
  eng::GameObject* buttonLeft = nullptr;
  eng::GameObject* buttonRight = nullptr;
  eng::GameObject* buttonMakeBox = nullptr;
  eng::GameObject* buttonMakeBoxDesabled = nullptr;
  eng::GameObject* buttonPunch = nullptr;
  eng::GameObject* buttonJackHammer = nullptr;
  eng::GameObject* buttonJump = nullptr;
  eng::GameObject* buttonPause = nullptr;
  eng::GameObject* buttonLeftImage = nullptr;
  eng::GameObject* buttonRightImage = nullptr;
  eng::GameObject* buttonMakeBoxImage = nullptr;
  eng::GameObject* buttonMakeBoxDisabledImage = nullptr;
  eng::GameObject* buttonPunchImage = nullptr;
  eng::GameObject* buttonJumpImage = nullptr;
  eng::GameObject* buttonJackHammerImage = nullptr;
  eng::ImageId spriteButtonMakeBoxImageForSecond = eng::NO_IMAGE;
  eng::ImageId spriteButtonMakeBoxDisabledImageForSecond = eng::NO_IMAGE;
  eng::ImageId spriteButtonMakeBoxImageForEnd = eng::NO_IMAGE;
  eng::ImageId spriteButtonMakeBoxDisabledImageForEnd = eng::NO_IMAGE;
  eng::ImageId spriteButtonJackHammerImageForEnd = eng::NO_IMAGE;
  eng::GameObject* canvasPause = nullptr;
  eng::GameObject* panelPause = nullptr;
  eng::GameObject* buttonRetry = nullptr;
  eng::GameObject* buttonMenu = nullptr;
  eng::GameObject* buttonHide = nullptr;
  eng::GameObject* buttonClose = nullptr;
  eng::GameObject* buttonButtonMusic = nullptr;
  eng::GameObject* buttonButtonMusicMute = nullptr;
  eng::GameObject* sliderMusic = nullptr;
  eng::GameObject* sliderMusicImageBackground = nullptr;
  eng::GameObject* sliderMusicImageFill = nullptr;
  eng::GameObject* buttonButtonSound = nullptr;
  eng::GameObject* buttonButtonSoundMute = nullptr;
  eng::GameObject* sliderSound = nullptr;
  eng::GameObject* sliderSoundImageBackground = nullptr;
  eng::GameObject* sliderSoundImageFill = nullptr;
  eng::GameObject* panelModeFilter = nullptr;
  eng::GameObject* ButtonModeFilterOn = nullptr;
  eng::GameObject* ButtonModeFilterOff = nullptr;
  eng::GameObject* textModeFilter = nullptr;
  eng::GameObject* textModeFilterNow = nullptr;
  eng::GameObject* panelDynamiteDirectionSimplifiedDisplay = nullptr;
  eng::GameObject* ButtonDynamiteDirectionSimplifiedDisplayOn = nullptr;
  eng::GameObject* ButtonDynamiteDirectionSimplifiedDisplayOff = nullptr;
  eng::GameObject* textDynamiteDirectionSimplifiedDisplay = nullptr;
  eng::GameObject* textDynamiteDirectionSimplifiedDisplayNow = nullptr;
  eng::GameObject* textHint1movie = nullptr;
  eng::GameObject* textHint2movie = nullptr;
  eng::GameObject* textHint3movie = nullptr;
  eng::GameObject* textHint1 = nullptr;
  eng::GameObject* textHint2 = nullptr;
  eng::GameObject* textHint3 = nullptr;
  eng::GameObject* textNoHint = nullptr;
  eng::GameObject* canvasHintConfirm = nullptr;
  eng::GameObject* textHintConfirm = nullptr;
  eng::GameObject* textHintConfirmYes = nullptr;
  eng::GameObject* textHintConfirmNo = nullptr;
  eng::GameObject* canvasHintWait = nullptr;
  eng::GameObject* textHintWait = nullptr;
  eng::GameObject* canvasHintError = nullptr;
  eng::GameObject* textHintError = nullptr;
  eng::GameObject* canvasHintImage = nullptr;
  eng::GameObject* imageHint = nullptr;
  eng::GameObject* textImageHint = nullptr;
  eng::GameObject* canvasRetryWait = nullptr;
  eng::GameObject* textStageNo = nullptr;
  eng::GameObject* canvasClear = nullptr;
  eng::GameObject* canvasClearHide = nullptr;
  eng::GameObject* textStageClearNo = nullptr;
  eng::GameObject* textStageClearNoHide = nullptr;
  eng::GameObject* textClear = nullptr;
  eng::GameObject* textClearHide = nullptr;
  eng::GameObject* canvasPauseHide = nullptr;
  // Built only where shown: the tutorial on stage 1, the all-clear window on the bonus stage
  // (the final stage's all-clear is its map sign); null elsewhere.
  eng::GameObject* canvasTutorial = nullptr;
  eng::GameObject* canvasAllClear = nullptr;
  eng::GameObject* canvasGetHolySword = nullptr;
  eng::GameObject* TextGetHolySword = nullptr;
  eng::GameObject* canvasGetTreasureItem = nullptr;
  eng::GameObject* TextGetTreasureItem = nullptr;
  eng::Handle<class BackGroundManager> backGround;
  eng::Handle<class BackGroundSunsetManager> backGroundSunset;
  eng::Handle<class BackGroundCloudManager> backGroundCloudFront1;
  eng::Handle<class BackGroundCloudManager> backGroundCloudFront2;
  eng::Handle<class BackGroundCloudManager> backGroundCloudBehind1;
  eng::Handle<class BackGroundCloudManager> backGroundCloudBehind2;
  eng::GameObject* backGroundFront = nullptr;
  eng::SpriteRenderer* spriteBackGroundFront = nullptr;

 private:
  static eng::SpriteSet EmptyHintSet() {
    return eng::SpriteSet("", std::vector<eng::ImageId>(HINT_MAX, eng::NO_IMAGE));
  }
  void BindOwnGrids();
  std::array<MapPassGrid**, 6> LayerFields();

  std::array<MapPassGrid, 6> mapPassOwn_;
  float aspectRatio = 0.0f;
  eng::Color buttonLeftColor{};
  eng::Color buttonRightColor{};
};

template <class F>
void GameManager::ForEachKindList(F&& f) const {
#define KOBUSHI_KIND_VISIT_LIST(Cls, arr, list, num, cap, base, holds) f(list);
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_VISIT_LIST)
#undef KOBUSHI_KIND_VISIT_LIST
}

template <class F>
void GameManager::ForEachKind(F&& f) {
#define KOBUSHI_KIND_VISIT(Cls, arr, list, num, cap, base, holds) f(#list, arr, list, num, static_cast<int32_t>(base));
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_VISIT)
#undef KOBUSHI_KIND_VISIT
}

template <class F>
void GameManager::ForEachKind(F&& f) const {
#define KOBUSHI_KIND_VISIT(Cls, arr, list, num, cap, base, holds) f(#list, arr, list, num, static_cast<int32_t>(base));
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_VISIT)
#undef KOBUSHI_KIND_VISIT
}

template <class F>
bool GameManager::VisitKindOf(TYPE t, SUB_TYPE s, F&& f) {
  (void)s;
#define KOBUSHI_KIND_MATCH(Cls, arr, list, num, cap, base, holds) \
  if (holds) {                                                  \
    f(arr, list, num);                                          \
    return true;                                                \
  }
  KOBUSHI_STAGE_KINDS(KOBUSHI_KIND_MATCH)
#undef KOBUSHI_KIND_MATCH
  return false;
}
