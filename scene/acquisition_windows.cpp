/*
 * Runs the sword and treasure windows by their own frame counts and hands the game back when they
 * close. Closing lifts the pause, restarts the music and swaps the window for the normal canvas;
 * the treasure window also shows the all-clear sign and sets stageEndClear.
 */
#include "scene/acquisition_windows.hpp"

#include "engine/services.hpp"
#include "scene/stage_keys.hpp"
#include "scene/ui_helpers.hpp"
#include "services/music_manager.hpp"
#include "world/game_manager.hpp"
#include "world/kinds/player_manager.hpp"

namespace {

void Blink(eng::GameObject* image, int32_t count) {
  if (count % WINDOW_BLINK_FRAMES != 0) return;
  scene::SetImageColor(image, count % (2 * WINDOW_BLINK_FRAMES) == 0 ? eng::Color::White() : WINDOW_BLINK_GOLD);
}

}  // namespace

void CanvasGetHolySwordManager::Update() {
  if (enableButtonSkip) {
    if (count == 0) scene::SetShown(buttonSkip, true);
    Blink(image, count);
  }
  // Closes on the update that finds count at 470, or on the first one after a skip.
  if (count != SHOW_FRAMES && !skip) {
    count++;
    return;
  }
  GameManager::pause = false;
  MusicManager::scene = MusicManager::SCENE::GAME;
  MusicManager::PlayMusic();
  skip = false;
  // Cleared so that the next showing starts from its first frame.
  count = 0;
  if (gm != nullptr) {
    scene::SetShown(gm->canvasUI, true);
    scene::SetShown(gm->canvasGetHolySword, false);
  }
}

void CanvasGetHolySwordManager::PushButtonSkip() {
  skip = true;
  if (gm != nullptr && gm->playerManager != nullptr) gm->playerManager->getHolySwordCount = SKIP_TO_COUNT;
}

void CanvasGetTreasureItemManager::Update() {
  if (count == BUTTON_FRAMES) scene::SetShown(buttonTap, true);
  // The button appears at count 210, an odd multiple of 30, so its first colour is gold.
  if (scene::IsShown(buttonTap)) Blink(image, count);
  count++;
}

void CanvasGetTreasureItemManager::CloseWindow() {
  GameManager::pause = false;
  // The stage music of a finished game is the clear music; the stage itself stays the last
  // one played.
  eng::Prefs& prefs = eng::services().prefs;
  prefs.SetInt(prefkeys::LAST_PLAY_STAGE_NO, scene::STAGE_BONUS);
  MusicManager::PlayMusic();
  prefs.SetInt(prefkeys::LAST_PLAY_STAGE_NO, scene::STAGE_END);
  count = 0;
  // Without a GameManager the pause still ends and the music plays, but no canvas changes.
  if (gm == nullptr) return;
  scene::SetShown(gm->canvasUI, true);
  scene::SetShown(gm->canvasAllClear, true);
  gm->stageEndClear = true;
  scene::SetShown(gm->canvasGetTreasureItem, false);
}
