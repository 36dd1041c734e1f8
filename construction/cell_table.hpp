#pragma once
// What each layout cell code makes: one row per code, each naming up to three objects in the
// order the builder makes them. A row says only what the code sets; everything else is the
// template's, and a kind's own rules (its array, layer, gravity, capacity) live with the builder.
#include <cstdint>
#include <optional>
#include <span>

#include "world/manager_base.hpp"

namespace construction {

enum class CellKind : uint8_t {
  Block,
  Box,
  Trap,
  FloatFloor,
  MultiSwitch,
  MultiSwitchDoor,
  DirLeftFloor,
  DirRightFloor,
  LaserLittleBattery,
  LaserBigBattery,
  StageItem,
  PunchingBox,
  CollapseFloor,
  LandingFloor,
  KeyBox,
  TransformBox,
  DynamiteSwitch,
  Dynamite,
  AttentionVmove,
  HolySword,
  HolySwordPedestal,
  TreasureBox,
  Goal,
  Player,
};

// Which of the record's sprite sets the image comes from. Clear empties the sprite.
enum class ImageSet : uint8_t { Keep, Clear, Sprites, Sprites2, Basic, Pillar, End, NextSecondStage, NextEndStage };

// Sets a code puts in place of the record's own before its image is chosen.
enum class SetSwap : uint8_t { None, CollapseMini };

// The set copied into spritesDebrisSet. Own is the record's spritesDebris.
enum class DebrisSet : uint8_t {
  Keep,
  Own,
  BasicFull,
  BasicHalf,
  BasicHalfHalf,
  BasicOneThird,
  BasicTwoThird,
  BasicOneSixth,
  BasicMini,
  BasicThin,
  BasicMultiSwitchFull,
  BasicMultiSwitchHalf,
  End,
  Vase,
  IronVase,
  FloorMini,
  SwitchRed,
  SwitchBlue,
  SwitchGreen,
  LaserLittleTwo,
  KeyYellow,
  KeyRed,
};

enum class BreakSound : uint8_t {
  Keep,
  BreakObj,
  BreakVase,
  BreakIron,
  BreakLaserLittleBattery,
  BreakLaserLittleBatteryVerTwo,
  BreakKeyBox,
  BreakHolySwordPedestal,
};

// Side a needle or small laser is mounted on.
enum class Mount : uint8_t { None, Top, Bottom, Left, Right };

struct HitSpace {
  float up = 16.0f;
  float down = 16.0f;
  float left = 16.0f;
  float right = 16.0f;
};

struct Scale {
  float x = 1.0f;
  float y = 1.0f;
};

// Fields of one code that no other code of its kind shares (a lift path, battery timings),
// written after the object's ID and index.
using KindSetUp = void (*)(ManagerBase& mb);

struct ObjectRecipe {
  CellKind kind = CellKind::Block;
  float dx = 0.0f;  // offset from the cell centre
  float dy = 0.0f;
  std::optional<ManagerBase::SUB_TYPE> subType;
  std::optional<ManagerBase::MOVE_STATE> moveState;
  SetSwap swap = SetSwap::None;
  ImageSet imageSet = ImageSet::Keep;
  int imageIndex = 0;
  std::optional<HitSpace> hit;
  // Registered once per entry, each with its own hit space, then the record keeps `finalHit`:
  // an L-shaped block, the sword's stepped pedestal. Empty: registered once as it stands.
  std::span<const HitSpace> registrations;
  std::optional<HitSpace> finalHit;
  std::optional<float> weight;
  std::optional<float> durability;
  DebrisSet debris = DebrisSet::Keep;
  BreakSound breakSound = BreakSound::Keep;
  Mount mount = Mount::None;
  float rotation = 0.0f;  // degrees about the view axis, drawing only
  std::optional<Scale> scale;  // drawing only
  std::optional<bool> turn;     // faces left
  std::optional<float> dir;      // facing, or a direction code
  std::optional<float> liftDir;  // direction code
  // Colour switches and doors draw behind a mask of their own, sorted by the masks before them.
  bool masked = false;
  const char* sortingLayer = nullptr;
  std::optional<int32_t> sortingOrder;
  KindSetUp setUp = nullptr;
  bool canBreak = false;      // vases: a punch breaks them
  bool onGrid = true;         // goals 9801 to 9803 stay off the grids
  bool lightEffect = false;   // next-stage goals bring their light
  bool faceLeft = false;      // player start 9998
};

inline constexpr int CELL_OBJECTS_MAX = 3;

struct CellRecipe {
  int32_t code = 0;
  int objectCount = 0;
  ObjectRecipe objects[CELL_OBJECTS_MAX] = {};
  std::span<const ObjectRecipe> Objects() const { return {objects, static_cast<size_t>(objectCount)}; }
};

// The row of a code, or nullptr for a code that makes nothing.
const CellRecipe* FindCell(int32_t code);
// Every row, codes ascending.
std::span<const CellRecipe> AllCells();

}  // namespace construction
