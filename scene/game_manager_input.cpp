// The six inputs: on-screen buttons (held while pressed), the keyboard and the focus.
#include "engine/input.hpp"
#include "engine/services.hpp"
#include "scene/ui_helpers.hpp"
#include "world/game_manager.hpp"

namespace {

// Replaces the arrow button's colour while it is pressed; release puts back the stored colour.
constexpr eng::Color PRESSED_TINT = {164, 164, 164, 180};

}  // namespace

// PlayKeyBoard calls this too, so an arrow key also tints the on-screen button.
void GameManager::PushLeftButton() {
  pushLeft = true;
  scene::SetImageColor(buttonLeftImage, PRESSED_TINT);
}

void GameManager::ReleaseLeftButton() {
  pushLeft = false;
  scene::SetImageColor(buttonLeftImage, buttonLeftColor);
}

void GameManager::PushRightButton() {
  pushRight = true;
  scene::SetImageColor(buttonRightImage, PRESSED_TINT);
}

void GameManager::ReleaseRightButton() {
  pushRight = false;
  scene::SetImageColor(buttonRightImage, buttonRightColor);
}

void GameManager::PushJumpButton() { pushJump = true; }
void GameManager::ReleaseJumpButton() { pushJump = false; }
void GameManager::PushPunchButton() { pushPunch = true; }
void GameManager::ReleasePunchButton() { pushPunch = false; }
void GameManager::PushMakeBoxButton() { pushMakeBox = true; }
void GameManager::ReleaseMakeBoxButton() { pushMakeBox = false; }
void GameManager::PushJackHammerButton() { pushJackHammer = true; }
void GameManager::ReleaseJackHammerButton() { pushJackHammer = false; }

// Feeds the keys into the same flags as the on-screen buttons, so readers of the flags need not
// know the source.
void GameManager::PlayKeyBoard() {
  const eng::Keyboard& kb = eng::services().keyboard;
  using eng::Key;
  // A held arrow sets its flag every frame, so the walk outlasts the on-screen button's release.
  if (kb.Held(Key::Left)) PushLeftButton();
  if (kb.Released(Key::Left)) ReleaseLeftButton();
  if (kb.Held(Key::Right)) PushRightButton();
  if (kb.Released(Key::Right)) ReleaseRightButton();
  // Unlike the arrows, these keys set their flag only on the press. If ClearInputFlags runs while
  // Space is held, the jump stays off until the next press, whereas a held arrow comes back on the
  // next call.
  auto edge = [&](Key key, bool& flag) {
    if (kb.Pressed(key)) flag = true;
    if (kb.Released(key)) flag = false;
  };
  edge(Key::Space, pushJump);
  edge(Key::Z, pushPunch);
  edge(Key::X, pushMakeBox);
  // C can set the flag only while the jackhammer button is shown.
  if (scene::IsShown(buttonJackHammer)) edge(Key::C, pushJackHammer);
  if (kb.Held(Key::R)) RetryScene();
}

void GameManager::ClearInputFlags() {
  pushMakeBox = false;
  pushJackHammer = false;
  pushLeft = false;
  pushRight = false;
  pushJump = false;
  pushPunch = false;
}

// A key or button let go while the focus is elsewhere may never report its release, so the flags
// are dropped on the loss; otherwise the player could walk on. Regaining focus changes nothing.
void GameManager::SceneFocusChanged(bool focused) {
  if (!focused) ClearInputFlags();
}
