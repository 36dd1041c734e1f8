#pragma once
// The title scene's one object: the title picture in three versions with its drift, fades and
// blinking start text, the menu with the stage select, and the settings, credits, data reset,
// links and hidden taps behind it.
#include <array>
#include <atomic>

#include "engine/assets.hpp"
#include "engine/object.hpp"
#include "engine/sprite.hpp"
#include "engine/ui.hpp"
#include "front/title_config.hpp"
#include "scene/scene_settings.hpp"
#include "services/pref_keys.hpp"

class TitleManager final : public eng::ComponentOf<TitleManager> {
 public:
  static constexpr int LANGUAGE_ENGLISH = 1;
  static constexpr int LANGUAGE_JAPANESE = 2;
  static constexpr int STAGE_BUTTON_NUM = 20;
  static constexpr int STAGE_END = 21;
  static constexpr int STAGE_CLEAR = 22;

  // Open the menu at once on entering the title (back from a stage, after a data reset).
  // Set by the stage when it returns to the menu; the stage scene owns the value.
  static inline bool& changeSceneFlag = scene::titleChangeSceneFlag;
  // Start-up failures of the two clients; the analytics one is written from the client's thread.
  static inline std::atomic<bool> errorAnalytics{false};
  static inline bool errorAdvertising = false;
  static inline TitleConfig config;

  // ---- scene references, filled by the layout ----
  // A layer's sprite sets are asset set names; the one without suffix is the one in use.
  struct Layer {
    eng::Handle<eng::GameObject> object;
    eng::Handle<eng::SpriteRenderer> sprite;
    const char* sprites = nullptr;
    const char* spritesNormal = nullptr;
    const char* spritesFilter = nullptr;
  };
  Layer titleBack, titleMiddle, titleChara, titleFront, titleLogo;

  eng::Handle<eng::GameObject> canvasTitle, canvasMenu, canvasSetting, canvasCredit, canvasClearDataConfirm,
      canvasClearDataOK, canvasDebugManager;

  eng::Handle<eng::GameObject> imageTextStart;
  eng::Handle<eng::UIImage> imageImageTextStart;
  eng::ImageId spriteImageTextStartNormal = eng::NO_IMAGE;
  eng::ImageId spriteImageTextStartFilter = eng::NO_IMAGE;
  // Where the start text stands in version 1; the other versions place it from here.
  float imageTextStartBaseX = 0.0f;
  float imageTextStartBaseY = 0.0f;

  eng::Handle<eng::GameObject> buttonScreenTap;
  eng::Handle<eng::UIButton> buttonButtonScreenTap;

  std::array<eng::Handle<eng::UIButton>, STAGE_BUTTON_NUM> stageButtons;
  eng::Handle<eng::GameObject> buttonStageEnd, buttonStageClear;

  eng::Handle<eng::GameObject> buttonButtonMusic, buttonButtonMusicMute, buttonButtonSound, buttonButtonSoundMute;
  eng::Handle<eng::UISlider> sliderMusic, sliderSound;
  eng::Handle<eng::UIImage> sliderMusicImageBackground, sliderMusicImageFill, sliderSoundImageBackground,
      sliderSoundImageFill;

  eng::Handle<eng::UIImage> imageButtonEnglish, imageButtonJapanese;
  eng::Handle<eng::UIText> textPrivacyPolicy, textClearData, textCredit, textClearDataConfirm, textClearDataConfirmYes,
      textClearDataConfirmNo, textClearDataOK, textTwitter, textReview, textOtherGames;
  eng::Handle<eng::GameObject> TextCreditHeaderJ, TextCreditHeaderE;

  // ---- state ----
  int count = 0;
  float transLogo = 0.0f;
  float transChara = 0.0f;
  float transTitleFront = 1.0f;
  int titleVersion = 1;
  int clearStageNo = 0;
  int countSecretCommand = 0;

  void Start() override;
  void Update() override;

  // ---- set-up (title_setup.cpp, title_language.cpp) ----
  void SetUp();
  // Version, filter, texts, picture, layout and stage buttons from the stored progress.
  void ShowProgress();
  void CheckTitleVersion();
  void CheckModeFilter();
  void ChangeLanguage();
  void ChangeTitleImage();
  // Names to the renderer, while the scene is built, the pictures its set-up and a data reset
  // can choose.
  void ShowSceneImages();
  void InitTitleData();
  void CheckStageButton();
  void InitMusic();
  void InitSound();
  static void InitGameManagerReference();

  // ---- menu and stage select (title_menu.cpp) ----
  void TapTitle();
  void CloseMenu();
  void PushSelectStageButton(int stageNo);
  void PushSelectStageEndButton();

  // ---- settings, credits and links (title_settings.cpp) ----
  void PushSetting();
  void CloseSetting();
  void PushCredit();
  void CloseCredit();
  void PushButtonEnglish();
  void PushButtonJapanese();
  void PushButtonTwitter();
  void PushButtonPrivacyPolicy();
  void PushButtonOtherGames();
  void PushButtonReview();
  void PushButtonMusic();
  void PushButtonMusicMute();
  void PushButtonSound();
  void PushButtonSoundMute();
  void SliderMusicOnValueChanged(float value);
  void SliderSoundOnValueChanged(float value);
  void SliderMusicPointerUped();
  void SliderSoundPointerUped();

  // ---- data reset (title_data_reset.cpp) ----
  void PushClearData();
  void PushClearDataYes();
  void PushClearDataNo();
  void PushClearDataOK();

  // ---- hidden taps (title_hidden_taps.cpp) ----
  void SecretCommand();
  void PushDebugMode();

 private:
  void StepDrift();
  void StepFades();
  void FadeLogo();
  void BlinkStartText();
};
