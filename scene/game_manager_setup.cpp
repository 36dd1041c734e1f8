// The stage scene from the GameManager's creation to its first frame.
#include <algorithm>

#include "construction/stage_builder.hpp"
#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/world.hpp"
#include "scene/effects/coffee_steam_manager.hpp"
#include "scene/stage_keys.hpp"
#include "scene/stage_texts.hpp"
#include "scene/ui_helpers.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"
#include "world/map_pass_end.hpp"
#include "world/util.hpp"

using scene::MoveLocal;
using scene::PlaceLocal;
using scene::SetShown;
using scene::SetText;

namespace {

// Each tint comes as a pair: the stronger one becomes stageColor, the light one
// stageColorForDirLandingFloor. The first half has two pairs, chosen by the filter setting.
constexpr eng::Color FIRST_FILTER = {240, 220, 210, 255};
constexpr eng::Color FIRST_FILTER_LIGHT = {245, 245, 235, 255};
constexpr eng::Color FIRST_NORMAL = {255, 200, 200, 255};
constexpr eng::Color FIRST_NORMAL_LIGHT = {255, 245, 245, 255};
constexpr eng::Color SECOND = {189, 234, 169, 255};
constexpr eng::Color SECOND_LIGHT = {245, 255, 245, 255};
constexpr uint8_t TEMPLATE_SOFT_ALPHA = 192;

// An unsaved language reads as 0, and any value other than LANGUAGE_JAPANESE selects the other
// text.
bool JapaneseText() { return eng::services().prefs.GetInt(prefkeys::LANGUAGE, 0) == scene::LANGUAGE_JAPANESE; }

// Colours a single sprite, the one the child search returns; further sprites under the same
// template keep their own colour.
void TintTemplate(eng::GameObject* tmpl, eng::Color color) {
  if (tmpl == nullptr) return;
  if (auto* sr = tmpl->GetComponentInChildren<eng::SpriteRenderer>()) sr->color = color;
}

void SetMargins(eng::GameObject* image, eng::Margins m) {
  if (eng::UIElement* e = scene::ElementOf(image)) e->margins = m;
}

// The shift is relative to the current position, so applying it twice to one element moves it
// twice as far.
void MoveWorldX(eng::GameObject* element, float dx) {
  if (element != nullptr) element->SetWorldPosition(element->worldX() + dx, element->worldY());
}

void SetImageSprite(eng::GameObject* image, eng::ImageId sprite) {
  if (eng::UIImage* i = scene::ImageOf(image)) i->sprite = sprite;
}

}  // namespace

// The shared pointers are set before SceneStart builds the stage, so code that reaches the manager
// through Util or Common finds this one.
void GameManager::SceneAwake() {
  Util::gm = this;
  Common::gm = this;
  if (DebugManager::debugMode) DebugManager::gm = eng::Handle<GameManager>(this);
  DebugManager::Log("GameMainScene 開始");
}

// The order matters. InitDate sets the stage flags and colours, then either the given builder or
// DrawMap creates the objects, and AdjustDate works on what was built. The advert request comes
// last and does nothing until retryCount is one short of the count that shows an advert.
void GameManager::SceneStart(const std::function<void(GameManager&)>& buildStage) {
  InitDate();
  if (buildStage) {
    buildStage(*this);
  } else {
    DrawMap();
  }
  AdjustDate();
  RequestAdInterstitial();
}

