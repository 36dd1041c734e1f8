#include "objects/transform_box_manager.hpp"

#include <cstddef>
#include <vector>

#include "engine/services.hpp"
#include "objects/dynamite_switch_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using TYPE = ManagerBase::TYPE;
using STATE = ManagerBase::STATE;

// Frames after a hit until the box and its arms show the stage colour again.
constexpr int32_t FIX_COLOR_COUNT = 5;
// Cycle images the next turn to the vertical starts from.
constexpr int32_t ROTA_TO_V_FIRST_IMAGE = 5;
// Images of `spritesTransform`.
constexpr int32_t IMAGE_BOX_VERTICAL = 1;
constexpr int32_t IMAGE_BOX_HORIZONTAL = 3;
// An arm starts as a strip along its box's face: its box-side extent is minus half a chip.
constexpr float ARM_START_EXTENT = -16.0f;
// Arms draw behind the box, each in an order of its own so that each mask clips only its arm.
constexpr int32_t ARM_ORDER_BELOW = 100;

constexpr float UP = 2.0f;
constexpr float DOWN = 0.0f;
constexpr float LEFT = -1.0f;
constexpr float RIGHT = 1.0f;

bool Vertical(float dir) { return dir == UP || dir == DOWN; }

// The way back to the box from an arm pointing in `dir`.
float TowardsBox(float dir) {
  if (dir == UP) return DOWN;
  if (dir == DOWN) return UP;
  if (dir == LEFT) return RIGHT;
  return LEFT;
}

// Per arm direction: its image, the mask it draws in, and its smokes going out and coming back
// (offsets from the arm, mirroring and turn).
struct Smokes {
  float x1, y1, x2, y2, scaleX, scaleY, rotation;
};
struct ArmLook {
  int32_t image;
  int32_t maskImage;
  Smokes go;
  Smokes back;
};
const ArmLook& LookOf(float dir) {
  static const ArmLook up{4, 1, {-13, -7, 13, -7, 1, 1, 0}, {-13, 32, 13, 32, 1, -1, 0}};
  static const ArmLook down{5, 2, {-13, 7, 13, 7, 1, -1, 0}, {-13, -32, 13, -32, 1, 1, 0}};
  static const ArmLook left{6, 3, {7, 13, 7, -13, -1, 1, 90}, {-32, 13, -32, -13, 1, 1, -90}};
  static const ArmLook right{7, 4, {-7, 13, -7, -13, 1, 1, -90}, {32, 13, 32, -13, -1, 1, 90}};
  if (dir == UP) return up;
  if (dir == DOWN) return down;
  if (dir == LEFT) return left;
  return right;
}

eng::Handle<TransformBoxManager>& ArmField(TransformBoxManager& box, float dir) {
  if (dir == UP) return box.transformBoxManagerMoveUp;
  if (dir == DOWN) return box.transformBoxManagerMoveDown;
  if (dir == LEFT) return box.transformBoxManagerMoveLeft;
  return box.transformBoxManagerMoveRight;
}

// The extent on the arm's box side: the one that grows as the arm goes out.
float& BoxSideExtent(TransformBoxManager& arm) {
  if (arm.dir == UP) return arm.HITSPACE_DOWN;
  if (arm.dir == DOWN) return arm.HITSPACE_UP;
  if (arm.dir == LEFT) return arm.HITSPACE_RIGHT;
  return arm.HITSPACE_LEFT;
}

TransformBoxManager* TransformBoxOf(ManagerBase* mb) {
  if (mb == nullptr || (mb->type != TYPE::TRANSFORM_BOX && mb->type != TYPE::TRANSFORM_BOX_MOVE)) return nullptr;
  return static_cast<TransformBoxManager*>(mb);
}

void Show(ManagerBase& mb, eng::ImageId image) {
  if (mb.sprite != nullptr) mb.sprite->sprite = image;
}

void Tint(ManagerBase& mb, eng::Color color) {
  if (mb.sprite != nullptr) mb.sprite->color = color;
}

bool SameSet(const eng::SpriteSet& a, const eng::SpriteSet& b) {
  return a.name() == b.name() && a.images() == b.images();
}

int32_t Entry(const std::vector<int32_t>& table, int32_t at) {
  return at >= 0 && static_cast<size_t>(at) < table.size() ? table[static_cast<size_t>(at)] : 0;
}

bool Remains(const std::vector<int32_t>& table, int32_t at) {
  return at >= 0 && static_cast<size_t>(at) < table.size();
}

