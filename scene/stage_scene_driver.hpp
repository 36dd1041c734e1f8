#pragma once
// Gives the GameManager object its frame-loop steps, and stands for the scene towards the
// stage objects. The registry's class carries no steps of its own, so that the world core
// links without the scene.
#include "engine/object.hpp"
#include "scene/stage_scenes.hpp"
#include "world/game_manager.hpp"
#include "world/stage_scene_link.hpp"

class StageSceneDriver final : public eng::ComponentOf<StageSceneDriver>, public StageSceneLink {
 public:
  StageSceneDriver() = default;
  explicit StageSceneDriver(scene::StageSceneOptions options) : options_(std::move(options)) {}

  void Awake() override;
  void Start() override;
  void Update() override {
    if (GameManager* gm = Gm()) gm->SceneUpdate();
  }
  void OnFocusChanged(bool focused) override {
    if (GameManager* gm = Gm()) gm->SceneFocusChanged(focused);
  }
  void OnDestroy() override;

  void PlayerMiss() override;
  void BreakBoxMake(ManagerBase* box) override;
  void CheckFloatFloorEdge(ManagerBase* floatFloor) override;
  void TransformBoxBreakProcess(ManagerBase* root, bool noBreakObj, bool playSE) override;
  bool CheckPunchingBoxDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) override;
  bool CheckTransformDuplicateHit(ManagerBase* mb, const std::vector<ManagerBase*>& list) override;
  void MakeAddJackHammerEffect(float x, float y) override;
  void OpenWindow(Window window) override;

  // Puts the options' layout in place of the compiled one: at the scene's build, so that the
  // images the scene names are those of the layout it builds.
  void UseLayout(GameManager& gm) const;

 private:
  GameManager* Gm() const { return gameObject().GetComponent<GameManager>(); }
  PlayerManager* Player() const;

  scene::StageSceneOptions options_;
};