void GameManager::InitDate() {
  eng::services().prefs.SetInt(prefkeys::LAST_PLAY_STAGE_NO, stageNo);
  pause = false;
  // Has to precede the colours, button sprites, titles and canvases below, which all branch on the
  // flags it sets.
  CheckStage();
  makeBoxMax = 1;
  if (stageNo <= scene::STAGE_LAST_WITH_HINTS) {
    HintsSetting();
    ChangeLanguage();
  }
  if (stageEnd) {
    // The end scene takes all six grids from MapPassEnd, before the stage is built.
    mapPassPlayer = MapPassEnd::SetMapPassPlayerEnd();
    mapPassFix = MapPassEnd::SetMapPassFixEnd();
    mapPassObject = MapPassEnd::SetMapPassObjectEnd();
    mapPassTrap = MapPassEnd::SetMapPassTrapEnd();
    mapPassBObj = MapPassEnd::SetMapPassBObjEnd();
    mapPassBFloor = MapPassEnd::SetMapPassBFloorEnd();
    const bool japanese = JapaneseText();
    SetText(TextGetHolySword, scene::TEXT_GET_HOLY_SWORD.Pick(japanese));
    SetText(TextGetTreasureItem, scene::TEXT_GET_TREASURE_ITEM.Pick(japanese));
    if (!japanese) MoveLocal(TextGetTreasureItem, -12.0f, 12.0f);
  }
  // Sets stageColor, which the template tint on the next line reads.
  ChangeStageColor();
  ChangeStageColorTemplate();
  SetButtonColor();
  // Keeps the colours the two direction buttons start with. If an image is missing, its field is
  // left as it was.
  if (eng::UIImage* i = scene::ImageOf(buttonLeftImage)) buttonLeftColor = i->color;
  if (eng::UIImage* i = scene::ImageOf(buttonRightImage)) buttonRightColor = i->color;
  AspectRatioCalc();
  // Only numbered stages get this title. The bonus stage receives its own heading later, in
  // SetCanvasPause.
  if (stageFirst || stageSecond) {
    const std::string title = "STAGE " + scene::TwoDigits(stageNo);
    SetText(textStageNo, title);
    SetText(textStageClearNo, title);
    SetText(textStageClearNoHide, title);
  }
  if (stageNo == scene::STAGE_TUTORIAL) SetShown(canvasTutorial, true);
  if (stageBonus) SetShown(canvasAllClear, true);
  InitMusic();
  InitSound();
}

// Sets one flag and clears none, so it relies on all four being false beforehand. A number that is
// neither in the second-half range nor the end or bonus stage counts as first half.
void GameManager::CheckStage() {
  if (stageNo >= scene::STAGE_FIRST_SECOND_HALF && stageNo <= scene::STAGE_LAST_WITH_HINTS) {
    stageSecond = true;
  } else if (stageNo == scene::STAGE_END) {
    stageEnd = true;
  } else if (stageNo == scene::STAGE_BONUS) {
    stageBonus = true;
  } else {
    stageFirst = true;
  }
}

// The filter matters only on first-half and bonus stages; the second half has a fixed tint and the
// end scene uses white. The preference is read directly because the modeFilter field is not filled
// until AdjustDate, after the first call here.
void GameManager::ChangeStageColor() {
  if (stageFirst || stageBonus) {
    const bool filter = eng::services().prefs.GetInt(prefkeys::MODE_FILTER, 0) == 1;
    stageColor = filter ? FIRST_FILTER : FIRST_NORMAL;
    stageColorForDirLandingFloor = filter ? FIRST_FILTER_LIGHT : FIRST_NORMAL_LIGHT;
  } else if (stageSecond) {
    stageColor = SECOND;
    stageColorForDirLandingFloor = SECOND_LIGHT;
  } else {
    stageColor = eng::Color::White();
    stageColorForDirLandingFloor = eng::Color::White();
  }
}

void GameManager::ChangeStageColorTemplate() {
  TintTemplate(treasureItemTemplate, stageColor);
  TintTemplate(debrisTemplate, stageColor);
  TintTemplate(breakMakeBoxEffectTemplate, stageColor);
  // Same colour with a lower alpha: on a second-half stage this gives 189, 234, 169 with alpha
  // 192, about three quarters opaque, for the unlock effect and the steam.
  const eng::Color soft = {stageColor.r, stageColor.g, stageColor.b, TEMPLATE_SOFT_ALPHA};
  TintTemplate(keyBoxUnLockEffectTemplate, soft);
  TintTemplate(coffeeSteamTemplate, soft);
}

