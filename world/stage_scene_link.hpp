#pragma once
// What the stage objects may ask of the stage scene. The scene fills it in (the objects sit
// below the scene and never include it); a registry without a scene, as in the world's own
// tests, has none, and its objects then ask nothing.
#include <vector>

class ManagerBase;

class StageSceneLink {
 public:
  enum class Window { GET_HOLY_SWORD, GET_TREASURE_ITEM };

  virtual ~StageSceneLink() = default;
  // The player misses (a beam, a blast).
  virtual void PlayerMiss() = 0;
  // A made box is broken (a beam, a blast).
  virtual void BreakBoxMake(ManagerBase* box) = 0;
  // A floating floor about to break: its neighbours show their broken edges.
  virtual void CheckFloatFloorEdge(ManagerBase* floatFloor) = 0;
  // A transform box and its arms are broken together.
  virtual void TransformBoxBreakProcess(ManagerBase* root, bool noBreakObj, bool playSE) = 0;
  // An object of the list that the same hit reaches through its box (punching-box arm) or
  // its root (transform-box arm) as well.
  virtual bool CheckPunchingBoxDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) = 0;
  virtual bool CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) = 0;
  // The jackhammer item flies its icon to the jackhammer button.
  virtual void MakeAddJackHammerEffect(float x, float y) = 0;
  // An acquisition window opens and pauses the game.
  virtual void OpenWindow(Window window) = 0;
};
