#pragma once
// The final stage's camera: it rides down the shaft with the player, then catches up and
// follows the player within the map's bounds. Still while the game is paused.
#include <cstdint>

#include "engine/object.hpp"

class GameManager;

class MainCameraManager final : public eng::ComponentOf<MainCameraManager> {
 public:
  static constexpr float SHAFT_X = 1280.0f;
  static constexpr float CAMERA_Z = -10.0f;

  void Update() override;

  GameManager* gm = nullptr;
  float limitUp = -360.0f;
  float limitDown = -3480.0f;
  float limitLeft = 480.0f;
  float limitRight = 3360.0f;
  bool followEnd = false;
  int32_t followEndCount = 0;
  float addLerpVal = 0.0f;
  bool followFlag = false;
  // The camera's depth; the view itself has none.
  float z = CAMERA_Z;

 private:
  void ShaftRide(float targetY);
};