// First-half and bonus stages keep the sprites already on the buttons. The jackhammer button
// changes only in the end scene.
void GameManager::SetButtonColor() {
  if (stageSecond) {
    SetImageSprite(buttonMakeBoxImage, spriteButtonMakeBoxImageForSecond);
    SetImageSprite(buttonMakeBoxDisabledImage, spriteButtonMakeBoxDisabledImageForSecond);
  } else if (stageEnd) {
    SetImageSprite(buttonMakeBoxImage, spriteButtonMakeBoxImageForEnd);
    SetImageSprite(buttonMakeBoxDisabledImage, spriteButtonMakeBoxDisabledImageForEnd);
    SetImageSprite(buttonJackHammerImage, spriteButtonJackHammerImageForEnd);
  }
}

// Dividing the longer side by the shorter makes the result independent of orientation: 1024 by 768
// and 768 by 1024 both give about 1.33 and take the second layout. Exactly 1.25, as with 1280 by
// 1024, also takes the second. From 1.4 upwards, as with 1920 by 1080 at about 1.78, nothing is
// moved. The moves are relative, so this should run once per scene.
void GameManager::AspectRatioCalc() {
  const eng::ScreenInfo& screen = eng::services().screen;
  const float longSide = static_cast<float>(std::max(screen.width, screen.height));
  const float shortSide = static_cast<float>(std::min(screen.width, screen.height));
  aspectRatio = longSide / shortSide;
  if (aspectRatio < 1.25f) {
    MoveWorldX(buttonRight, -8.0f);
    MoveWorldX(buttonMakeBox, 39.0f);
    MoveWorldX(buttonMakeBoxDesabled, 39.0f);
    MoveWorldX(buttonPunch, 17.0f);
    SetMargins(buttonLeftImage, {0, -30, -30, -6});
    SetMargins(buttonRightImage, {0, -6, 0, -30});
    SetMargins(buttonMakeBoxImage, {0, -6, 0, -30});
    SetMargins(buttonPunchImage, {0, -6, 0, -30});
    SetMargins(buttonJumpImage, {0, -6, -28, -30});
  } else if (aspectRatio < 1.4f) {
    MoveWorldX(buttonMakeBox, 29.0f);
    MoveWorldX(buttonMakeBoxDesabled, 29.0f);
    MoveWorldX(buttonPunch, 12.0f);
    SetMargins(buttonLeftImage, {-4, -60, -30, -6});
    SetMargins(buttonRightImage, {-4, -6, -7, -60});
    SetMargins(buttonMakeBoxImage, {-7, -6, -3, -60});
    SetMargins(buttonPunchImage, {-3, -6, -3, -60});
    SetMargins(buttonJumpImage, {-3, -6, -28, -60});
  }
}

void GameManager::ChangeLanguage() {
  const bool japanese = JapaneseText();
  // The range and size tests must stand before the lookup, which they protect from a bad index:
  // stage 5 reads entry 4 and needs at least five entries. A second image of NO_IMAGE means the
  // stage has one hint, so the single-hint caption is used.
  const bool singleHint = stageNo >= 1 && stageNo <= scene::STAGE_LAST_WITH_HINTS &&
                          static_cast<size_t>(stageNo) <= spriteHinsList.size() &&
                          spriteHinsList[static_cast<size_t>(stageNo - 1)][1] == eng::NO_IMAGE;
  const char* hint1 = singleHint ? scene::TEXT_HINT_SINGLE.Pick(japanese) : scene::TEXT_HINT_1.Pick(japanese);
  SetText(textHint1movie, hint1);
  SetText(textHint1, hint1);
  SetText(textHint2movie, scene::TEXT_HINT_2.Pick(japanese));
  SetText(textHint2, scene::TEXT_HINT_2.Pick(japanese));
  SetText(textHint3movie, scene::TEXT_HINT_3.Pick(japanese));
  SetText(textHint3, scene::TEXT_HINT_3.Pick(japanese));
  SetText(textHintConfirm, scene::TEXT_HINT_CONFIRM.Pick(japanese));
  SetText(textHintConfirmYes, scene::TEXT_HINT_CONFIRM_YES.Pick(japanese));
  SetText(textHintConfirmNo, scene::TEXT_HINT_CONFIRM_NO.Pick(japanese));
  SetText(textHintWait, scene::TEXT_HINT_WAIT.Pick(japanese));
  SetText(textHintError, scene::TEXT_HINT_ERROR.Pick(japanese));
  SetText(textModeFilter, scene::TEXT_MODE_FILTER.Pick(japanese));
  SetText(textDynamiteDirectionSimplifiedDisplay, scene::TEXT_DYNAMITE_SIMPLE.Pick(japanese));
  // The value labels move aside for the other language's captions. These shifts are relative too,
  // so a second call in the same scene would add to them.
  if (!japanese) {
    MoveLocal(textModeFilterNow, -3.0f, 0.0f);
    MoveLocal(textDynamiteDirectionSimplifiedDisplayNow, -6.0f, 0.0f);
  }
}

