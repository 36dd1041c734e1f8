/*
 * Builds a stage from its grid of cell codes. DrawMap walks the grid, BuildCell looks each code up
 * as a recipe and finds the cell's centre, and MakeObject sends each object of the recipe to
 * MakeListed, MakeGoal or MakePlayer by kind. These clone a prototype, enter it in the GameManager
 * registry and fill its fields, and fields a recipe leaves unset keep the prototype's values. The
 * registry's counters are shared by all cells: they give each listed object its slot and ID, so
 * the walking order decides the numbering.
 */
#include <array>
#include <vector>

#include "construction/cell_table.hpp"
#include "construction/recipe_sets.hpp"
#include "construction/stage_builder.hpp"
#include "construction/stage_layouts.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace construction {

namespace {

using TYPE = ManagerBase::TYPE;

// The loops in DrawMap take their bounds from GameManager, so these must agree with the LAYOUT
// sizes; if one side changes alone, the build stops here.
static_assert(GameManager::STAGE_MAP_NUM == LAYOUT_SLICE_NUM);
static_assert(GameManager::MAP_HEIGHT_CHIP_NUM == LAYOUT_ROWS && GameManager::MAP_WIDTH_CHIP_NUM == LAYOUT_COLUMNS);
static_assert(GameManager::MAP_HEIGHT_CHIP_NUM_END == LAYOUT_ROWS_END &&
              GameManager::MAP_WIDTH_CHIP_NUM_END == LAYOUT_COLUMNS_END);

constexpr float PLAYER_MOVE_SPEED = 2.0f;
constexpr float PLAYER_JUMP_POWER = 5.5f;
constexpr float PLAYER_PUSH_POWER = 15.0f;
constexpr float PLAYER_PUSH_SPEED = 1.0f;
// Masked objects sort below everything else of their layer, in the order their masks are made.
constexpr int32_t MASKED_ORDER_OFFSET = -100;

using RegisterFn = void (*)(ManagerBase*, int32_t);

// What the recipe needs of one listed kind of the registry.
template <class T, size_t N>
struct KindSlots {
  std::array<T*, N>& array;
  std::vector<T*>& list;
  int32_t& num;
  int32_t limit;  // make nothing once the counter is above this
  // An object's ID is this plus its slot: with a base of 1000, the object in slot 4 gets ID 1004.
  int32_t idBase;
  eng::GameObject* prototype;
  TYPE type;
  RegisterFn registerOnGrid;  // null: found through its list only
  bool setsGravity;
};

// A kind whose builder limit is its array's last slot.
template <class T, size_t N>
KindSlots<T, N> Slots(std::array<T*, N>& array, std::vector<T*>& list, int32_t& num, int32_t idBase,
                      eng::GameObject* prototype, TYPE type, RegisterFn registerOnGrid, bool setsGravity) {
  // N comes from the array's type, so the limit follows when the array is resized. With 3 slots
  // the limit is 2: counters 0, 1 and 2 pass the test in MakeListed and 3 is refused. The values
  // are matched to the members by position, so both orders must change together.
  return {array, list, num, static_cast<int32_t>(N) - 1, idBase, prototype, type, registerOnGrid, setsGravity};
}

// Punching and transform boxes: the builder fills only the first slots, the rest are for arms.
template <class T, size_t N>
KindSlots<T, N> RootSlots(KindSlots<T, N> kind, int32_t rootMax) {
  // Changes only this copy, while its references still reach the registry. A root maximum of 4
  // gives limit 3, so slots 0 to 3 can be filled here and a fifth object is refused even if the
  // array is longer.
  kind.limit = rootMax - 1;
  return kind;
}

ManagerBase::POSITION_TYPE PositionTypeOf(Mount m) {
  switch (m) {
    case Mount::Top: return ManagerBase::POSITION_TYPE::TOP;
    case Mount::Bottom: return ManagerBase::POSITION_TYPE::BOTTOM;
    case Mount::Left: return ManagerBase::POSITION_TYPE::LEFT;
    case Mount::Right: return ManagerBase::POSITION_TYPE::RIGHT;
    case Mount::None: break;
  }
  return ManagerBase::POSITION_TYPE::NONE;
}

void SetHitSpace(ManagerBase& mb, const HitSpace& h) {
  mb.HITSPACE_UP = h.up;
  mb.HITSPACE_DOWN = h.down;
  mb.HITSPACE_LEFT = h.left;
  mb.HITSPACE_RIGHT = h.right;
}

eng::GameObject& Make(GameManager& gm, eng::GameObject& prototype) {
  return gm.gameObject().world()->Instantiate(prototype);
}

// Recipe steps 3 to 6: position and drawing, gm, kind and variant fields, image and sorting.
void SetUp(GameManager& gm, ManagerBase& mb, const ObjectRecipe& p, float cx, float cy, TYPE type, bool setsGravity) {
  // dx and dy shift the object from the cell's centre. Later steps read the place back:
  // SetKindFields takes the resting height from it, and the goal's light copies it.
  mb.SetPosition(cx + p.dx, cy + p.dy, 0.0f);
  eng::Transform& drawn = mb.gameObject().transform;
  if (p.rotation != 0.0f) drawn.rotation = p.rotation;
  if (p.scale) {
    drawn.scaleX = p.scale->x;
    drawn.scaleY = p.scale->y;
  }
  mb.gm = &gm;
  if (setsGravity) mb.gravity = gm.gravity;
  mb.type = type;
  if (p.subType) mb.subType = *p.subType;
  if (p.moveState) mb.moveState = *p.moveState;
  if (p.mount != Mount::None) mb.positionType = PositionTypeOf(p.mount);
  if (p.canBreak) mb.canBreak = true;
  // Has to precede the image choice below: ImageSet::Sprites reads mb.sprites, so swapping later
  // would show an image from the replaced set.
  SwapSets(mb, p.swap);
  if (mb.sprite == nullptr) return;
  // Clear is handled apart because ImageSetOf returns null for it just as for Keep, and null
  // leaves the present image in place.
  if (p.imageSet == ImageSet::Clear) {
    mb.sprite->sprite = eng::NO_IMAGE;
  } else if (const eng::SpriteSet* images = ImageSetOf(mb, p.imageSet)) {
    mb.sprite->sprite = (*images)[p.imageIndex];
  }
  if (p.sortingLayer != nullptr) mb.sprite->SetLayer(p.sortingLayer);
  if (p.sortingOrder) mb.sprite->sortingOrder = *p.sortingOrder;
  // Added to the order set just above, or to the prototype's when the recipe gives none. With
  // order 5 and maskNum 3 the result is 5 + 3 - 100 = -92. MakeListed calls SetMask only later, so
  // maskNum is read as it stood before that call.
  if (p.masked) mb.sprite->sortingOrder += gm.maskNum + MASKED_ORDER_OFFSET;
}

// After ID and index: facing, and the fields one code alone sets.
void SetFacing(ManagerBase& mb, const ObjectRecipe& p) {
  // The callback goes last, so it can override turn, dir and liftDir and may rely on ID and index.
  // SetBody follows, so a hit space, weight or durability given in the recipe overwrites what the
  // callback wrote.
  if (p.turn) mb.turn = *p.turn;
  if (p.dir) mb.dir = *p.dir;
  if (p.liftDir) mb.liftDir = *p.liftDir;
  if (p.setUp != nullptr) p.setUp(mb);
}

// Recipe steps 8 and 9: hit space, weight, durability, debris and break sound.
void SetBody(ManagerBase& mb, const ObjectRecipe& p) {
  if (p.hit) SetHitSpace(mb, *p.hit);
  if (p.weight) mb.weight = *p.weight;
  if (p.durability) {
    mb.durabilityMax = *p.durability;
    mb.durabilityNow = mb.durabilityMax;
    mb.durabilityMove = mb.durabilityMax;
  }
  // Null from DebrisSetOf means the record has no such set, and the debris it already has stays.
  // SetUp ran SwapSets earlier, so DebrisSet::Own yields the swapped debris where a swap took
  // place.
  if (p.debris != DebrisSet::Keep)
    if (const eng::SpriteSet* debris = DebrisSetOf(mb, p.debris)) mb.spritesDebrisSet = *debris;
  // Keep has to be tested first: ClipOf answers NO_CLIP for it, which would erase the prototype's
  // sound.
  if (p.breakSound != BreakSound::Keep) mb.breakSE = ClipOf(p.breakSound);
}

// What a kind itself asks of every object the builder makes of it, before it is listed.
void SetKindFields(ManagerBase& mb, const ObjectRecipe& p, TYPE type) {
  // The casts rely on type matching the component MakeListed fetched, which holds because
  // MakeObject passes both from the same case.
  switch (type) {
    case TYPE::STAGE_ITEM:
      // It bobs around where it was placed, alternating the two images from the one shown.
      mb.neutralY = mb.posY();
      static_cast<StageItemManager&>(mb).spriteNum = p.imageIndex;
      break;
    case TYPE::LASER_BIG_BATTERY:
      // Its cycle marks exist before the first frame.
      static_cast<LaserBigBatteryManager&>(mb).SetChargeStart();
      break;
    case TYPE::LANDING_FLOOR:
      static_cast<LandingFloorManager&>(mb).onFlag = true;
      break;
    default: break;
  }
}

// Step 11: once as it stands, or once per entry of the code's registrations.
void Register(ManagerBase& mb, const ObjectRecipe& p, RegisterFn registerOnGrid) {
  // Without registrations the object is entered once with the hit space it already has, and
  // finalHit is not looked at.
  if (p.registrations.empty()) {
    registerOnGrid(&mb, -1);
    return;
  }
  for (const HitSpace& h : p.registrations) {
    SetHitSpace(mb, h);
    registerOnGrid(&mb, -1);
  }
  // Without finalHit the object keeps the hit space of the last entry.
  if (p.finalHit) SetHitSpace(mb, *p.finalHit);
}

// The twelve-step recipe for a kind with an array, a list and a counter. False when the kind
// is full: nothing is made.
template <class T, size_t N>
bool MakeListed(GameManager& gm, const KindSlots<T, N>& kind, const ObjectRecipe& p, float cx, float cy) {
  // Tested before cloning, so a full kind leaves no stray object in the world.
  if (kind.num > kind.limit) return false;
  T* mb = Make(gm, *kind.prototype).template GetComponent<T>();
  kind.array[static_cast<size_t>(kind.num)] = mb;
  SetUp(gm, *mb, p, cx, cy, kind.type, kind.setsGravity);
  // Slot, ID and index all come from the counter before it is raised, so array[index] is the
  // object itself.
  mb->ID = kind.num + kind.idBase;
  mb->index = kind.num;
  SetFacing(*mb, p);
  SetBody(*mb, p);
  SetKindFields(*mb, p, kind.type);
  kind.list.push_back(mb);
  // A kind with no grid function skips Register altogether, so registrations and finalHit in its
  // recipe have no effect.
  if (kind.registerOnGrid != nullptr) Register(*mb, p, kind.registerOnGrid);
  if (p.masked) Common::SetMask(mb, 0);
  // Raised last: the steps above, including the grid and mask calls, still see the counter equal
  // to this object's index.
  ++kind.num;
  // Read after the recipe's setUp has run, so a liftFlag set there is counted too.
  if (mb->liftFlag) ++gm.liftNum;
  return true;
}

// The goal and the player: no capacity, no list, a fixed ID, and the registry's single
// reference, which a later cell of the same code would take over.
template <class T>
T* MakeSingle(GameManager& gm, eng::GameObject& prototype, T*& reference, const ObjectRecipe& p, float cx, float cy,
              TYPE type, int32_t id, bool setsGravity) {
  // SetFacing is not called on this path, so turn, dir, liftDir and setUp in a goal's or player's
  // recipe have no effect.
  T* mb = Make(gm, prototype).template GetComponent<T>();
  reference = mb;
  SetUp(gm, *mb, p, cx, cy, type, setsGravity);
  mb->ID = id;
  mb->index = 0;
  return mb;
}

// Finishes the goal that MakeSingle made. SetBody has to set the hit space before the goal goes on
// the grid, and a recipe without onGrid leaves it off the grid entirely.
void MakeGoal(GameManager& gm, const ObjectRecipe& p, float cx, float cy) {
  GoalManager* goal =
      MakeSingle(gm, *gm.goalTemplate, gm.goalManager, p, cx, cy, TYPE::GOAL, GameManager::GOAL_ID_BASE, false);
  SetBody(*goal, p);
  if (p.onGrid) Util::UpdateMapPassMB_BObj(goal, -1);
  if (p.lightEffect) {
    eng::GameObject& light = Make(gm, *gm.goalNextStageLightEffectTemplate);
    light.transform.x = goal->posX();
    light.transform.y = goal->posY();
    light.transform.z = goal->posZ();
  }
}

void MakePlayer(GameManager& gm, const ObjectRecipe& p, float cx, float cy) {
  PlayerManager* player = MakeSingle(gm, *gm.playerTemplate, gm.playerManager, p, cx, cy, TYPE::PLAYER,
                                     GameManager::PLAYER_ID_BASE, true);
  player->moveSpeed = PLAYER_MOVE_SPEED;
  player->jumpPower = PLAYER_JUMP_POWER;
  player->pushPower = PLAYER_PUSH_POWER;
  player->pushSpeed = PLAYER_PUSH_SPEED;
  player->canPunch = true;
  // Image flip, turn and dir describe one facing and have to change together; without faceLeft
  // they keep the prototype's values.
  if (p.faceLeft) {
    if (player->sprite != nullptr) player->sprite->flipX = true;
    player->turn = true;
    player->dir = -1.0f;
  }
  SetBody(*player, p);
  Util::UpdateMapPassMB_Player(player, -1);
}

// One object of a cell. False when its kind is full, which ends the cell.
bool MakeObject(GameManager& gm, const ObjectRecipe& p, float cx, float cy) {
  using G = GameManager;
  // Each case ties together the registry members of one kind. The compiler checks that array and
  // list hold the same type, but the counter is a plain integer and the ID base and TYPE are plain
  // values, so one copied from another kind would still build and mix up slots or IDs.
  switch (p.kind) {
    case CellKind::Block:
      return MakeListed(gm, Slots(gm.blockManager, gm.blockManagerList, gm.blockNum, G::BLOCK_ID_BASE,
                                  gm.blockTemplate, TYPE::BLOCK, Util::UpdateMapPassMB_Fix, false), p, cx, cy);
    case CellKind::Box:
      return MakeListed(gm, Slots(gm.boxManager, gm.boxManagerList, gm.boxNum, G::BOX_ID_BASE, gm.boxTemplate,
                                  TYPE::BOX, Util::UpdateMapPassMB_Object, true), p, cx, cy);
    case CellKind::Trap:
      return MakeListed(gm, Slots(gm.trapManager, gm.trapManagerList, gm.trapNum, G::TRAP_ID_BASE,
                                  gm.trapTemplate, TYPE::TRAP, Util::UpdateMapPassMB_Trap, true), p, cx, cy);
    case CellKind::FloatFloor:
      return MakeListed(gm, Slots(gm.floatFloorManager, gm.floatFloorManagerList, gm.floatFloorNum,
                                  G::FLOAT_FLOOR_ID_BASE, gm.floatFloorTemplate, TYPE::FLOAT_FLOOR,
                                  Util::UpdateMapPassMB_BFloor, false), p, cx, cy);
    case CellKind::MultiSwitch:
      return MakeListed(gm, Slots(gm.multiSwitchManager, gm.multiSwitchManagerList, gm.multiSwitchNum,
                                  G::MULTI_SWITCH_ID_BASE, gm.multiSwitchTemplate, TYPE::MULTI_SWITCH,
                                  Util::UpdateMapPassMB_BObj, false), p, cx, cy);
    case CellKind::MultiSwitchDoor:
      return MakeListed(gm, Slots(gm.multiSwitchDoorManager, gm.multiSwitchDoorManagerList, gm.multiSwitchDoorNum,
                                  G::MULTI_SWITCH_DOOR_ID_BASE, gm.multiSwitchDoorTemplate, TYPE::MULTI_SWITCH_DOOR,
                                  Util::UpdateMapPassMB_Fix, false), p, cx, cy);
    case CellKind::DirLeftFloor:
      return MakeListed(gm, Slots(gm.dirLeftFloorManager, gm.dirLeftFloorManagerList, gm.dirLeftFloorNum,
                                  G::DIR_LEFT_FLOOR_ID_BASE, gm.dirLeftFloorTemplate, TYPE::DIR_LEFT_FLOOR,
                                  Util::UpdateMapPassMB_BObj, false), p, cx, cy);
    case CellKind::DirRightFloor:
      return MakeListed(gm, Slots(gm.dirRightFloorManager, gm.dirRightFloorManagerList, gm.dirRightFloorNum,
                                  G::DIR_RIGHT_FLOOR_ID_BASE, gm.dirRightFloorTemplate, TYPE::DIR_RIGHT_FLOOR,
                                  Util::UpdateMapPassMB_BObj, false), p, cx, cy);
    case CellKind::LaserLittleBattery:
      return MakeListed(gm, Slots(gm.laserLittleBatteryManager, gm.laserLittleBatteryManagerList,
                                  gm.laserLittleBatteryNum, G::LASER_LITTLE_BATTERY_ID_BASE,
                                  gm.laserLittleBatteryTemplate, TYPE::LASER_LITTLE_BATTERY,
                                  Util::UpdateMapPassMB_Fix, true), p, cx, cy);
    case CellKind::LaserBigBattery:
      return MakeListed(gm, Slots(gm.laserBigBatteryManager, gm.laserBigBatteryManagerList, gm.laserBigBatteryNum,
                                  G::LASER_BIG_BATTERY_ID_BASE, gm.laserBigBatteryTemplate, TYPE::LASER_BIG_BATTERY,
                                  Util::UpdateMapPassMB_Fix, true), p, cx, cy);
    case CellKind::StageItem:
      return MakeListed(gm, Slots(gm.stageItemManager, gm.stageItemManagerList, gm.stageItemNum,
                                  G::STAGE_ITEM_ID_BASE, gm.stageItemTemplate, TYPE::STAGE_ITEM, nullptr, false),
                        p, cx, cy);
    case CellKind::PunchingBox:
      return MakeListed(gm, RootSlots(Slots(gm.punchingBoxManager, gm.punchingBoxManagerList, gm.punchingBoxNum,
                                            G::PUNCHING_BOX_ID_BASE, gm.punchingBoxTemplate, TYPE::PUNCHING_BOX,
                                            Util::UpdateMapPassMB_Object, true),
                                      G::PUNCHING_BOX_ROOT_MAX), p, cx, cy);
    case CellKind::CollapseFloor:
      return MakeListed(gm, Slots(gm.collapseFloorManager, gm.collapseFloorManagerList, gm.collapseFloorNum,
                                  G::COLLAPSE_FLOOR_ID_BASE, gm.collapseFloorTemplate, TYPE::COLLAPSE_FLOOR,
                                  Util::UpdateMapPassMB_Fix, false), p, cx, cy);
    case CellKind::LandingFloor:
      return MakeListed(gm, Slots(gm.landingFloorManager, gm.landingFloorManagerList, gm.landingFloorNum,
                                  G::LANDING_FLOOR_ID_BASE, gm.landingFloorTemplate, TYPE::LANDING_FLOOR,
                                  Util::UpdateMapPassMB_Fix, false), p, cx, cy);
    case CellKind::KeyBox:
      return MakeListed(gm, Slots(gm.keyBoxManager, gm.keyBoxManagerList, gm.keyBoxNum, G::KEY_BOX_ID_BASE,
                                  gm.keyBoxTemplate, TYPE::KEY_BOX, Util::UpdateMapPassMB_Object, true), p, cx, cy);
    case CellKind::TransformBox:
      return MakeListed(gm, RootSlots(Slots(gm.transformBoxManager, gm.transformBoxManagerList, gm.transformBoxNum,
                                            G::TRANSFORM_BOX_ID_BASE, gm.transformBoxTemplate, TYPE::TRANSFORM_BOX,
                                            Util::UpdateMapPassMB_Fix, false),
                                      G::TRANSFORM_BOX_ROOT_MAX), p, cx, cy);
    case CellKind::DynamiteSwitch:
      return MakeListed(gm, Slots(gm.dynamiteSwitchManager, gm.dynamiteSwitchManagerList, gm.dynamiteSwitchNum,
                                  G::DYNAMITE_SWITCH_ID_BASE, gm.dynamiteSwitchTemplate, TYPE::DYNAMITE_SWITCH,
                                  Util::UpdateMapPassMB_Object, true), p, cx, cy);
    case CellKind::Dynamite:
      return MakeListed(gm, Slots(gm.dynamiteManager, gm.dynamiteManagerList, gm.dynamiteNum, G::DYNAMITE_ID_BASE,
                                  gm.dynamiteTemplate, TYPE::DYNAMITE, Util::UpdateMapPassMB_Object, true), p, cx, cy);
    case CellKind::AttentionVmove:
      return MakeListed(gm, Slots(gm.attentionVmoveManager, gm.attentionVmoveManagerList, gm.attentionVmoveNum,
                                  G::ATTENTION_V_MOVE_ID_BASE, gm.attentionVmoveTemplate, TYPE::ATTENTION_V_MOVE,
                                  nullptr, false), p, cx, cy);
    case CellKind::HolySword:
      return MakeListed(gm, Slots(gm.holySwordManager, gm.holySwordManagerList, gm.holySwordNum,
                                  G::HOLY_SWORD_ID_BASE, gm.holySwordTemplate, TYPE::HOLY_SWORD,
                                  Util::UpdateMapPassMB_BObj, true), p, cx, cy);
    case CellKind::HolySwordPedestal:
      return MakeListed(gm, Slots(gm.holySwordPedestalManager, gm.holySwordPedestalManagerList,
                                  gm.holySwordPedestalNum, G::HOLY_SWORD_PEDESTAL_ID_BASE,
                                  gm.holySwordPedestalTemplate, TYPE::HOLY_SWORD_PEDESTAL, Util::UpdateMapPassMB_Fix,
                                  false), p, cx, cy);
    case CellKind::TreasureBox:
      return MakeListed(gm, Slots(gm.treasureBoxManager, gm.treasureBoxManagerList, gm.treasureBoxNum,
                                  G::TREASURE_BOX_ID_BASE, gm.treasureBoxTemplate, TYPE::TREASURE_BOX,
                                  Util::UpdateMapPassMB_BObj, true), p, cx, cy);
    // The goal and the player have no limit to reach, so they report success and the rest of the
    // cell is built.
    case CellKind::Goal:
      MakeGoal(gm, p, cx, cy);
      return true;
    case CellKind::Player:
      MakePlayer(gm, p, cx, cy);
      return true;
  }
  return false;
}

// Builds the objects in recipe order; a code with no recipe builds nothing. When one object cannot
// be made, those already built stay and those after it are dropped, even if their own kinds have
// room, so the order within a recipe matters.
void BuildCell(GameManager& gm, int32_t code, int row, int col) {
  const CellRecipe* cell = FindCell(code);
  if (cell == nullptr) return;
  // Centre of the cell, with y falling as rows go down. For a chip size of 16, row 2 and column 3
  // give x = 48 + 8 = 56 and y = -(32 + 8) = -40. The halving is an integer division, so an odd
  // size rounds down.
  const float cx = static_cast<float>(col * GameManager::MAPCHIP_SIZE + GameManager::MAPCHIP_SIZE / 2);
  const float cy = -static_cast<float>(row * GameManager::MAPCHIP_SIZE + GameManager::MAPCHIP_SIZE / 2);
  for (const ObjectRecipe& object : cell->Objects())
    if (!MakeObject(gm, object, cx, cy)) return;
}

}  // namespace

