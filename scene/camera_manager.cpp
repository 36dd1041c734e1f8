/*
 * Moves the camera once per unpaused frame in one of three ways: locked to the shaft's x while
 * following the player's height, easing towards the player, or fixed on the player. followFlag
 * ends the first and followEnd the second; neither is reset here, so the order runs one way.
 * ShaftRide also changes the player's state.
 */
#include "scene/camera_manager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/world.hpp"
#include "world/game_manager.hpp"

namespace {

using STATE = ManagerBase::STATE;

constexpr float AIRBORNE_FROM_Y = -700.0f;
constexpr float SHAFT_BOTTOM_Y = -3248.0f;
constexpr float LERP_BASE = 0.03f;
constexpr float LERP_GROWTH = 0.001f;
constexpr int32_t LERP_GROWTH_AFTER = 60;

// States whose own course the camera must not interrupt.
bool Busy(STATE s) {
  return s == STATE::PLAYER_PUNCH_ONE || s == STATE::PLAYER_PUNCH_TWO || s == STATE::PLAYER_PUNCH_THREE ||
         s == STATE::PLAYER_MAKE || s == STATE::PLAYER_MISS || s == STATE::PLAYER_JACK_HAMMER;
}

float Lerp(float from, float to, float t) { return from + (to - from) * t; }

}  // namespace

void MainCameraManager::Update() {
  if (GameManager::pause || gm == nullptr || gm->playerManager == nullptr) return;
  eng::Camera& cam = gameObject().world()->camera();
  PlayerManager& player = *gm->playerManager;
  const float targetX = player.posX();
  // In this state the target is the camera's own height, so the view stops following the player
  // vertically.
  const float targetY = player.state == STATE::PLAYER_CLEAR_END ? cam.y : player.posY();

  if (!followFlag) {
    ShaftRide(targetY);
    return;
  }
  float x = targetX;
  float y = targetY;
  if (!followEnd) {
    // The share stays at 0.03 until the count passes 60, then grows by 0.001 a frame, so the
    // camera catches up even with a player who keeps moving.
    const float t = std::clamp(addLerpVal + LERP_BASE, 0.0f, 1.0f);
    x = Lerp(cam.x, targetX, t);
    y = Lerp(cam.y, targetY, t);
    z = Lerp(z, CAMERA_Z, t);
    if (std::fabs(targetX - x) <= 1.0f && std::fabs(targetY - y) <= 1.0f) followEnd = true;
    if (followEndCount > LERP_GROWTH_AFTER) addLerpVal += LERP_GROWTH;
    followEndCount += 1;
  } else {
    z = CAMERA_Z;
  }
  cam.x = std::clamp(x, limitLeft, limitRight);
  cam.y = std::clamp(y, limitDown, limitUp);
}

void MainCameraManager::ShaftRide(float targetY) {
  eng::Camera& cam = gameObject().world()->camera();
  PlayerManager& player = *gm->playerManager;
  cam.y = std::clamp(targetY, limitDown, limitUp);
  cam.x = SHAFT_X;
  z = CAMERA_Z;
  if (Busy(player.state)) return;
  if (cam.y < AIRBORNE_FROM_Y && !player.onGround) player.state = STATE::FALL_END;
  // Landing counts only below -3248, which the lower limit of -3480 leaves within reach.
  if (cam.y < SHAFT_BOTTOM_Y && player.onGround) {
    player.state = STATE::STAND;
    followFlag = true;
  }
}