// MusicManager keeps these handles in static members, so they must be pointed at this scene's
// controls before its InitMusic runs.
void GameManager::InitMusic() {
  MusicManager::buttonButtonMusic = eng::Handle<eng::GameObject>(buttonButtonMusic);
  MusicManager::buttonButtonMusicMute = eng::Handle<eng::GameObject>(buttonButtonMusicMute);
  MusicManager::sliderMusic = eng::Handle<eng::UISlider>(scene::SliderOf(sliderMusic));
  MusicManager::sliderMusicImageBackground = eng::Handle<eng::UIImage>(scene::ImageOf(sliderMusicImageBackground));
  MusicManager::sliderMusicImageFill = eng::Handle<eng::UIImage>(scene::ImageOf(sliderMusicImageFill));
  MusicManager::scene = MusicManager::SCENE::GAME;
  MusicManager::InitMusic();
}

// Same order as for the music: the handles first, then SoundManager's own setup. Here there is no
// scene value to set.
void GameManager::InitSound() {
  SoundManager::buttonButtonSound = eng::Handle<eng::GameObject>(buttonButtonSound);
  SoundManager::buttonButtonSoundMute = eng::Handle<eng::GameObject>(buttonButtonSoundMute);
  SoundManager::sliderSound = eng::Handle<eng::UISlider>(scene::SliderOf(sliderSound));
  SoundManager::sliderSoundImageBackground = eng::Handle<eng::UIImage>(scene::ImageOf(sliderSoundImageBackground));
  SoundManager::sliderSoundImageFill = eng::Handle<eng::UIImage>(scene::ImageOf(sliderSoundImageFill));
  SoundManager::InitSound();
}

// Needs the finished stage, since its steps read the player, the dynamite count and the box lists.
void GameManager::AdjustDate() {
  SetPlayerStateRelax();
  SetCanvasPause();
  ChangeStageColorObj();
  AdjustSE();
}

// Applies to the tutorial stage alone. The player still relaxes when there is no steam template;
// only the steam is left out.
void GameManager::SetPlayerStateRelax() {
  if (stageNo != scene::STAGE_TUTORIAL || playerManager == nullptr) return;
  playerManager->state = ManagerBase::STATE::PLAYER_RELAX;
  if (coffeeSteamTemplate == nullptr) return;
  eng::GameObject& steam = gameObject().world()->Instantiate(*coffeeSteamTemplate);
  steam.transform.x = playerManager->posX();
  steam.transform.y = playerManager->posY();
  steam.transform.z = playerManager->posZ();
  // Negating the scale mirrors the steam horizontally and keeps its size.
  steam.transform.scaleX = -steam.transform.scaleX;
  if (auto* effect = steam.GetComponent<CoffeeSteamManager>()) effect->gm = this;
}

