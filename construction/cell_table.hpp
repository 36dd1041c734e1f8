#pragma once
// What each layout cell code makes: one row per code, each naming up to three objects in the
// order the builder makes them. Families still to come add their kinds and rows here.
#include <cstdint>
#include <optional>
#include <span>

namespace construction {

enum class CellKind : uint8_t { Block, Box, Trap, FloatFloor, Goal, Player };

// The kind variant an object takes; Keep leaves the template's.
enum class Variant : uint8_t {
  Keep,
  BlockStone,
  BlockPillar,
  BlockEnd,
  Vase,
  IronVase,
  Needle,
  GoalNormal,
  GoalNextSecondStage,
  GoalNextEndStage,
  GoalEnd,
};

// Which of the record's sprite sets the image comes from. Clear empties the sprite.
enum class ImageSet : uint8_t { Keep, Clear, Sprites, Basic, Pillar, End, NextSecondStage, NextEndStage };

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
};

enum class BreakSound : uint8_t { Keep, BreakObj, BreakVase, BreakIron };

// Side a needle is mounted on.
enum class Mount : uint8_t { None, Top, Bottom, Left, Right };

struct HitSpace {
  float up = 16.0f;
  float down = 16.0f;
  float left = 16.0f;
  float right = 16.0f;
};

struct ObjectRecipe {
  CellKind kind = CellKind::Block;
  float dx = 0.0f;  // offset from the cell centre
  float dy = 0.0f;
  Variant variant = Variant::Keep;
  ImageSet imageSet = ImageSet::Keep;
  int imageIndex = 0;
  std::optional<HitSpace> hit;
  // An L-shaped block: registered a second time with this, then its record reset to 16 a side.
  std::optional<HitSpace> secondHit;
  std::optional<float> weight;
  std::optional<float> durability;
  DebrisSet debris = DebrisSet::Keep;
  BreakSound breakSound = BreakSound::Keep;
  Mount mount = Mount::None;
  float turn = 0.0f;          // degrees about the view axis, drawing only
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
