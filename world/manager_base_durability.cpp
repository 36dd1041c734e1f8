// Showing a durability bar over an object this one has hit.
#include <cmath>

#include "engine/world.hpp"
#include "world/durability_bar_manager.hpp"
#include "world/durability_gauge_manager.hpp"
#include "world/game_manager.hpp"

namespace {
constexpr float BAR_WIDTH = 32.0f;
constexpr float BAR_HEIGHT = 5.0f;
constexpr float WIDTH_DURABILITY = 100.0f;
constexpr int32_t BAR_ORDER = 5;
constexpr int32_t RED_ORDER = 6;
constexpr int32_t YELLOW_ORDER = 7;

// Makes one gauge from the template, picking its image by index and setting its sorting order.
// Returns null when the template or its gauge component is absent.
DurabilityGaugeManager* MakeGauge(eng::World& world, eng::GameObject* tpl, int image, int32_t order) {
  if (tpl == nullptr) return nullptr;
  DurabilityGaugeManager* gauge = world.Instantiate(*tpl).GetComponent<DurabilityGaugeManager>();
  if (gauge != nullptr && gauge->sprite != nullptr) {
    gauge->sprite->sprite = gauge->sprites[image];
    gauge->sprite->sortingOrder = order;
  }
  return gauge;
}
}  // namespace

// `this` is the hitting object and supplies the templates and the tint; `mb` is the one hit and
// owns the handle to the bar. While that bar lives, another hit reuses it and updates only its
// height, the tint and the count.
void ManagerBase::SetDurabilityBar(ManagerBase* mb, float displayPosY) {
  DurabilityBarManager* bar = mb->durabilityBarManager.get();
  if (bar == nullptr) {
    if (gm == nullptr || gm->durabilityBarTemplate == nullptr) return;
    mb->durabilityMove = mb->durabilityNow;
    // Up to 100 durability the bar is 32 wide; above that it grows in proportion, rounded up: 250
    // gives 80, and 101 gives 33.
    const float w = mb->durabilityMax <= WIDTH_DURABILITY ? BAR_WIDTH
                                                          : std::ceil(mb->durabilityMax / WIDTH_DURABILITY * BAR_WIDTH);
    eng::World& world = *gameObject().world();
    bar = world.Instantiate(*gm->durabilityBarTemplate).GetComponent<DurabilityBarManager>();
    if (bar == nullptr) return;
    bar->gm = mb->gm;
    bar->target = eng::Handle<ManagerBase>(mb);
    if (bar->sprite != nullptr) {
      bar->sprite->sprite = bar->sprites[0];
      bar->sprite->drawWidth = w;
      bar->sprite->drawHeight = BAR_HEIGHT;
      bar->sprite->sortingOrder = BAR_ORDER;
    }
    bar->durabilityGaugeManagerYellow = MakeGauge(world, gm->durabilityGaugeTemplate, 0, YELLOW_ORDER);
    bar->durabilityGaugeManagerRed = MakeGauge(world, gm->durabilityGaugeTemplate, 1, RED_ORDER);
    bar->displayPosY = displayPosY;
    // The gauge is 2 units shorter than the bar: a 32-wide bar has a gauge of 30 and a start
    // offset of 15.
    bar->gaugeSize = w - 2.0f;
    bar->gaugeStartX = (w - 2.0f) * 0.5f;
    bar->SetPosition();
    // Without this handle the next hit would build a second bar.
    mb->durabilityBarManager = eng::Handle<DurabilityBarManager>(bar);
  } else {
    bar->displayPosY = displayPosY;
  }
  if (mb->sprite != nullptr) mb->sprite->color = attackColorRed;
  // Restarted on each hit, for a new bar and a reused one alike.
  bar->count = 0;
}
