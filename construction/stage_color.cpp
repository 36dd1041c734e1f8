/*
 * Paints the objects of a built stage by walking the registry's kind lists and overwriting each
 * sprite's colour. The two colours are read from the GameManager at the time of the call, so
 * objects made later, or a later change of those colours, need another call.
 */
#include "construction/stage_builder.hpp"
#include "engine/sprite.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/goal_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace construction {

namespace {

template <class T>
void Tint(const std::vector<T*>& list, eng::Color color) {
  // Replaces the colour rather than blending it, so repeated calls do not build up. Records
  // without a sprite are passed over.
  for (T* mb : list)
    if (mb != nullptr && mb->sprite != nullptr) mb->sprite->color = color;
}

}  // namespace

void ChangeStageColorObj(GameManager& gm) {
  const eng::Color stage = gm.stageColor;
  const eng::Color floors = gm.stageColorForDirLandingFloor;
  // Stage items, arrows, beams, masks, debris and effects keep their own colours.
  Tint(gm.blockManagerList, stage);
  Tint(gm.boxManagerList, stage);
  Tint(gm.trapManagerList, stage);
  Tint(gm.floatFloorManagerList, stage);
  Tint(gm.multiSwitchManagerList, stage);
  Tint(gm.multiSwitchDoorManagerList, stage);
  Tint(gm.dirLeftFloorManagerList, floors);
  Tint(gm.dirRightFloorManagerList, floors);
  Tint(gm.laserLittleBatteryManagerList, stage);
  Tint(gm.laserBigBatteryManagerList, stage);
  Tint(gm.punchingBoxManagerList, stage);
  Tint(gm.collapseFloorManagerList, stage);
  Tint(gm.landingFloorManagerList, floors);
  Tint(gm.keyBoxManagerList, stage);
  Tint(gm.transformBoxManagerList, stage);
  Tint(gm.dynamiteSwitchManagerList, stage);
  Tint(gm.dynamiteManagerList, stage);
  Tint(gm.holySwordManagerList, stage);
  Tint(gm.holySwordPedestalManagerList, stage);
  Tint(gm.treasureBoxManagerList, stage);
  // Goals of other subtypes keep their colour. The null tests let this run on a stage that has no
  // goal or no player.
  if (gm.goalManager != nullptr && gm.goalManager->subType == ManagerBase::SUB_TYPE::GOAL_NORMAL &&
      gm.goalManager->sprite != nullptr)
    gm.goalManager->sprite->color = stage;
  if (gm.playerManager != nullptr && gm.playerManager->sprite != nullptr) gm.playerManager->sprite->color = stage;
}

}  // namespace construction

void GameManager::ChangeStageColorObj() { construction::ChangeStageColorObj(*this); }