void MakeTransformBoxSmoke(const Smokes& s, TransformBoxManager& arm) {
  GameManager* gm = arm.gm;
  if (gm == nullptr || gm->transformBoxSmokeEffectTemplate == nullptr) return;
  const float offsets[2][2] = {{s.x1, s.y1}, {s.x2, s.y2}};
  for (const auto& offset : offsets) {
    eng::GameObject& o = arm.gameObject().world()->Instantiate(*gm->transformBoxSmokeEffectTemplate);
    o.transform.x = arm.posX() + offset[0];
    o.transform.y = arm.posY() + offset[1];
    o.transform.z = 0.0f;
    o.transform.scaleX = s.scaleX;
    o.transform.scaleY = s.scaleY;
    o.transform.rotation = s.rotation;
    if (auto* smoke = o.GetComponent<TransformBoxSmokeEffectManager>()) {
      smoke->transformBoxManager = eng::Handle<TransformBoxManager>(&arm);
      smoke->adjustX = offset[0];
      smoke->adjustY = offset[1];
    }
  }
}

int32_t FreeSlot(const GameManager& gm) {
  for (size_t slot = 0; slot < gm.transformBoxManager.size(); ++slot)
    if (gm.transformBoxManager[slot] == nullptr) return static_cast<int32_t>(slot);
  return -1;
}

// The arm of one direction, made once: a strip along the box's face that grows into a chip.
TransformBoxManager* MakeTransformBoxMove(TransformBoxManager& box, float dir) {
  GameManager* gm = box.gm;
  if (gm == nullptr || gm->transformBoxTemplate == nullptr) return nullptr;
  const int32_t slot = FreeSlot(*gm);
  if (slot < 0) return nullptr;
  eng::GameObject& o = box.gameObject().world()->Instantiate(*gm->transformBoxTemplate);
  TransformBoxManager* arm = o.GetComponent<TransformBoxManager>();
  if (arm == nullptr) return nullptr;
  arm->SetPosition(box.posX(), box.posY(), 0.0f);
  arm->gm = gm;
  arm->gravity = box.gravity;
  arm->type = TYPE::TRANSFORM_BOX_MOVE;
  if (arm->sprite != nullptr) {
    arm->sprite->sortingOrder += gm->maskNum - ARM_ORDER_BELOW;
    arm->sprite->maskInteraction = eng::MaskInteraction::VisibleInsideMask;
  }
  arm->ID = GameManager::TRANSFORM_BOX_ID_BASE + slot;
  arm->index = slot;
  arm->dir = dir;
  arm->liftDir = dir;
  const ArmLook& look = LookOf(dir);
  Show(*arm, arm->spritesTransform[look.image]);
  BoxSideExtent(*arm) = ARM_START_EXTENT;
  ArmField(box, dir) = eng::Handle<TransformBoxManager>(arm);

  arm->spritesDebrisSet = arm->spritesDebrisSub;
  Tint(*arm, gm->stageColor);
  arm->transformBoxManagerRoot = eng::Handle<TransformBoxManager>(&box);
  gm->transformBoxManager[static_cast<size_t>(slot)] = arm;
  gm->transformBoxManagerList.push_back(arm);
  gm->transformBoxNum++;
  Common::SetMask(arm, look.maskImage);
  return arm;
}

// A vertical arm that cannot go on presses the dynamite switches it runs into: an up arm every
// one above it, a down arm only when nothing but switches lies below.
bool CheckHitDynamiteSwitch(TransformBoxManager& arm, float dir) {
  GameManager* gm = arm.gm;
  if (gm == nullptr || gm->dynamiteSwitchNum <= 0) return false;
  bool pressed = false;
  if (dir == UP) {
    for (ManagerBase* mb : Util::GetHitMBdirObjectList_FixObjectPlayer(&arm, UP, -1)) {
      if (mb->type != TYPE::DYNAMITE_SWITCH) continue;
      DynamiteSwitchCalc(static_cast<DynamiteSwitchManager&>(*mb));
      pressed = true;
    }
    return pressed;
  }
  const Util::ObjectList below = Util::GetHitMBdirObjectList_FixObjectBFloorPlayer(&arm, DOWN, -1);
  if (below.empty()) return false;
  for (const ManagerBase* mb : below)
    if (mb->type != TYPE::DYNAMITE_SWITCH) return false;
  for (ManagerBase* mb : below) DynamiteSwitchCalc(static_cast<DynamiteSwitchManager&>(*mb));
  return true;
}

