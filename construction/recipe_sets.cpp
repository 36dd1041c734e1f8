/*
 * Resolves the symbolic names in a cell recipe to the sets and clips of a made record. Callers
 * hold the record as a ManagerBase, so sets that belong to one kind are reached by asking the
 * record's object for that kind's component, and a record of another kind gives null. The returned
 * pointers lead into the record itself, so they last only as long as it does. SwapSets overwrites
 * the record's own sets, so it has to run before the lookups that should see the swapped ones.
 */
#include "construction/recipe_sets.hpp"

#include "services/sound_manager.hpp"
#include "world/kinds/block_manager.hpp"
#include "world/kinds/box_manager.hpp"
#include "world/kinds/collapse_floor_manager.hpp"
#include "world/kinds/float_floor_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/key_box_manager.hpp"
#include "world/kinds/laser_little_battery_manager.hpp"
#include "world/kinds/multi_switch_manager.hpp"

namespace construction {

namespace {

template <class Kind>
const Kind* RecordOf(const ManagerBase& mb) {
  // Null when the object has no Kind component, and the callers here test for that. A plain cast
  // could not tell, and a recipe may name a set that the record's kind does not have.
  return mb.gameObject().GetComponent<Kind>();
}

const eng::SpriteSet* BlockDebris(const BlockManager& block, DebrisSet set) {
  switch (set) {
    case DebrisSet::BasicFull: return &block.spritesDebrisBasicFull;
    case DebrisSet::BasicHalf: return &block.spritesDebrisBasicHalf;
    case DebrisSet::BasicHalfHalf: return &block.spritesDebrisBasicHalfHalf;
    case DebrisSet::BasicOneThird: return &block.spritesDebrisBasicOneThird;
    case DebrisSet::BasicTwoThird: return &block.spritesDebrisBasicTwoThird;
    case DebrisSet::BasicOneSixth: return &block.spritesDebrisBasicOneSixth;
    case DebrisSet::BasicMini: return &block.spritesDebrisBasicMini;
    case DebrisSet::BasicThin: return &block.spritesDebrisBasicThin;
    case DebrisSet::BasicMultiSwitchFull: return &block.spritesDebrisBasicMultiSwitchFull;
    case DebrisSet::BasicMultiSwitchHalf: return &block.spritesDebrisBasicMultiSwitchHalf;
    case DebrisSet::End: return &block.spritesDebrisEnd;
    // Names that belong to no block set end here. A new block set needs a case above, or its
    // lookup gives null and the record's debris stays unchanged.
    default: return nullptr;
  }
}

}  // namespace

const eng::SpriteSet* ImageSetOf(const ManagerBase& mb, ImageSet set) {
  switch (set) {
    case ImageSet::Sprites: return &mb.sprites;
    case ImageSet::Sprites2: {
      const auto* laser = RecordOf<LaserLittleBatteryManager>(mb);
      return laser ? &laser->sprites2 : nullptr;
    }
    case ImageSet::Basic:
    case ImageSet::Pillar:
    case ImageSet::End: {
      const auto* block = RecordOf<BlockManager>(mb);
      if (block == nullptr) return nullptr;
      return set == ImageSet::Basic    ? &block->spritesBasic
             : set == ImageSet::Pillar ? &block->spritesPillar
                                       : &block->spritesEnd;
    }
    case ImageSet::NextSecondStage:
    case ImageSet::NextEndStage: {
      const auto* goal = RecordOf<GoalManager>(mb);
      if (goal == nullptr) return nullptr;
      return set == ImageSet::NextSecondStage ? &goal->spritesNextSecondStage : &goal->spritesNextEndStage;
    }
    // Both give null. SetUp picks out Clear before it calls, so there null means that the image
    // stays.
    case ImageSet::Keep:
    case ImageSet::Clear: break;
  }
  return nullptr;
}

const eng::SpriteSet* DebrisSetOf(const ManagerBase& mb, DebrisSet set) {
  switch (set) {
    case DebrisSet::Keep: return nullptr;
    // The set in the base record, which SwapSets may have replaced by the time this is asked.
    case DebrisSet::Own: return &mb.spritesDebris;
    case DebrisSet::Vase:
    case DebrisSet::IronVase: {
      const auto* box = RecordOf<BoxManager>(mb);
      if (box == nullptr) return nullptr;
      return set == DebrisSet::Vase ? &box->spritesDebrisVase : &box->spritesDebrisIronVase;
    }
    case DebrisSet::FloorMini: {
      const auto* floor = RecordOf<FloatFloorManager>(mb);
      return floor ? &floor->spritesDebrisMini : nullptr;
    }
    case DebrisSet::SwitchRed:
    case DebrisSet::SwitchBlue:
    case DebrisSet::SwitchGreen: {
      const auto* sw = RecordOf<MultiSwitchManager>(mb);
      if (sw == nullptr) return nullptr;
      return set == DebrisSet::SwitchRed    ? &sw->spritesDebrisRed
             : set == DebrisSet::SwitchBlue ? &sw->spritesDebrisBlue
                                            : &sw->spritesDebrisGreen;
    }
    case DebrisSet::LaserLittleTwo: {
      const auto* laser = RecordOf<LaserLittleBatteryManager>(mb);
      return laser ? &laser->spritesDebris2 : nullptr;
    }
    case DebrisSet::KeyYellow:
    case DebrisSet::KeyRed: {
      const auto* key = RecordOf<KeyBoxManager>(mb);
      if (key == nullptr) return nullptr;
      return set == DebrisSet::KeyYellow ? &key->spritesDebrisYellow : &key->spritesDebrisRed;
    }
    // Every name without a case above is taken for a block set, so on a record without a
    // BlockManager it gives null.
    default: {
      const auto* block = RecordOf<BlockManager>(mb);
      return block ? BlockDebris(*block, set) : nullptr;
    }
  }
}

eng::ClipId ClipOf(BreakSound s) {
  const Sounds& sounds = SoundManager::sounds;
  switch (s) {
    case BreakSound::BreakObj: return sounds.breakObjSE;
    case BreakSound::BreakVase: return sounds.breakVaseSE;
    case BreakSound::BreakIron: return sounds.breakIronSE;
    case BreakSound::BreakLaserLittleBattery: return sounds.breakLaserLittleBatterySE;
    case BreakSound::BreakLaserLittleBatteryVerTwo: return sounds.breakLaserLittleBatteryVerTwoSE;
    case BreakSound::BreakKeyBox: return sounds.breakKeyBoxSE;
    case BreakSound::BreakHolySwordPedestal: return sounds.breakHolySwordPedestalSE;
    case BreakSound::Keep: break;
  }
  // Keep names no clip, so a caller that means to leave a sound alone must not assign this result.
  return eng::NO_CLIP;
}

void SwapSets(ManagerBase& mb, SetSwap swap) {
  if (swap != SetSwap::CollapseMini) return;
  // Both sets change together, so the images and the debris match. Only the base members are
  // written; the mini sets stay as they were, so a second swap gives the same result.
  if (const auto* floor = RecordOf<CollapseFloorManager>(mb)) {
    mb.sprites = floor->spritesMini;
    mb.spritesDebris = floor->spritesDebrisMini;
  }
}

}  // namespace construction
