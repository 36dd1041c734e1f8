// The title picture's drift and fades and the blinking start text, one step a frame. The title
// runs on whether or not a stage left the game paused.
#include "front/element_state.hpp"
#include "front/title_manager.hpp"

namespace {

// These counts are compared with count, which grows by one per Update unless changeSceneFlag holds
// it.
constexpr int SCREEN_TAP_ENABLE_COUNT = 10;
constexpr int CHARA_FADE_AFTER = 120;
constexpr int LOGO_FADE_AFTER = 420;
constexpr int LOGO_FADE_AFTER_V3 = 400;
constexpr int BLINK_AFTER = 720;
constexpr int BLINK_AFTER_V3 = 810;
constexpr int BLINK_PERIOD = 90;
constexpr int BLINK_SHOWN_UNTIL = 60;  // shown while count mod period is at most this

constexpr float CHARA_FADE_STEP = 0.01f;
constexpr float LOGO_FADE_STEP = 0.005f;
constexpr float FRONT_FADE_STEP = 0.005f;

// A layer without an object reads as 0, and Move and SetAlpha skip it, so a version may leave
// layers unfilled.
float X(const TitleManager::Layer& layer) {
  const eng::GameObject* o = layer.object.get();
  return o != nullptr ? o->transform.x : 0.0f;
}
float Y(const TitleManager::Layer& layer) {
  const eng::GameObject* o = layer.object.get();
  return o != nullptr ? o->transform.y : 0.0f;
}
void Move(const TitleManager::Layer& layer, float dx, float dy) {
  if (eng::GameObject* o = layer.object.get()) {
    o->transform.x += dx;
    o->transform.y += dy;
  }
}
void SetAlpha(const TitleManager::Layer& layer, float alpha) {
  if (eng::SpriteRenderer* sr = layer.sprite.get()) sr->color = front::WhiteAlpha(alpha);
}
bool ShowsImage(const TitleManager::Layer& layer) {
  const eng::SpriteRenderer* sr = layer.sprite.get();
  return sr != nullptr && sr->sprite != eng::NO_IMAGE;
}

}  // namespace

void TitleManager::Update() {
  // Tests for equality, so counting from 0 the button wakes on the eleventh Update; a count set
  // past 10 would skip it.
  if (count == SCREEN_TAP_ENABLE_COUNT)
    if (eng::UIButton* tap = buttonButtonScreenTap.get()) tap->interactable = true;
  StepDrift();
  StepFades();
  // While the flag is set the waits below stand still, but the drift goes on.
  if (!changeSceneFlag) ++count;
}

void TitleManager::StepDrift() {
  switch (titleVersion) {
    case 1:
      // The back layer alone is tested, so all three stop together; for each unit it moves, the
      // character moves two and the front three.
      if (X(titleBack) < 120.0f) {
        Move(titleBack, 0.1f, 0.0f);
        Move(titleChara, 0.2f, 0.0f);
        Move(titleFront, 0.3f, 0.0f);
      }
      break;
    case 2:
      if (Y(titleBack) < 720.0f) {
        Move(titleBack, 0.0f, 0.1f);
        Move(titleMiddle, 0.0f, 0.2f);
        // The one layer that goes against the others.
        Move(titleChara, 0.0f, -0.2f);
        Move(titleFront, 0.0f, 0.3f);
      }
      break;
    case 3:
      if (X(titleBack) < 60.0f) Move(titleBack, 0.1f, 0.0f);
      if (ShowsImage(titleFront)) {
        transTitleFront -= FRONT_FADE_STEP;
        SetAlpha(titleFront, transTitleFront);
        // Dropping the image makes ShowsImage false, which ends this fade after about 200 steps
        // from full alpha.
        if (transTitleFront <= 0.0f) titleFront.sprite->sprite = eng::NO_IMAGE;
      }
      break;
    default:
      break;
  }
}

void TitleManager::StepFades() {
  if (titleVersion == 3) {
    if (count > LOGO_FADE_AFTER_V3) FadeLogo();
    if (count > BLINK_AFTER_V3) BlinkStartText();
    return;
  }
  // From 0 the character takes about 100 steps, so it is full near count 220.
  if (count > CHARA_FADE_AFTER && transChara < 1.0f) {
    transChara += CHARA_FADE_STEP;
    SetAlpha(titleChara, transChara);
  }
  if (count > LOGO_FADE_AFTER) FadeLogo();
  if (count > BLINK_AFTER) BlinkStartText();
}

void TitleManager::FadeLogo() {
  // About 200 steps from 0: full near count 620, or 600 in version 3, before the blinking begins
  // in either case.
  if (transLogo >= 1.0f) return;
  transLogo += LOGO_FADE_STEP;
  SetAlpha(titleLogo, transLogo);
}

// Count 721 gives 1, so the text shows up to 780 (remainder 60), hides from 781 to 809 and returns
// at 810.
void TitleManager::BlinkStartText() { front::SetShown(imageTextStart, count % BLINK_PERIOD <= BLINK_SHOWN_UNTIL); }