// Fits the pause panel to the stage kind and to whether it holds dynamite, hiding option panels
// that have no effect there and closing the gap they leave. The end scene matches no branch and
// keeps its layout, though the dynamite buttons are still refreshed if it has any.
void GameManager::SetCanvasPause() {
  const bool hasDynamite = dynamiteNum > 0;
  // The hint buttons and the text shown in their place move by the same amount, so they stay
  // aligned.
  auto moveHintButtons = [&](float dx) {
    for (eng::GameObject* b : buttonHints) MoveLocal(b, dx, 0.0f);
    for (eng::GameObject* b : buttonHintsMovie) MoveLocal(b, dx, 0.0f);
    MoveLocal(textNoHint, dx, 0.0f);
  };
  if (stageFirst) {
    if (!hasDynamite) {
      SetShown(panelDynamiteDirectionSimplifiedDisplay, false);
      MoveLocal(panelModeFilter, 0.0f, -48.0f);
    }
  } else if (stageSecond) {
    // The second half's stage colour does not depend on the filter, so its panel is hidden here.
    SetShown(panelModeFilter, false);
    if (hasDynamite) {
      MoveLocal(panelDynamiteDirectionSimplifiedDisplay, 0.0f, 48.0f);
    } else {
      SetShown(panelDynamiteDirectionSimplifiedDisplay, false);
      moveHintButtons(-96.0f);
    }
  } else if (stageBonus) {
    // The bonus stage has no hints, and its smaller panel is laid out with set positions instead
    // of shifts.
    for (eng::GameObject* b : buttonHints) SetShown(b, false);
    for (eng::GameObject* b : buttonHintsMovie) SetShown(b, false);
    PlaceLocal(textNoHint, 96.0f, 43.0f);
    SetText(textNoHint, "");
    if (eng::UIText* t = scene::TextOf(textNoHint)) t->enabled = false;
    PlaceLocal(textStageNo, 0.0f, 95.0f);
    SetText(textStageNo, scene::TEXT_BONUS_PAUSE_TITLE);
    if (eng::UIElement* e = scene::ElementOf(panelPause)) {
      e->width = 405.0f;
      e->height = 245.0f;
    }
    PlaceLocal(panelPause, 0.0f, 24.0f);
    PlaceLocal(buttonClose, 184.0f, 109.0f);
    PlaceLocal(buttonHide, -163.0f, 93.0f);
    // The music button and its mute counterpart share one spot, so switching between them does not
    // move the control; the sound pair below does the same.
    PlaceLocal(buttonButtonMusic, -156.0f, -55.0f);
    PlaceLocal(buttonButtonMusicMute, -156.0f, -55.0f);
    PlaceLocal(sliderMusic, -70.0f, -55.0f);
    PlaceLocal(buttonButtonSound, -156.0f, -91.0f);
    PlaceLocal(buttonButtonSoundMute, -156.0f, -91.0f);
    PlaceLocal(sliderSound, -70.0f, -91.0f);
    PlaceLocal(buttonMenu, 72.0f, -73.0f);
    PlaceLocal(buttonRetry, 152.0f, -73.0f);
    PlaceLocal(panelModeFilter, -84.0f, 20.0f);
    if (hasDynamite) {
      PlaceLocal(panelDynamiteDirectionSimplifiedDisplay, 84.0f, 20.0f);
    } else {
      SetShown(panelDynamiteDirectionSimplifiedDisplay, false);
    }
  }
  // Besides colouring the buttons, these calls load the saved settings into the manager's fields,
  // so they are needed even if the menu is never opened.
  if (stageFirst || stageBonus) SetButtonModeFilter();
  if (hasDynamite) SetButtonDynamiteDirectionSimplifiedDisplay();
}

// Changes only boxes that already exist. On the late-landing stage the key boxes stay silent until
// AdjustStagePlayLandingSE finds the player at or below -200 and switches them all back on.
void GameManager::AdjustSE() {
  if (stageNo == scene::STAGE_QUIET_VASES) {
    for (BoxManager* box : boxManagerList)
      if (box->subType == SUB_TYPE::BOX_VASE) box->breakSE = SoundManager::sounds.breakVaseLittleVolSE;
  } else if (stageNo == scene::STAGE_LATE_KEY_BOX_LANDING) {
    for (KeyBoxManager* keyBox : keyBoxManagerList) keyBox->playLandingSE = false;
  }
}
