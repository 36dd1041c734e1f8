#pragma once
// Record of dynamite; the kind's own behaviour comes with its own unit. `count` is the lit
// dynamite's frame counter. The glowing copy shown at the flash is an object of this class too,
// though never a stage object: it is in no array, list or grid.
#include <cstdint>

#include "engine/assets.hpp"
#include "engine/json.hpp"
#include "engine/object.hpp"
#include "engine/world.hpp"
#include "world/manager_base.hpp"

class DynamiteRangeEffectManager;

class DynamiteManager final : public eng::ComponentOf<DynamiteManager, ManagerBase> {
 public:
  static constexpr int32_t FIRST_ACTION_WAIT_TIME = 15;
  // Frames from the end of the countdown to the flash, and from the flash to the explosion.
  static constexpr int32_t SECOND_ACTION_WAIT_TIME = 20;
  static constexpr int32_t FLASH_TIME = 40;

  eng::SpriteSet spritesStart;  // the lighting animation, 0 to 6
  eng::SpriteSet spritesCountDown;  // images 4, 11, 18 and 25 carry the count sounds
  eng::SpriteSet spritesLight;  // the glowing copy's one image

  bool onFlag = false;
  bool SimplifiedDisplay = false;
  int32_t animSpeed = 7;  // frames per countdown image
  int32_t spriteNum = 0;
  bool firstActionEndFlag = false;
  eng::Handle<DynamiteManager> dynamiteManagerLight;
  bool dynamiteManagerLightFlag = false;
  eng::Handle<DynamiteManager> dynamiteManagerLightRoot;
  bool explosionNow = false;
  bool inducedExplosion = false;
  eng::Handle<DynamiteRangeEffectManager> dynamiteRangeEffectManagerAnyTime;
  // The glowing copy's opacity, 0 to 1, kept apart from the 8-bit colour it is drawn with.
  float lightAlpha = 0.0f;

  // The glowing copy goes with its dynamite, also while the game is paused.
  void Update() override {
    if (dynamiteManagerLightFlag && !dynamiteManagerLightRoot.alive()) gameObject().world()->Destroy(gameObject());
  }

  void DumpState(eng::JsonWriter& json) const {
    json.Field("onFlag", onFlag);
    json.Field("SimplifiedDisplay", SimplifiedDisplay);
    json.Field("firstActionEndFlag", firstActionEndFlag);
    json.Field("spriteNum", spriteNum);
    json.Field("explosionNow", explosionNow);
    json.Field("inducedExplosion", inducedExplosion);
    json.Field("phase", Phase());
  }

 private:
  const char* Phase() const {
    if (!onFlag) return "unlit";
    if (SimplifiedDisplay) return "simplified";
    if (!firstActionEndFlag) return "lighting";
    if (explosionNow) return "exploding";
    if (dynamiteManagerLight.alive()) return "flash";
    return "countdown";
  }
};
