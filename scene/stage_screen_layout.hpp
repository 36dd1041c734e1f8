#pragma once
// The stage scene's screen, built in code: the play buttons where a phone player's thumbs
// rest, the pause panel with its music, sound, option and hint controls, and the stage's
// windows. Every element is handed to the GameManager and bound to its handlers.
#include "engine/world.hpp"

class GameManager;

namespace scene {

// Canvas sort orders, back to front.
inline constexpr int32_t SORT_PLAY_BUTTONS = 10;
inline constexpr int32_t SORT_STAGE_WINDOWS = 20;
inline constexpr int32_t SORT_START_WINDOWS = 25;
inline constexpr int32_t SORT_HINT_WINDOWS = 30;
inline constexpr int32_t SORT_ADVERT_WAIT = 40;

// The start windows a stage shows, and so builds: the tutorial on stage 1 and the all-clear
// window on the bonus stage. Other stages have neither (the GameManager's pointers stay null);
// the final stage's all-clear is a sign in its map.
struct StartWindows {
  bool tutorial = false;
  bool allClear = false;
};
StartWindows StartWindowsOf(int32_t stage, bool finalStage);

void BuildStageScreen(eng::World& world, GameManager& gm, int32_t stage, bool finalStage);
// The hint images of stages 1 to 20 from the assets ("hint.stage01" ... "hint.stage20").
void LoadHintSprites(GameManager& gm);

}  // namespace scene