// One unit out. The arm's position travels with its tip; its body is joined back to the box
// one row at a time. A blocked unit is not gained.
void TransformBoxMoveGoAction(TransformBoxManager& arm) {
  const float dir = arm.dir;
  Common::InitPushObjectCalcFlag();
  arm.LiftCalc(true);
  if (arm.transformNotPush) {
    const bool pressed = Vertical(dir) && CheckHitDynamiteSwitch(arm, dir);
    if (pressed) {
      arm.transformNotPush = false;
      Common::InitPushObjectCalcFlag();
      arm.LiftCalc(true);
    }
    if (!pressed || arm.transformNotPush) {
      arm.transformNotPush = false;
      return;
    }
  }
  Util::UpdateMapPassMBdir_Fix(&arm, TowardsBox(dir));
  BoxSideExtent(arm) += 1.0f;
  arm.actionGoMoveValue++;
  arm.transformNotPush = false;
}

// One unit back: the arm gives up its row at the box and comes one unit closer, until it is
// home.
void TransformBoxMoveBackAction(TransformBoxManager& arm, const TransformBoxManager& box) {
  if (arm.posX() == box.posX() && arm.posY() == box.posY()) return;
  Util::UpdateMapPassMBdirInnerClear_Fix(&arm, TowardsBox(arm.dir));
  BoxSideExtent(arm) -= 1.0f;
  Common::InitPushObjectCalcFlag();
  arm.LiftCalc(true);
  // Only the go step reads the flag; a blocked way back must not count against the next unit out.
  arm.transformNotPush = false;
}

// The catch-up of an arm that was blocked: the tail of the extension schedule is replayed for
// the units still missing, one burst at a time.
void CheckGoMoveRemain(TransformBoxManager& box, TransformBoxManager& arm) {
  if (arm.actionGoMoveValue >= TransformBoxManager::ARM_LENGTH) return;
  if (!arm.actionGoRemainNextFlag) {
    const int32_t missing = TransformBoxManager::ARM_LENGTH - arm.actionGoMoveValue;
    int32_t after = 0;  // units of the entries after k
    for (int32_t k = static_cast<int32_t>(box.actionGoSpeed.size()) - 1; k >= 0; --k) {
      const int32_t speed = Entry(box.actionGoSpeed, k);
      if (after + speed >= missing) {
        const int32_t wait = k == 0 ? Entry(box.actionGoTiming, 0)
                                    : Entry(box.actionGoTiming, k) - Entry(box.actionGoTiming, k - 1);
        arm.actionGoRemainSpeed = missing - after;
        arm.actionGoRemainNextTiming = wait == 0 ? 1 : wait;
        arm.actionGoRemainNextTimingCount = 0;
        arm.actionGoRemainNextFlag = true;
        break;
      }
      after += speed;
    }
    if (!arm.actionGoRemainNextFlag) return;  // a schedule shorter than the arm: nothing to replay
  }
  arm.actionGoRemainNextTimingCount++;
  if (arm.actionGoRemainNextTimingCount != arm.actionGoRemainNextTiming) return;
  for (int32_t i = 0; i < arm.actionGoRemainSpeed; ++i) TransformBoxMoveGoAction(arm);
  arm.actionGoRemainNextFlag = false;
}

// The arm of a go phase: made the first time, shown again later, with its two smokes.
void SetTransformBoxMoveGo(TransformBoxManager& box, float dir) {
  Show(box, box.spritesTransform[Vertical(dir) ? IMAGE_BOX_VERTICAL : IMAGE_BOX_HORIZONTAL]);
  TransformBoxManager* arm = ArmField(box, dir).get();
  if (arm == nullptr) {
    arm = MakeTransformBoxMove(box, dir);
  } else {
    arm->liftDir = dir;
    Show(*arm, arm->spritesTransform[LookOf(dir).image]);
  }
  if (arm != nullptr) MakeTransformBoxSmoke(LookOf(dir).go, *arm);
}

void SetTransformBoxMoveBack(TransformBoxManager& box, float dir) {
  TransformBoxManager* arm = ArmField(box, dir).get();
  if (arm == nullptr) return;
  arm->liftDir = TowardsBox(dir);
  MakeTransformBoxSmoke(LookOf(dir).back, *arm);
}

// An accepted punch ends the go phase: the arms' counts, and any catch-up they still waited
// for, start afresh, so that no burst of this phase lands in the next one.
void EndGoPhase(TransformBoxManager& arm) {
  arm.actionGoMoveValue = 0;
  arm.actionGoRemainNextFlag = false;
  arm.actionGoRemainNextTimingCount = 0;
}

