#pragma once
// Gives the GameManager object its frame-loop steps. The registry's class carries no steps of
// its own, so that the world core links without the scene.
#include "engine/object.hpp"
#include "world/game_manager.hpp"

class StageSceneDriver final : public eng::ComponentOf<StageSceneDriver> {
 public:
  void Awake() override {
    if (GameManager* gm = Gm()) gm->SceneAwake();
  }
  void Start() override {
    if (GameManager* gm = Gm()) gm->SceneStart();
  }
  void Update() override {
    if (GameManager* gm = Gm()) gm->SceneUpdate();
  }
  void OnFocusChanged(bool focused) override {
    if (GameManager* gm = Gm()) gm->SceneFocusChanged(focused);
  }
  void OnDestroy() override;

 private:
  GameManager* Gm() const { return gameObject().GetComponent<GameManager>(); }
};