void DrawMap(GameManager& gm) {
  const bool end = gm.stageEnd;
  const int rows = end ? GameManager::MAP_HEIGHT_CHIP_NUM_END : GameManager::MAP_HEIGHT_CHIP_NUM;
  const int columns = end ? GameManager::MAP_WIDTH_CHIP_NUM_END : GameManager::MAP_WIDTH_CHIP_NUM;
  const int32_t stage = GameManager::stageNo;
  // The final stage ignores stageNo and needs the full row count. Other stages need a slice for
  // their number: with 10 slices, 0 to 9 are accepted, while -1 or 10 builds nothing. The sign is
  // tested before the cast, which would turn -1 into a huge index.
  const bool hasLayout = end ? gm.stageMapEnd.size() == static_cast<size_t>(rows)
                             : stage >= 0 && static_cast<size_t>(stage) < gm.stageMap.size();
  if (hasLayout) {
    // Cells are built in reading order, so when a kind fills up it is the cells further down or to
    // the right that go without.
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < columns; ++col) {
        const int32_t code = end ? gm.stageMapEnd[static_cast<size_t>(row)][static_cast<size_t>(col)]
                                 : gm.stageMap[static_cast<size_t>(stage)][static_cast<size_t>(row)][static_cast<size_t>(col)];
        BuildCell(gm, code, row, col);
      }
  }
  // A scene holds its layouts only until its stage is built.
  decltype(gm.stageMap)().swap(gm.stageMap);
  // Both layouts are emptied whichever was used, also when nothing was built. A second call then
  // fails the hasLayout test and makes nothing.
  decltype(gm.stageMapEnd)().swap(gm.stageMapEnd);
}

}  // namespace construction

void GameManager::DrawMap() { construction::DrawMap(*this); }
