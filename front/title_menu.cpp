// The menu over the title and the start of a stage.
#include "engine/world.hpp"
#include "front/element_state.hpp"
#include "front/front_scenes.hpp"
#include "front/title_manager.hpp"
#include "world/game_manager.hpp"

void TitleManager::TapTitle() {
  // The tap button hides below, so the next counted tap has to wait for CloseMenu.
  SecretCommand();
  front::SetShown(canvasMenu, true);
  front::SetShown(buttonScreenTap, false);
}

void TitleManager::CloseMenu() {
  front::SetShown(canvasMenu, false);
  front::SetShown(buttonScreenTap, true);
  // Lets Update count again, which starts the title's waits running.
  changeSceneFlag = false;
}

void TitleManager::PushSelectStageButton(int stageNo) {
  // Set before the load because the number is static and outlasts this scene.
  GameManager::stageNo = stageNo;
  gameObject().world()->LoadScene(front::GAME_MAIN_SCENE);
}

void TitleManager::PushSelectStageEndButton() {
  GameManager::stageNo = STAGE_END;
  gameObject().world()->LoadScene(front::STAGE_END_SCENE);
}
