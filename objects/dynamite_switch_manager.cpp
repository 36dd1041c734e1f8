#include "objects/dynamite_switch_manager.hpp"

#include <cstdint>

#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {

constexpr float UP = 2.0f;

void ShowTop(DynamiteSwitchManager& s) {
  if (s.sprite != nullptr) s.sprite->sprite = s.sprites[s.ImageOfTop()];
}

bool Loaded(DynamiteSwitchManager& s) { return Util::CheckHitMBdir_FixObjectPlayer(&s, UP, -1); }

// The top gives up one row and the switch rises a unit on its bottom, then sinks a unit with
// its load: its foot stays where it was, its top and the load go one unit down.
void Sink(DynamiteSwitchManager& s) {
  Util::UpdateMapPassMBdirInnerClear_Object(&s, UP);
  s.HITSPACE_UP -= 1.0f;
  Util::UpdateMapPassMBdirMove_Object(&s, UP, true);
  ShowTop(s);
  Common::InitPushObjectCalcFlag();
  s.LiftCalc(false);
}

void Rise(DynamiteSwitchManager& s) {
  Util::UpdateMapPassMBdir_Object(&s, UP);
  s.HITSPACE_UP += 1.0f;
  ShowTop(s);
}

void LightEveryDynamite(DynamiteSwitchManager& s) {
  SoundManager::Play(SoundManager::sounds.dynamiteSwitchSE);
  if (GameManager* gm = s.gm) {
    for (DynamiteManager* dynamite : gm->dynamiteManagerList) {
      dynamite->onFlag = true;
      if (gm->dynamiteDirectionSimplifiedDisplay) dynamite->SimplifiedDisplay = true;
    }
  }
  s.buttonOnFlag = true;
}

}  // namespace

void DynamiteSwitchCalc(DynamiteSwitchManager& s) {
  // Without images there is no pressed state to reach.
  if (s.sprites.empty()) return;
  const int32_t last = s.sprites.size() - 1;
  if (s.ImageOfTop() != last && Loaded(s)) {
    Sink(s);
  } else if (s.ImageOfTop() != 0 && !Loaded(s)) {
    Rise(s);
  }
  if (s.ImageOfTop() == last && !s.buttonOnFlag) LightEveryDynamite(s);
}
