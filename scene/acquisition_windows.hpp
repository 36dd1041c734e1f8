#pragma once
// The final stage's two acquisition windows. Both are shown while the game is paused and count
// their own frames through that pause: the sword window closes itself after a while or on its
// skip button, the treasure window offers its button late and closes on the tap, which wins
// the final stage.
#include <cstdint>

#include "engine/color.hpp"
#include "engine/object.hpp"

class GameManager;

// Blinking of the button a window offers: gold on multiples of 30 frames, white on 60.
inline constexpr eng::Color WINDOW_BLINK_GOLD = {246, 223, 145, 255};
inline constexpr int32_t WINDOW_BLINK_FRAMES = 30;

class CanvasGetHolySwordManager final : public eng::ComponentOf<CanvasGetHolySwordManager> {
 public:
  static constexpr int32_t SHOW_FRAMES = 470;
  // Where the player's sword sequence goes on after a skip.
  static constexpr int32_t SKIP_TO_COUNT = 285;

  GameManager* gm = nullptr;
  eng::GameObject* buttonSkip = nullptr;
  eng::GameObject* image = nullptr;
  int32_t count = 0;
  // Offer the skip button: the layout's choice at first, then on from the first win's end.
  bool enableButtonSkip = false;
  bool skip = false;

  void Update() override;
  void PushButtonSkip();
};

class CanvasGetTreasureItemManager final : public eng::ComponentOf<CanvasGetTreasureItemManager> {
 public:
  static constexpr int32_t BUTTON_FRAMES = 210;

  GameManager* gm = nullptr;
  eng::GameObject* buttonTap = nullptr;
  eng::GameObject* image = nullptr;
  int32_t count = 0;

  void Update() override;
  void CloseWindow();
};
