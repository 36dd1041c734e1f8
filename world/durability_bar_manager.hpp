#pragma once
// The bar shown over a damaged object for about a second: a frame, the durability left in
// yellow and, behind it, a red gauge running down slowly so the loss stays visible.
#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "world/manager_base.hpp"

class DurabilityGaugeManager;

class DurabilityBarManager final : public eng::ComponentOf<DurabilityBarManager> {
 public:
  static constexpr int32_t SHOW_FRAMES = 60;
  static constexpr float RED_GAUGE_FALL = 0.25f;

  DurabilityBarManager() = default;
  DurabilityBarManager(const DurabilityBarManager& other);

  GameManager* gm = nullptr;
  eng::Handle<ManagerBase> target;
  eng::SpriteRenderer* sprite = nullptr;
  eng::SpriteSet sprites;
  DurabilityGaugeManager* durabilityGaugeManagerYellow = nullptr;
  DurabilityGaugeManager* durabilityGaugeManagerRed = nullptr;
  float displayPosY = 0.0f;
  float gaugeSize = 0.0f;
  float gaugeStartX = 0.0f;
  int32_t count = 0;

  void SetPosition();
  void Awake() override;
  void Update() override;

 private:
  bool destroyFlag = false;
  int32_t fixColorCount = 5;
};
