/*
 * Keeps a bar and two gauges on a damaged object until the display time runs out. Each unpaused
 * Update first calls SetPosition, which follows the target and also advances the red gauge, then
 * puts the object's colour back at one set count. When time is up or the target is gone, the
 * gauges and the bar are destroyed.
 */
#include "world/durability_bar_manager.hpp"

#include <algorithm>

#include "engine/world.hpp"
#include "world/durability_gauge_manager.hpp"
#include "world/game_manager.hpp"

namespace {
using TYPE = ManagerBase::TYPE;

void PlaceGauge(DurabilityGaugeManager* gauge, float x, float y, float length) {
  if (gauge == nullptr) return;
  eng::Transform& t = gauge->gameObject().transform;
  t.x = x;
  t.y = y;
  t.z = 0.0f;
  // Overkill damage must not draw a gauge of negative length.
  t.scaleX = std::max(length, 0.0f);
  t.scaleY = 1.0f;
}

void DestroyObjectOf(eng::Component* c) {
  if (c != nullptr) c->gameObject().world()->Destroy(c->gameObject());
}
}  // namespace

// target, both gauges, sprite and count keep their defaults, so a copy starts a fresh display and
// must be given its own.
DurabilityBarManager::DurabilityBarManager(const DurabilityBarManager& other)
    : eng::ComponentOf<DurabilityBarManager>(other),
      gm(other.gm),
      sprites(other.sprites),
      displayPosY(other.displayPosY),
      gaugeSize(other.gaugeSize),
      gaugeStartX(other.gaugeStartX) {}

void DurabilityBarManager::Awake() { sprite = gameObject().GetComponent<eng::SpriteRenderer>(); }

void DurabilityBarManager::SetPosition() {
  ManagerBase* mb = target.get();
  if (mb == nullptr) return;
  eng::Transform& t = gameObject().transform;
  t.x = mb->posX();
  t.y = mb->posY() + displayPosY;
  t.z = 0.0f;
  const float gaugeX = t.x - gaugeStartX;
  // Multiplying by the float gaugeSize first keeps the fraction: size 40 with 30 of 120 left gives
  // length 10. durabilityMax must not be zero.
  PlaceGauge(durabilityGaugeManagerYellow, gaugeX, t.y, gaugeSize * mb->durabilityNow / mb->durabilityMax);
  if (mb->durabilityMove > mb->durabilityNow) {
    // The red value lives in the object, so a new bar carries on from it.
    mb->durabilityMove = mb->durabilityMove - RED_GAUGE_FALL;
    if (mb->durabilityMove < mb->durabilityNow) mb->durabilityMove = mb->durabilityNow;
  }
  PlaceGauge(durabilityGaugeManagerRed, gaugeX, t.y, gaugeSize * mb->durabilityMove / mb->durabilityMax);
}

void DurabilityBarManager::Update() {
  if (GameManager::pause || destroyFlag) return;
  ManagerBase* mb = target.get();
  if (mb != nullptr) {
    SetPosition();
    if (count == fixColorCount && mb->sprite != nullptr && gm != nullptr) {
      const bool floorTint = mb->type == TYPE::DIR_LEFT_FLOOR || mb->type == TYPE::DIR_RIGHT_FLOOR ||
                             mb->type == TYPE::LANDING_FLOOR;
      mb->sprite->color = floorTint ? gm->stageColorForDirLandingFloor : gm->stageColor;
    }
  }
  // Counts 0 to 60 are shown; the update at 61 removes the bar.
  if (count > SHOW_FRAMES || mb == nullptr) {
    destroyFlag = true;
    if (mb != nullptr) mb->durabilityBarManager.reset();
    DestroyObjectOf(durabilityGaugeManagerRed);
    DestroyObjectOf(durabilityGaugeManagerYellow);
    gameObject().world()->Destroy(gameObject());
  }
  count++;
}
