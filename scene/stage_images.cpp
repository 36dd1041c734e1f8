/*
 * Gathers the kind names a stage can draw into one set, then hands the loaded image sets whose
 * names begin with one of them to ShowInScene. ShowStageImages starts from the player's kinds and
 * widens the set with the recipes of the layout's cell codes, through AddKindsOf, before ShowKinds
 * matches it against the asset names. LayoutCells supplies the cells as a view into the registry's
 * own arrays, so the layout has to be in its finished state before the two are called together.
 */
#include "scene/stage_images.hpp"

#include <initializer_list>
#include <set>
#include <string>

#include "construction/cell_table.hpp"
#include "engine/services.hpp"
#include "scene/background_manager.hpp"
#include "scene/stage_keys.hpp"

namespace scene {

namespace {

using construction::CellKind;
using Kinds = std::initializer_list<const char*>;

// Set names are "<kind>.<field>": a kind here stands for every set it owns.
// The player makes boxes of the box kind on any stage, whether its layout holds one or not.
constexpr Kinds PLAYER_KINDS = {"player", "box", "jumpSmokeEffect", "punchHitEffect", "punchSmokeEffect",
                                "punchBlastOneEffect", "punchBlastTwoEffect", "punchBlastThreeEffect",
                                "punchBlastThreeSmokeEffect", "makeBoxRippleEffect", "makeBoxShowEffect",
                                "breakMakeBoxEffect", "landingBoxEffect", "durabilityBar", "durabilityGauge",
                                "mask", "coffeeSteam", "addJackHammerEffect", "jackHammerDigEffect",
                                "jackHammerHitEffect"};
// Shared by the switch cell and the dynamite cell: either one alone brings in the whole group.
constexpr Kinds DYNAMITE_KINDS = {"dynamiteSwitch", "dynamite", "dynamiteExplosionEffect", "dynamiteLightEffect",
                                  "dynamiteRangeEffect", "dynamiteSimpleCountNum"};
// "breakMachineEffect" stands in both laser lists; the set that collects the kinds keeps it once.
constexpr Kinds LASER_LITTLE_KINDS = {"laserLittleBattery", "laserLittleBullet", "laserLittleHitEffect",
                                      "breakMachineEffect"};
constexpr Kinds LASER_BIG_KINDS = {"laserBigBattery",     "laserBigBulletLaserMain", "laserBigBulletRoot",
                                   "laserBigChargeEffect", "laserBigHitEffect",      "breakMachineEffect"};

// A cell kind's own sets and those of what its objects make while the stage plays.
void AddKindsOf(CellKind kind, std::set<std::string>& kinds) {
  const auto add = [&kinds](Kinds more) { kinds.insert(more.begin(), more.end()); };
  // There is no default: a kind without a case adds nothing, so a new cell kind whose objects make
  // effects needs its own case here.
  switch (kind) {
    case CellKind::Block: return add({"block"});
    case CellKind::Box: return add({"box"});
    case CellKind::Trap: return add({"trap"});
    case CellKind::FloatFloor: return add({"floatFloor"});
    case CellKind::MultiSwitch: return add({"multiSwitch"});
    case CellKind::MultiSwitchDoor: return add({"multiSwitchDoor", "multiSwitchDoorLightEffect"});
    case CellKind::DirLeftFloor: return add({"dirLeftFloor"});
    case CellKind::DirRightFloor: return add({"dirRightFloor"});
    case CellKind::LaserLittleBattery: return add(LASER_LITTLE_KINDS);
    case CellKind::LaserBigBattery: return add(LASER_BIG_KINDS);
    case CellKind::StageItem: return add({"stageItem", "getItemEffect"});
    case CellKind::PunchingBox: return add({"punchingBox"});
    case CellKind::CollapseFloor: return add({"collapseFloor"});
    case CellKind::LandingFloor: return add({"landingFloor"});
    case CellKind::KeyBox: return add({"keyBox", "keyBoxUnLockEffect", "keyBoxUnLockSlashEffect"});
    case CellKind::TransformBox: return add({"transformBox", "transformBoxSmokeEffect"});
    case CellKind::DynamiteSwitch:
    case CellKind::Dynamite: return add(DYNAMITE_KINDS);
    // The horizontal arrow has no case of its own, so it comes in with the vertical one.
    case CellKind::AttentionVmove: return add({"attentionVmove", "attentionHmove"});
    case CellKind::HolySword: return add({"holySword", "getHolySwordEffect"});
    case CellKind::HolySwordPedestal: return add({"holySwordPedestal"});
    case CellKind::TreasureBox: return add({"treasureBox", "treasureItem", "treasureShine"});
    case CellKind::Goal: return add({"goal", "goalNextStageLightEffect"});
    case CellKind::Player: return add({"player"});
  }
}

// Compares the part of a set's name before its first dot; a name without a dot is compared whole.
// "hint.stage05" gives "hint", which is in none of the kind lists, so hints have to be named
// separately.
void ShowKinds(const std::set<std::string>& kinds) {
  eng::Assets& assets = eng::services().assets;
  for (const auto& [name, set] : assets.sets())
    if (kinds.count(name.substr(0, name.find('.'))) != 0) assets.ShowInScene(set);
}

}  // namespace

// The span covers the rows as one run, which needs them stored back to back: 12 x 20 gives 240
// cells. It copies nothing, so it must not outlive the registry.
std::span<const int32_t> LayoutCells(const GameManager& gm, bool finalStage) {
  if (finalStage) {
    if (gm.stageMapEnd.empty()) return {};
    return {gm.stageMapEnd.front().data(), gm.stageMapEnd.size() * gm.stageMapEnd.front().size()};
  }
  // The stage number is the index itself: stage 5 reads stageMap[5], with no shift by one.
  const int32_t stage = GameManager::stageNo;
  if (stage < 0 || static_cast<size_t>(stage) >= gm.stageMap.size()) return {};
  const auto& slice = gm.stageMap[static_cast<size_t>(stage)];
  return {slice.front().data(), slice.size() * slice.front().size()};
}

void ShowStageImages(std::span<const int32_t> cells, int32_t stage, bool finalStage) {
  std::set<std::string> kinds(PLAYER_KINDS.begin(), PLAYER_KINDS.end());
  // Cuts the layout down to its distinct codes, so a block repeated a hundred times is looked up
  // once.
  std::set<int32_t> codes(cells.begin(), cells.end());
  for (const int32_t code : codes)
    if (const construction::CellRecipe* cell = construction::FindCell(code))
      for (const construction::ObjectRecipe& object : cell->Objects())
        AddKindsOf(object.kind, kinds);
  // The bonus stage's spawner brings big batteries that no cell holds.
  if (!finalStage && stage == STAGE_BONUS) kinds.insert(LASER_BIG_KINDS.begin(), LASER_BIG_KINDS.end());
  // Matches once, after the cells and the bonus stage have added their kinds; one inserted later
  // would not be shown.
  ShowKinds(kinds);
  ShowBackGroundImages(stage, finalStage);
  eng::Assets& assets = eng::services().assets;
  if (finalStage) assets.ShowInScene(assets.Sprites("allStageClearEnd.sprites"));
  // Stage 5 asks for "hint.stage05"; a stage without such a set is passed over.
  if (const std::string hints = "hint.stage" + TwoDigits(stage); !finalStage && assets.HasSet(hints))
    assets.ShowInScene(assets.Sprites(hints));
}

}  // namespace scene