// The start animation and the turns: images at the table's counter values, 21 frames in all.
void ShowPhase(TransformBoxManager& box, int32_t& counter, const std::vector<int32_t>& timing, int32_t& timingNum,
               int32_t endTiming, STATE nextState) {
  if (Remains(timing, timingNum) && counter == Entry(timing, timingNum)) {
    Show(box, box.sprites[box.spriteNum]);
    box.spriteNum++;
    timingNum++;
  }
  if (counter == endTiming) {
    timingNum = 0;
    counter = 0;
    box.state = nextState;
  } else {
    counter++;
  }
}

void TransformBoxMoveGo(TransformBoxManager& box, STATE nextState, float dir1, float dir2) {
  int32_t& counter = box.transformBoxMoveGoCount;
  if (counter == 0) {
    SetTransformBoxMoveGo(box, dir1);
    SetTransformBoxMoveGo(box, dir2);
    if (!SameSet(box.spritesDebrisSet, box.spritesDebrisRootOnly))
      box.spritesDebrisSet =
          box.transformBoxManagerMoveLeft.alive() ? box.spritesDebrisRootOnly : box.spritesDebrisRootAndSubTwo;
  }
  TransformBoxManager* arm1 = ArmField(box, dir1).get();
  TransformBoxManager* arm2 = ArmField(box, dir2).get();
  if (Remains(box.actionGoTiming, box.actionGoTimingNum) &&
      counter == Entry(box.actionGoTiming, box.actionGoTimingNum)) {
    const int32_t units = Entry(box.actionGoSpeed, box.actionGoSpeedNum);
    for (int32_t i = 0; i < units; ++i) {
      if (arm1 != nullptr) TransformBoxMoveGoAction(*arm1);
      if (arm2 != nullptr) TransformBoxMoveGoAction(*arm2);
    }
    box.actionGoTimingNum++;
    box.actionGoSpeedNum++;
  }
  const bool burstsDone = !Remains(box.actionGoTiming, box.actionGoTimingNum) &&
                          (box.actionGoTiming.empty() || counter > box.actionGoTiming.back());
  if (burstsDone) {
    if (arm1 != nullptr) CheckGoMoveRemain(box, *arm1);
    if (arm2 != nullptr) CheckGoMoveRemain(box, *arm2);
  }
  if (counter == box.actionGoEndTiming) box.notChange = false;
  if (counter > box.actionGoEndTiming && box.notChange) {
    box.actionGoTimingNum = 0;
    box.actionGoSpeedNum = 0;
    counter = 0;
    if (arm1 != nullptr) EndGoPhase(*arm1);
    if (arm2 != nullptr) EndGoPhase(*arm2);
    box.state = nextState;
  } else {
    counter++;
  }
}

void TransformBoxMoveBack(TransformBoxManager& box, STATE nextState, float dir1, float dir2) {
  int32_t& counter = box.transformBoxMoveBackCount;
  if (counter == 0) {
    SetTransformBoxMoveBack(box, dir1);
    SetTransformBoxMoveBack(box, dir2);
  }
  TransformBoxManager* arm1 = ArmField(box, dir1).get();
  TransformBoxManager* arm2 = ArmField(box, dir2).get();
  if (Remains(box.actionBackTiming, box.actionBackTimingNum) &&
      counter == Entry(box.actionBackTiming, box.actionBackTimingNum)) {
    const int32_t units = Entry(box.actionBackSpeed, box.actionBackSpeedNum);
    for (int32_t i = 0; i < units; ++i) {
      if (arm1 != nullptr) TransformBoxMoveBackAction(*arm1, box);
      if (arm2 != nullptr) TransformBoxMoveBackAction(*arm2, box);
    }
    box.actionBackTimingNum++;
    box.actionBackSpeedNum++;
  }
  if (counter != box.actionBackEndTiming) {
    counter++;
    return;
  }
  box.actionBackTimingNum = 0;
  box.actionBackSpeedNum = 0;
  counter = 0;
  box.state = nextState;
  Show(box, box.sprites[box.spriteNum - 1]);
  if (arm1 != nullptr) Show(*arm1, eng::NO_IMAGE);
  if (arm2 != nullptr) Show(*arm2, eng::NO_IMAGE);
  if (nextState == STATE::TRANSFORM_BOX_ROTA_TO_V) box.spriteNum = ROTA_TO_V_FIRST_IMAGE;
}

