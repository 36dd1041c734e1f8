#include <array>
#include <vector>

#include "construction/cell_table.hpp"
#include "construction/stage_builder.hpp"
#include "construction/stage_layouts.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/block_manager.hpp"
#include "world/kinds/box_manager.hpp"
#include "world/kinds/float_floor_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"
#include "world/util.hpp"

namespace construction {

namespace {

using TYPE = ManagerBase::TYPE;
using SUB_TYPE = ManagerBase::SUB_TYPE;

static_assert(GameManager::STAGE_MAP_NUM == LAYOUT_SLICE_NUM);
static_assert(GameManager::MAP_HEIGHT_CHIP_NUM == LAYOUT_ROWS && GameManager::MAP_WIDTH_CHIP_NUM == LAYOUT_COLUMNS);
static_assert(GameManager::MAP_HEIGHT_CHIP_NUM_END == LAYOUT_ROWS_END &&
              GameManager::MAP_WIDTH_CHIP_NUM_END == LAYOUT_COLUMNS_END);

constexpr float PLAYER_MOVE_SPEED = 2.0f;
constexpr float PLAYER_JUMP_POWER = 5.5f;
constexpr float PLAYER_PUSH_POWER = 15.0f;
constexpr float PLAYER_PUSH_SPEED = 1.0f;

using RegisterFn = void (*)(ManagerBase*, int32_t);

// What the recipe needs of one listed kind of the registry.
template <class T, size_t N>
struct KindSlots {
  std::array<T*, N>& array;
  std::vector<T*>& list;
  int32_t& num;
  int32_t limit;  // make nothing once the counter is above this
  int32_t idBase;
  eng::GameObject* prototype;
  TYPE type;
  RegisterFn registerOnGrid;
  bool setsGravity;
};

// A kind whose builder limit is its array's last slot.
template <class T, size_t N>
KindSlots<T, N> Slots(std::array<T*, N>& array, std::vector<T*>& list, int32_t& num, int32_t idBase,
                      eng::GameObject* prototype, TYPE type, RegisterFn registerOnGrid, bool setsGravity) {
  return {array, list, num, static_cast<int32_t>(N) - 1, idBase, prototype, type, registerOnGrid, setsGravity};
}

SUB_TYPE SubTypeOf(Variant v) {
  switch (v) {
    case Variant::BlockStone: return SUB_TYPE::BLOCK_STONE;
    case Variant::BlockPillar: return SUB_TYPE::BLOCK_PILLAR;
    case Variant::BlockEnd: return SUB_TYPE::BLOCK_END;
    case Variant::Vase: return SUB_TYPE::BOX_VASE;
    case Variant::IronVase: return SUB_TYPE::BOX_VASE_IRON;
    case Variant::Needle: return SUB_TYPE::TRAP_NEEDLE;
    case Variant::GoalNormal: return SUB_TYPE::GOAL_NORMAL;
    case Variant::GoalNextSecondStage: return SUB_TYPE::GOAL_NEXT_SECOND_STAGE;
    case Variant::GoalNextEndStage: return SUB_TYPE::GOAL_NEXT_END_STAGE;
    case Variant::GoalEnd: return SUB_TYPE::GOAL_END;
    case Variant::Keep: break;
  }
  return SUB_TYPE::NONE;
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

template <class Sets>
const Sets* SetsOf(const ManagerBase& mb) {
  return mb.gameObject().GetComponent<Sets>();
}

const eng::SpriteSet* ImageSetOf(const ManagerBase& mb, ImageSet set) {
  const BlockManager* block = set == ImageSet::Basic || set == ImageSet::Pillar || set == ImageSet::End
                                  ? SetsOf<BlockManager>(mb)
                                  : nullptr;
  const GoalManager* goal =
      set == ImageSet::NextSecondStage || set == ImageSet::NextEndStage ? SetsOf<GoalManager>(mb) : nullptr;
  switch (set) {
    case ImageSet::Sprites: return &mb.sprites;
    case ImageSet::Basic: return block ? &block->spritesBasic : nullptr;
    case ImageSet::Pillar: return block ? &block->spritesPillar : nullptr;
    case ImageSet::End: return block ? &block->spritesEnd : nullptr;
    case ImageSet::NextSecondStage: return goal ? &goal->spritesNextSecondStage : nullptr;
    case ImageSet::NextEndStage: return goal ? &goal->spritesNextEndStage : nullptr;
    case ImageSet::Keep:
    case ImageSet::Clear: break;
  }
  return nullptr;
}

const eng::SpriteSet* DebrisSetOf(const ManagerBase& mb, DebrisSet set) {
  if (set == DebrisSet::Own) return &mb.spritesDebris;
  if (set == DebrisSet::Vase || set == DebrisSet::IronVase) {
    const BoxManager* box = SetsOf<BoxManager>(mb);
    if (box == nullptr) return nullptr;
    return set == DebrisSet::Vase ? &box->spritesDebrisVase : &box->spritesDebrisIronVase;
  }
  if (set == DebrisSet::FloorMini) {
    const FloatFloorManager* floor = SetsOf<FloatFloorManager>(mb);
    return floor ? &floor->spritesDebrisMini : nullptr;
  }
  const BlockManager* block = SetsOf<BlockManager>(mb);
  if (block == nullptr) return nullptr;
  switch (set) {
    case DebrisSet::BasicFull: return &block->spritesDebrisBasicFull;
    case DebrisSet::BasicHalf: return &block->spritesDebrisBasicHalf;
    case DebrisSet::BasicHalfHalf: return &block->spritesDebrisBasicHalfHalf;
    case DebrisSet::BasicOneThird: return &block->spritesDebrisBasicOneThird;
    case DebrisSet::BasicTwoThird: return &block->spritesDebrisBasicTwoThird;
    case DebrisSet::BasicOneSixth: return &block->spritesDebrisBasicOneSixth;
    case DebrisSet::BasicMini: return &block->spritesDebrisBasicMini;
    case DebrisSet::BasicThin: return &block->spritesDebrisBasicThin;
    case DebrisSet::BasicMultiSwitchFull: return &block->spritesDebrisBasicMultiSwitchFull;
    case DebrisSet::BasicMultiSwitchHalf: return &block->spritesDebrisBasicMultiSwitchHalf;
    case DebrisSet::End: return &block->spritesDebrisEnd;
    default: break;
  }
  return nullptr;
}

eng::ClipId ClipOf(BreakSound s) {
  const Sounds& sounds = SoundManager::sounds;
  switch (s) {
    case BreakSound::BreakObj: return sounds.breakObjSE;
    case BreakSound::BreakVase: return sounds.breakVaseSE;
    case BreakSound::BreakIron: return sounds.breakIronSE;
    case BreakSound::Keep: break;
  }
  return eng::NO_CLIP;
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

// Recipe steps 3 to 6: position, gm, kind, variant, image.
void SetUp(GameManager& gm, ManagerBase& mb, const ObjectRecipe& p, float cx, float cy, TYPE type, bool setsGravity) {
  mb.SetPosition(cx + p.dx, cy + p.dy, 0.0f);
  if (p.turn != 0.0f) mb.gameObject().transform.rotation = p.turn;
  mb.gm = &gm;
  if (setsGravity) mb.gravity = gm.gravity;
  mb.type = type;
  if (p.variant != Variant::Keep) mb.subType = SubTypeOf(p.variant);
  if (p.mount != Mount::None) mb.positionType = PositionTypeOf(p.mount);
  if (p.canBreak) mb.canBreak = true;
  if (mb.sprite != nullptr) {
    if (p.imageSet == ImageSet::Clear) {
      mb.sprite->sprite = eng::NO_IMAGE;
    } else if (const eng::SpriteSet* images = ImageSetOf(mb, p.imageSet)) {
      mb.sprite->sprite = (*images)[p.imageIndex];
    }
  }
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
  if (p.debris != DebrisSet::Keep)
    if (const eng::SpriteSet* debris = DebrisSetOf(mb, p.debris)) mb.spritesDebrisSet = *debris;
  if (p.breakSound != BreakSound::Keep) mb.breakSE = ClipOf(p.breakSound);
}

// The twelve-step recipe for a kind with an array, a list and a counter. False when the kind
// is full: nothing is made.
template <class T, size_t N>
bool MakeListed(GameManager& gm, const KindSlots<T, N>& kind, const ObjectRecipe& p, float cx, float cy) {
  if (kind.num > kind.limit) return false;
  T* mb = Make(gm, *kind.prototype).template GetComponent<T>();
  kind.array[static_cast<size_t>(kind.num)] = mb;
  SetUp(gm, *mb, p, cx, cy, kind.type, kind.setsGravity);
  mb->ID = kind.num + kind.idBase;
  mb->index = kind.num;
  SetBody(*mb, p);
  kind.list.push_back(mb);
  kind.registerOnGrid(mb, -1);
  if (p.secondHit) {
    // An L: the grid holds the two parts, the record the whole chip.
    SetHitSpace(*mb, *p.secondHit);
    kind.registerOnGrid(mb, -1);
    SetHitSpace(*mb, HitSpace{});
  }
  ++kind.num;
  return true;
}

// The goal and the player: no capacity, no list, a fixed ID, and the registry's single
// reference, which a later cell of the same code would take over.
template <class T>
T* MakeSingle(GameManager& gm, eng::GameObject& prototype, T*& reference, const ObjectRecipe& p, float cx, float cy,
              TYPE type, int32_t id, bool setsGravity) {
  T* mb = Make(gm, prototype).template GetComponent<T>();
  reference = mb;
  SetUp(gm, *mb, p, cx, cy, type, setsGravity);
  mb->ID = id;
  mb->index = 0;
  return mb;
}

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
  switch (p.kind) {
    case CellKind::Block:
      return MakeListed(gm, Slots(gm.blockManager, gm.blockManagerList, gm.blockNum, GameManager::BLOCK_ID_BASE,
                                  gm.blockTemplate, TYPE::BLOCK, Util::UpdateMapPassMB_Fix, false), p, cx, cy);
    case CellKind::Box:
      return MakeListed(gm, Slots(gm.boxManager, gm.boxManagerList, gm.boxNum, GameManager::BOX_ID_BASE,
                                  gm.boxTemplate, TYPE::BOX, Util::UpdateMapPassMB_Object, true), p, cx, cy);
    case CellKind::Trap:
      return MakeListed(gm, Slots(gm.trapManager, gm.trapManagerList, gm.trapNum, GameManager::TRAP_ID_BASE,
                                  gm.trapTemplate, TYPE::TRAP, Util::UpdateMapPassMB_Trap, true), p, cx, cy);
    case CellKind::FloatFloor:
      return MakeListed(gm, Slots(gm.floatFloorManager, gm.floatFloorManagerList, gm.floatFloorNum,
                                  GameManager::FLOAT_FLOOR_ID_BASE, gm.floatFloorTemplate, TYPE::FLOAT_FLOOR,
                                  Util::UpdateMapPassMB_BFloor, false), p, cx, cy);
    case CellKind::Goal:
      MakeGoal(gm, p, cx, cy);
      return true;
    case CellKind::Player:
      MakePlayer(gm, p, cx, cy);
      return true;
  }
  return false;
}

void BuildCell(GameManager& gm, int32_t code, int row, int col) {
  const CellRecipe* cell = FindCell(code);
  if (cell == nullptr) return;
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
  const bool hasLayout = end ? gm.stageMapEnd.size() == static_cast<size_t>(rows)
                             : stage >= 0 && static_cast<size_t>(stage) < gm.stageMap.size();
  if (hasLayout) {
    for (int row = 0; row < rows; ++row)
      for (int col = 0; col < columns; ++col) {
        const int32_t code = end ? gm.stageMapEnd[static_cast<size_t>(row)][static_cast<size_t>(col)]
                                 : gm.stageMap[static_cast<size_t>(stage)][static_cast<size_t>(row)][static_cast<size_t>(col)];
        BuildCell(gm, code, row, col);
      }
  }
  // A scene holds its layouts only until its stage is built.
  decltype(gm.stageMap)().swap(gm.stageMap);
  decltype(gm.stageMapEnd)().swap(gm.stageMapEnd);
}

}  // namespace construction

void GameManager::DrawMap() { construction::DrawMap(*this); }
