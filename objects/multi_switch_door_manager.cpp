#include "objects/multi_switch_door_manager.hpp"

#include "engine/world.hpp"
#include "objects/multi_switch_door_light_effect_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/game_manager.hpp"
#include "world/util.hpp"

namespace {
using SUB_TYPE = ManagerBase::SUB_TYPE;

constexpr float DIR_DOWN = 0.0f;
constexpr float DIR_UP = 2.0f;
// HITSPACE_UP of a shut door and of an open one: 32 units of travel.
constexpr float SHUT_UP = 16.0f;
constexpr float OPEN_UP = -16.0f;
// The dust of a shut door stands a chip to either side.
constexpr float DUST_OFFSET_X = 32.0f;

struct Offset {
  float x, y;
};

// Where each colour's lamp sits on the door, from its position.
struct Lamps {
  Offset red, blue, green;
};
constexpr Lamps LAMPS_ONE{{0.0f, 2.0f}, {}, {}};
constexpr Lamps LAMPS_TWO{{4.0f, 7.0f}, {-5.0f, -4.0f}, {}};
constexpr Lamps LAMPS_THREE{{0.0f, 8.0f}, {-7.0f, -3.0f}, {6.0f, -3.0f}};

bool NeedsBlue(SUB_TYPE door) { return door != SUB_TYPE::MULTI_SWITCH_DOOR_ONE; }
bool NeedsGreen(SUB_TYPE door) { return door == SUB_TYPE::MULTI_SWITCH_DOOR_THREE; }

const Lamps& LampsOf(SUB_TYPE door) {
  if (door == SUB_TYPE::MULTI_SWITCH_DOOR_THREE) return LAMPS_THREE;
  if (door == SUB_TYPE::MULTI_SWITCH_DOOR_TWO) return LAMPS_TWO;
  return LAMPS_ONE;
}

// The image for the door's kind and the colours it needs that are lit.
int ImageOf(const MultiSwitchDoorManager& d) {
  const bool r = d.buttonRedFlag, b = d.buttonBlueFlag, g = d.buttonGreenFlag;
  switch (d.subType) {
    case SUB_TYPE::MULTI_SWITCH_DOOR_THREE: {
      constexpr int BY_RBG[2][2][2] = {{{0, 4}, {3, 7}}, {{2, 6}, {5, 1}}};
      return BY_RBG[r][b][g];
    }
    case SUB_TYPE::MULTI_SWITCH_DOOR_TWO: {
      constexpr int BY_RB[2][2] = {{8, 11}, {10, 9}};
      return BY_RB[r][b];
    }
    default: return r ? 13 : 12;
  }
}

void MakeLight(MultiSwitchDoorManager& d, Offset at, eng::Color tint) {
  eng::GameObject* tpl = d.gm->multiSwitchDoorLightEffectTemplate;
  if (tpl == nullptr) return;
  eng::GameObject& obj = d.gameObject().world()->Instantiate(*tpl);
  obj.transform.x = d.posX() + at.x;
  obj.transform.y = d.posY() + at.y;
  obj.transform.z = 0.0f;
  auto* light = obj.GetComponent<MultiSwitchDoorLightEffectManager>();
  if (light == nullptr) return;
  light->multiSwitchDoorManagerRoot = eng::Handle<MultiSwitchDoorManager>(&d);
  if (light->sprite != nullptr) light->sprite->color = tint;
  light->adjustX = at.x;
  light->adjustY = at.y;
}

void MakeDust(MultiSwitchDoorManager& d, float x, float scaleX) {
  eng::GameObject* tpl = d.gm->landingBoxEffectTemplate;
  if (tpl == nullptr) return;
  eng::GameObject& dust = d.gameObject().world()->Instantiate(*tpl);
  dust.transform.x = x;
  dust.transform.y = d.posY();
  dust.transform.scaleX = scaleX;
}

// Lights for the colours that came on since the last step, the image, and whether to open.
void ShowColours(MultiSwitchDoorManager& d) {
  const Lamps& lamps = LampsOf(d.subType);
  if (d.buttonRedFlag && !d.preButtonRedFlag) MakeLight(d, lamps.red, d.colorRed);
  if (NeedsBlue(d.subType) && d.buttonBlueFlag && !d.preButtonBlueFlag) MakeLight(d, lamps.blue, d.colorBlue);
  if (NeedsGreen(d.subType) && d.buttonGreenFlag && !d.preButtonGreenFlag) MakeLight(d, lamps.green, d.colorGreen);
  if (d.sprite != nullptr) d.sprite->sprite = d.sprites[ImageOf(d)];
  d.openMultiSwitchDoorFlag = d.buttonRedFlag && (!NeedsBlue(d.subType) || d.buttonBlueFlag) &&
                              (!NeedsGreen(d.subType) || d.buttonGreenFlag);
}
}  // namespace

void MultiSwitchDoorCalc(MultiSwitchDoorManager& d) {
  if (d.gm == nullptr) return;
  ShowColours(d);
  if (d.openMultiSwitchDoorFlag && !d.preOpenMultiSwitchDoorFlag)
    SoundManager::Play(SoundManager::sounds.openMultiSwitchDoorSE);

  // The top edge stays put; the bottom edge rises into it or comes back down.
  for (int32_t i = 0; i < d.doorSpeed; ++i) {
    if (d.openMultiSwitchDoorFlag) {
      // Opening is never blocked.
      if (d.HITSPACE_UP <= OPEN_UP) break;
      Util::UpdateMapPassMBdirInnerClear_Fix(&d, DIR_DOWN);
      Util::MoveMB(&d, DIR_UP);
      d.HITSPACE_UP -= 1.0f;
    } else {
      // Closing never pushes or crushes: it waits for the way to clear.
      if (d.HITSPACE_UP >= SHUT_UP || Util::CheckHitMBdir_FixObjectPlayer(&d, DIR_DOWN, -1)) break;
      Util::UpdateMapPassMBdir_Fix(&d, DIR_DOWN);
      Util::MoveMB(&d, DIR_DOWN);
      d.HITSPACE_UP += 1.0f;
      if (d.HITSPACE_UP == SHUT_UP) {
        MakeDust(d, d.posX() - DUST_OFFSET_X, -1.0f);
        MakeDust(d, d.posX() + DUST_OFFSET_X, 1.0f);
      }
    }
  }

  d.preButtonRedFlag = d.buttonRedFlag;
  d.preButtonBlueFlag = d.buttonBlueFlag;
  d.preButtonGreenFlag = d.buttonGreenFlag;
  d.preOpenMultiSwitchDoorFlag = d.openMultiSwitchDoorFlag;
}
