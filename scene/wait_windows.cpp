/*
 * Counts updates until each window's button may be pressed; the hint window starts over whenever
 * adLoad is false.
 */
#include "scene/wait_windows.hpp"

#include "scene/ui_helpers.hpp"

namespace {

void SetInteractable(eng::GameObject* button, bool on) {
  if (eng::UIButton* b = scene::ButtonOf(button)) b->interactable = on;
}

}  // namespace

void HintWaitManager::Update() {
  if (!adLoad) {
    count = 0;
    SetInteractable(button, false);
    return;
  }
  count += 1;
  if (count >= BUTTON_FRAMES) SetInteractable(button, true);
}

void RetryWaitManager::Update() {
  // Tested before counting: from 0 the button turns on at the 101st update, not the 100th.
  SetInteractable(button, count >= BUTTON_FRAMES);
  count += 1;
}