void PunchHit(PlayerManager& player, ManagerBase& mb) {
  SoundManager::Play(SoundManager::sounds.transformStartSE);
  GameManager* gm = player.gm;
  if (gm == nullptr || gm->punchHitEffectTemplate == nullptr) return;
  eng::GameObject& o = player.gameObject().world()->Instantiate(*gm->punchHitEffectTemplate);
  o.transform.x = mb.posX();
  o.transform.y = mb.posY();
  o.transform.z = 0.0f;
}
}  // namespace

void TransformBoxCalc(TransformBoxManager& box) {
  if (box.count == FIX_COLOR_COUNT && box.gm != nullptr) Tint(box, box.gm->stageColor);
  box.count++;
  if (!box.transformBoxAction) return;
  switch (box.state) {
    case STATE::TRANSFORM_BOX_START:
      ShowPhase(box, box.transformBoxStartCount, box.actionStartTiming, box.actionStartTimingNum,
                box.actionStartEndTiming, STATE::TRANSFORM_BOX_ROTA_TO_V);
      break;
    case STATE::TRANSFORM_BOX_ROTA_TO_V:
      ShowPhase(box, box.transformBoxRotaCount, box.actionRotaTiming, box.actionRotaTimingNum,
                box.actionRotaEndTiming, STATE::TRANSFORM_BOX_MOVE_V_GO);
      break;
    case STATE::TRANSFORM_BOX_MOVE_V_GO:
      TransformBoxMoveGo(box, STATE::TRANSFORM_BOX_MOVE_V_BACK, UP, DOWN);
      break;
    case STATE::TRANSFORM_BOX_MOVE_V_BACK:
      TransformBoxMoveBack(box, STATE::TRANSFORM_BOX_ROTA_TO_H, UP, DOWN);
      break;
    case STATE::TRANSFORM_BOX_ROTA_TO_H:
      ShowPhase(box, box.transformBoxRotaCount, box.actionRotaTiming, box.actionRotaTimingNum,
                box.actionRotaEndTiming, STATE::TRANSFORM_BOX_MOVE_H_GO);
      break;
    case STATE::TRANSFORM_BOX_MOVE_H_GO:
      TransformBoxMoveGo(box, STATE::TRANSFORM_BOX_MOVE_H_BACK, LEFT, RIGHT);
      break;
    case STATE::TRANSFORM_BOX_MOVE_H_BACK:
      TransformBoxMoveBack(box, STATE::TRANSFORM_BOX_ROTA_TO_V, LEFT, RIGHT);
      break;
    default: break;
  }
}

ManagerBase* TransformRootOf(ManagerBase* mb) {
  TransformBoxManager* part = TransformBoxOf(mb);
  if (part == nullptr) return nullptr;
  return part->IsArm() ? part->transformBoxManagerRoot.get() : part;
}

void PunchTransformBox(PlayerManager& player, ManagerBase* mb, ManagerBase* rootBase) {
  TransformBoxManager* part = TransformBoxOf(mb);
  TransformBoxManager* root = TransformBoxOf(rootBase);
  if (part == nullptr || root == nullptr) return;
  if (!root->transformBoxAction) {
    // Only the box itself starts; an arm exists only once it has.
    if (part != root) return;
    PunchHit(player, *root);
    Tint(*root, player.attackColorBlue);
    root->transformBoxAction = true;
    root->state = STATE::TRANSFORM_BOX_START;
    root->notChange = true;
    root->count = 0;
    return;
  }
  if (root->notChange) return;
  PunchHit(player, *part);
  Tint(*root, player.attackColorBlue);
  root->count = 0;
  if (GameManager* gm = root->gm) {
    for (TransformBoxManager* other : gm->transformBoxManagerList) {
      if (other == root || TransformRootOf(other) != root) continue;
      Tint(*other, player.attackColorBlue);
      other->count = 0;
    }
  }
  root->notChange = true;
}

void ResetTransformPart(ManagerBase* part) { part->count = 0; }

void TransformBoxSmokeEffectManager::Update() {
  if (GameManager::pause) return;
  if (const TransformBoxManager* arm = transformBoxManager.get()) {
    gameObject().transform.x = arm->posX() + adjustX;
    gameObject().transform.y = arm->posY() + adjustY;
  }
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

void DefineTransformBoxTemplates(eng::Templates& templates) {
  if (templates.Find("transformBoxSmokeEffectTemplate") != nullptr) return;
  templates.Define("transformBoxSmokeEffectTemplate", [](eng::GameObject& o) {
    o.AddComponent<eng::SpriteRenderer>().SetLayer("Effect");
    o.AddComponent<TransformBoxSmokeEffectManager>().sprites =
        eng::services().assets.Sprites("transformBoxSmokeEffect.sprites");
  });
}
