/*
 * Builds the stage's screen objects and stores pointers to them in the GameManager, whose fields
 * are how the rest of the scene later shows, hides and relabels them. The Build functions each
 * make one group, and their buttons call back into the GameManager or into a window's own
 * component. Those callbacks hold plain references, so the registry must outlive the buttons.
 * Windows start hidden, while the play buttons start visible. BuildStageScreen runs the groups and
 * adds the final stage's own, and LoadHintSprites separately fills the hint pictures.
 */
#include "scene/stage_screen_layout.hpp"

#include <functional>
#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/ui_build.hpp"
#include "objects/attention_vmove_manager.hpp"
#include "scene/acquisition_windows.hpp"
#include "scene/all_stage_clear_end_manager.hpp"
#include "scene/stage_keys.hpp"
#include "scene/ui_helpers.hpp"
#include "scene/wait_windows.hpp"
#include "world/game_manager.hpp"

namespace scene {

namespace {

// Windows hide the stage behind them; only the advert veil lets it show through.
constexpr eng::Color PANEL_COLOR = {250, 240, 225, 255};
constexpr eng::Color WINDOW_COLOR = {255, 250, 240, 255};
constexpr eng::Color BUTTON_COLOR = {255, 255, 255, 255};
// Alpha 200 of 255 is about 78 percent, so the stage still shows faintly under the thumbs.
constexpr eng::Color PLAY_BUTTON_COLOR = {255, 255, 255, 200};
// Neighbours in the row stand 88 apart (-268 and -180, or 92, 180 and 268), which leaves 12
// between two buttons of 76.
constexpr float PLAY_BUTTON_SIZE = 76.0f;
constexpr float PLAY_ROW_Y = -132.0f;
constexpr float CAPTION_SIZE = 13.0f;
constexpr float TITLE_SIZE = 22.0f;
// Taller than the bar, so that a thumb finds it.
constexpr float SLIDER_HANDLE_SIZE = 30.0f;
constexpr eng::Color ACQUISITION_SHADE = {30, 16, 40, 140};
// The all-clear sign's arrow, beside its right edge.
constexpr float ALL_CLEAR_ARROW_X = 135.0f;
constexpr float ALL_CLEAR_ARROW_Y = -40.0f;

// Second-half and final-stage pictures of the make-box and jackhammer buttons.
constexpr int IMAGE_SECOND_HALF = 1;
constexpr int IMAGE_FINAL_STAGE = 2;

// An element name is also an asset key: "buttonPause" reads "ui.buttonPause". Changing the string
// at a caller therefore changes which picture is asked for.
eng::ImageId Ui(const std::string& element, int index = 0) { return eng::services().assets.Image("ui." + element, index); }

// Returns the object it was given, so it can wrap a Make call. Children may still be added
// afterwards; they show when the parent does.
eng::GameObject& Hidden(eng::GameObject& obj) {
  obj.SetActive(false);
  return obj;
}

// The name serves both the object and its picture, so each button made here needs an image
// "ui.<name>". The action runs on a click; buttons that must know press and release apart go
// through MakePlayButton instead.
eng::GameObject& Button(eng::GameObject& parent, const std::string& name, const eng::Rect& rect,
                        std::function<void()> onClick) {
  eng::GameObject& b = eng::MakeButton(parent, name, rect, Ui(name), BUTTON_COLOR);
  b.GetComponent<eng::UIButton>()->onClick = std::move(onClick);
  return b;
}

eng::GameObject& Caption(eng::GameObject& parent, const std::string& name, const eng::Rect& rect,
                         const std::string& text, float size = CAPTION_SIZE) {
  return eng::MakeText(parent, name, rect, text, size);
}

// A held play button: the element places it, its image takes the touches.
struct PlayButton {
  eng::GameObject* element;
  eng::GameObject* image;
};

// Here `name` names the outer element and picks the picture, while `imageName` only names the
// inner object. The press and release methods are bound to the registry by reference. A null one
// leaves that handler unset, which is how the disabled make-box twin stays without action.
PlayButton MakePlayButton(eng::GameObject& canvas, const std::string& name, const std::string& imageName, float x,
                          float y, void (GameManager::*press)(), void (GameManager::*release)(), GameManager& gm) {
  eng::GameObject& element = eng::MakeElement(canvas, name, {x, y, PLAY_BUTTON_SIZE, PLAY_BUTTON_SIZE});
  element.GetComponent<eng::UIElement>()->raycastTarget = false;
  eng::GameObject& image =
      eng::MakeButton(element, imageName, {0, 0, PLAY_BUTTON_SIZE, PLAY_BUTTON_SIZE}, Ui(name), PLAY_BUTTON_COLOR);
  auto* button = image.GetComponent<eng::UIButton>();
  if (press != nullptr) button->onPointerDown = [&gm, press] { (gm.*press)(); };
  if (release != nullptr) button->onPointerUp = [&gm, release] { (gm.*release)(); };
  return {&element, &image};
}

void BuildPlayButtons(eng::World& world, GameManager& gm) {
  eng::GameObject& canvas = eng::MakeCanvas(world, "canvasUI", SORT_PLAY_BUTTONS);
  gm.canvasUI = &canvas;
  // Left thumb: the two directions; right thumb: make box, punch, jump; jackhammer above punch.
  PlayButton left = MakePlayButton(canvas, "buttonLeft", "buttonLeftImage", -268, PLAY_ROW_Y,
                                   &GameManager::PushLeftButton, &GameManager::ReleaseLeftButton, gm);
  PlayButton right = MakePlayButton(canvas, "buttonRight", "buttonRightImage", -180, PLAY_ROW_Y,
                                    &GameManager::PushRightButton, &GameManager::ReleaseRightButton, gm);
  PlayButton makeBox = MakePlayButton(canvas, "buttonMakeBox", "buttonMakeBoxImage", 92, PLAY_ROW_Y,
                                      &GameManager::PushMakeBoxButton, &GameManager::ReleaseMakeBoxButton, gm);
  // The disabled twin shows once no more box may be made; it takes no press.
  PlayButton makeBoxOff = MakePlayButton(canvas, "buttonMakeBoxDesabled", "buttonMakeBoxDisabledImage", 92,
                                         PLAY_ROW_Y, nullptr, nullptr, gm);
  // It stands on the same spot as the live make-box button, x 92, so only one of the two should be
  // active at a time. Switching the outer element off takes its image along.
  makeBoxOff.element->SetActive(false);
  PlayButton punch = MakePlayButton(canvas, "buttonPunch", "buttonPunchImage", 180, PLAY_ROW_Y,
                                    &GameManager::PushPunchButton, &GameManager::ReleasePunchButton, gm);
  PlayButton jump = MakePlayButton(canvas, "buttonJump", "buttonJumpImage", 268, PLAY_ROW_Y,
                                   &GameManager::PushJumpButton, &GameManager::ReleaseJumpButton, gm);
  // Shown once the jackhammer is picked up.
  PlayButton hammer = MakePlayButton(canvas, "buttonJackHammer", "buttonJackHammerImage", 180, PLAY_ROW_Y + 88,
                                     &GameManager::PushJackHammerButton, &GameManager::ReleaseJackHammerButton, gm);
  // Its centre is at -132 + 88 = -44, one step above punch: its lower edge at -82 clears punch's
  // upper edge at -94 by 12.
  hammer.element->SetActive(false);
  // Covers x 268 to 312 and y 128 to 172. The windows below that can be open along with it keep
  // out of this corner, so check them when moving it.
  eng::GameObject& pause = Button(canvas, "buttonPause", {290, 150, 44, 44}, [&gm] { gm.PushPause(); });

  gm.buttonLeft = left.element;
  gm.buttonRight = right.element;
  gm.buttonMakeBox = makeBox.element;
  gm.buttonMakeBoxDesabled = makeBoxOff.element;
  gm.buttonPunch = punch.element;
  gm.buttonJump = jump.element;
  gm.buttonJackHammer = hammer.element;
  gm.buttonPause = &pause;
  gm.buttonLeftImage = left.image;
  gm.buttonRightImage = right.image;
  gm.buttonMakeBoxImage = makeBox.image;
  gm.buttonMakeBoxDisabledImage = makeBoxOff.image;
  gm.buttonPunchImage = punch.image;
  gm.buttonJumpImage = jump.image;
  gm.buttonJackHammerImage = hammer.image;
  // These pictures are fetched now and only stored; the buttons still carry the index 0 picture
  // given to them above. "buttonMakeBoxDesabled" is spelled as the asset key is, so the string has
  // to change together with the asset.
  gm.spriteButtonMakeBoxImageForSecond = Ui("buttonMakeBox", IMAGE_SECOND_HALF);
  gm.spriteButtonMakeBoxDisabledImageForSecond = Ui("buttonMakeBoxDesabled", IMAGE_SECOND_HALF);
  gm.spriteButtonMakeBoxImageForEnd = Ui("buttonMakeBox", IMAGE_FINAL_STAGE);
  gm.spriteButtonMakeBoxDisabledImageForEnd = Ui("buttonMakeBoxDesabled", IMAGE_FINAL_STAGE);
  gm.spriteButtonJackHammerImageForEnd = Ui("buttonJackHammer", IMAGE_SECOND_HALF);
}

// A mute button pair and a volume slider with its two images.
struct VolumeControls {
  eng::GameObject* button;
  eng::GameObject* buttonMute;
  eng::GameObject* slider;
  eng::GameObject* background;
  eng::GameObject* fill;
};

// `kind` is built into the object and picture names: "Music" gives "buttonButtonMusic",
// "buttonButtonMusicMute" and "sliderMusic". The four actions are moved into the controls, and the
// caller copies the returned pointers into the registry.
VolumeControls MakeVolumeControls(eng::GameObject& panel, const std::string& kind, float y,
                                  std::function<void()> mute, std::function<void()> unmute,
                                  std::function<void(float)> changed, std::function<void()> released) {
  VolumeControls c{};
  c.button = &Button(panel, "buttonButton" + kind, {-190, y, 36, 32}, std::move(mute));
  // Same rectangle as the button before it and hidden at first, so the pair starts in the unmuted
  // state. Whoever switches one must switch the other, or both or neither will show.
  c.buttonMute = &Hidden(Button(panel, "buttonButton" + kind + "Mute", {-190, y, 36, 32}, std::move(unmute)));
  eng::GameObject& slider = eng::MakeElement(panel, "slider" + kind, {-90, y, 150, 18});
  auto& s = slider.AddComponent<eng::UISlider>();
  s.onValueChanged = std::move(changed);
  s.onPointerUp = std::move(released);
  c.slider = &slider;
  c.background = &eng::MakeImage(slider, "slider" + kind + "ImageBackground", {0, 0, 150, 18},
                                 Ui("slider" + kind + "ImageBackground"));
  c.fill = &eng::MakeImage(slider, "slider" + kind + "ImageFill", {0, 0, 150, 18}, Ui("slider" + kind + "ImageFill"));
  eng::GameObject& handle =
      eng::MakeImage(slider, "slider" + kind + "Handle", {0, 0, SLIDER_HANDLE_SIZE, SLIDER_HANDLE_SIZE}, Ui("sliderHandle"));
  // The slider component sits on the parent element. The pictures over it give up touches so that
  // a drag reaches the slider, not one of its parts.
  c.background->GetComponent<eng::UIElement>()->raycastTarget = false;
  c.fill->GetComponent<eng::UIElement>()->raycastTarget = false;
  handle.GetComponent<eng::UIElement>()->raycastTarget = false;
  // Linked at the end because the fill and the handle are children of the slider and exist only
  // now.
  s.fillRect = eng::Handle<eng::GameObject>(c.fill);
  s.handleRect = eng::Handle<eng::GameObject>(&handle);
  return c;
}

// An option row: caption, its state text, and the on and off buttons.
struct OptionPanel {
  eng::GameObject* panel;
  eng::GameObject* on;
  eng::GameObject* off;
  eng::GameObject* caption;
  eng::GameObject* now;
};

constexpr float OPTION_CAPTION_SIZE = 12.0f;
constexpr float OPTION_STATE_SIZE = 10.0f;  // "OFF" fits between the brackets with room to spare
constexpr float OPTION_CAPTION_X = -39.0f;
// On the second of the caption's two lines (a line is 1.45 of the font size).
constexpr float OPTION_STATE_Y = -9.0f;
// The state text stands on the caption's two ideographic blanks. The Japanese line is all
// full-width glyphs, so their centre lies a whole number of half sizes right of the caption's
// centre; English moves the text left at set-up by a little more than its line needs, and a lean
// to the right splits the difference between the two languages.
constexpr float OPTION_STATE_LEAN = 0.5f;
// The line has seven full-width glyphs and the two blanks are the fifth and sixth. Their centre
// lies 5 glyphs from the left, the line's centre 3.5, so the distance is 1.5 glyphs or 3 half
// sizes.
constexpr float OPTION_FILTER_BLANKS = 3.0f;    // half sizes: "（現在：　　）"
// Eleven glyphs with the blanks ninth and tenth: 9 less 5.5 is 3.5 glyphs, or 7 half sizes. A
// change to either Japanese caption means counting again.
constexpr float OPTION_DYNAMITE_BLANKS = 7.0f;  // "簡易表示（現在：　　）"
constexpr float OPTION_BUTTON_WIDTH = 36.0f;
constexpr float OPTION_BUTTON_HEIGHT = 32.0f;
constexpr float OPTION_BUTTON_TEXT_SIZE = 12.0f;

// Builds one option row and returns its parts for the caller to store. The caption and the state
// text start empty and are written later through the registry; only ON and OFF have fixed words.
// `blanks` says how far right of the caption's centre the state text stands, in half sizes.
OptionPanel MakeOptionPanel(eng::GameObject& parent, const std::string& panelName, const std::string& buttonName,
                            const std::string& textName, float y, float blanks, std::function<void()> on,
                            std::function<void()> off) {
  OptionPanel p{};
  p.panel = &eng::MakeImage(parent, panelName, {-106, y, 216, 44}, Ui("panelOption"), PANEL_COLOR);
  p.panel->GetComponent<eng::UIElement>()->raycastTarget = false;
  p.caption = &Caption(*p.panel, textName, {OPTION_CAPTION_X, 0, 134, 40}, "", OPTION_CAPTION_SIZE);
  // For the filter row this is -39 + 3 * 12 * 0.5 + 0.5 = -20.5, for the dynamite row -39 + 7 * 12
  // * 0.5 + 0.5 = 3.5.
  const float stateX = OPTION_CAPTION_X + blanks * OPTION_CAPTION_SIZE * 0.5f + OPTION_STATE_LEAN;
  // The height follows from the caption's line: 12 * 1.45 is 17.4, and the second of two centred
  // lines lies half of that, 8.7, below the middle, rounded to -9. Changing the caption size moves
  // both coordinates.
  p.now = &Caption(*p.panel, textName + "Now", {stateX, OPTION_STATE_Y, 40, 16}, "", OPTION_STATE_SIZE);
  // ON covers x 30 to 66 and OFF 68 to 104, inside the panel's half width of 108. The caption ends
  // at -39 + 67 = 28, just short of ON, so there is no room to widen it.
  const eng::Rect onRect{48, 0, OPTION_BUTTON_WIDTH, OPTION_BUTTON_HEIGHT};
  const eng::Rect offRect{86, 0, OPTION_BUTTON_WIDTH, OPTION_BUTTON_HEIGHT};
  p.on = &Button(*p.panel, buttonName + "On", onRect, std::move(on));
  Caption(*p.on, buttonName + "OnText", {0, 0, OPTION_BUTTON_WIDTH, OPTION_BUTTON_HEIGHT}, "ON",
          OPTION_BUTTON_TEXT_SIZE);
  p.off = &Button(*p.panel, buttonName + "Off", offRect, std::move(off));
  Caption(*p.off, buttonName + "OffText", {0, 0, OPTION_BUTTON_WIDTH, OPTION_BUTTON_HEIGHT}, "OFF",
          OPTION_BUTTON_TEXT_SIZE);
  return p;
}

// The same panel serves both scenes: finalStage changes only the title and empties the "NO HINT"
// text. The whole canvas is hidden, so its parts can be made active one by one without showing
// until the canvas does.
void BuildPausePanel(eng::World& world, GameManager& gm, bool finalStage) {
  eng::GameObject& canvas = Hidden(eng::MakeCanvas(world, "canvasPause", SORT_STAGE_WINDOWS));
  eng::GameObject& panel = eng::MakeImage(canvas, "panelPause", {0, 0, 470, 290}, Ui("panelPause"), PANEL_COLOR);
  gm.canvasPause = &canvas;
  gm.panelPause = &panel;
  gm.textStageNo = &Caption(panel, "textStageNo", {0, 118, 220, 30}, finalStage ? "FINAL STAGE" : "STAGE", TITLE_SIZE);
  gm.buttonClose = &Button(panel, "buttonClose", {212, 122, 36, 36}, [&gm] { gm.ClosePause(); });
  gm.buttonHide = &Button(panel, "buttonHide", {-200, 116, 48, 30}, [&gm] { gm.PushButtonPauseHide(); });
  gm.buttonMenu = &Button(panel, "buttonMenu", {70, -112, 76, 36}, [&gm] { gm.PushButtonMenu(); });
  gm.buttonRetry = &Button(panel, "buttonRetry", {160, -112, 76, 36}, [&gm] { gm.PushButtonRetry(); });

  // The two rows stand 38 apart with buttons 32 high, which leaves 6 between them.
  VolumeControls music = MakeVolumeControls(
      panel, "Music", -62, [&gm] { gm.PushButtonMusic(); }, [&gm] { gm.PushButtonMusicMute(); },
      [&gm](float v) { gm.SliderMusicOnValueChanged(v); }, [&gm] { gm.SliderMusicPointerUped(); });
  VolumeControls sound = MakeVolumeControls(
      panel, "Sound", -100, [&gm] { gm.PushButtonSound(); }, [&gm] { gm.PushButtonSoundMute(); },
      [&gm](float v) { gm.SliderSoundOnValueChanged(v); }, [&gm] { gm.SliderSoundPointerUped(); });
  gm.buttonButtonMusic = music.button;
  gm.buttonButtonMusicMute = music.buttonMute;
  gm.sliderMusic = music.slider;
  gm.sliderMusicImageBackground = music.background;
  gm.sliderMusicImageFill = music.fill;
  gm.buttonButtonSound = sound.button;
  gm.buttonButtonSoundMute = sound.buttonMute;
  gm.sliderSound = sound.slider;
  gm.sliderSoundImageBackground = sound.background;
  gm.sliderSoundImageFill = sound.fill;

  // Rows at 62 and 14 with panels 44 high leave a gap of 4. The blanks value must belong to the
  // caption of the same row, or the state text misses its brackets.
  OptionPanel filter = MakeOptionPanel(
      panel, "panelModeFilter", "ButtonModeFilter", "textModeFilter", 62, OPTION_FILTER_BLANKS,
      [&gm] { gm.PushButtonModeFilterOn(); }, [&gm] { gm.PushButtonModeFilterOff(); });
  OptionPanel dynamite = MakeOptionPanel(
      panel, "panelDynamiteDirectionSimplifiedDisplay", "ButtonDynamiteDirectionSimplifiedDisplay",
      "textDynamiteDirectionSimplifiedDisplay", 14, OPTION_DYNAMITE_BLANKS,
      [&gm] { gm.PushButtonDynamiteDirectionSimplifiedDisplayOn(); },
      [&gm] { gm.PushButtonDynamiteDirectionSimplifiedDisplayOff(); });
  gm.panelModeFilter = filter.panel;
  gm.ButtonModeFilterOn = filter.on;
  gm.ButtonModeFilterOff = filter.off;
  gm.textModeFilter = filter.caption;
  gm.textModeFilterNow = filter.now;
  gm.panelDynamiteDirectionSimplifiedDisplay = dynamite.panel;
  gm.ButtonDynamiteDirectionSimplifiedDisplayOn = dynamite.on;
  gm.ButtonDynamiteDirectionSimplifiedDisplayOff = dynamite.off;
  gm.textDynamiteDirectionSimplifiedDisplay = dynamite.caption;
  gm.textDynamiteDirectionSimplifiedDisplayNow = dynamite.now;

  // Behind the hint buttons: seen only where a stage has no hint there.
  gm.textNoHint = &Caption(panel, "textNoHint", {140, 10, 150, 120}, finalStage ? "" : "NO HINT");
  // Per hint, the open-image button and the unlock-by-video button share one place; the
  // set-up shows one of them or neither.
  std::array<eng::GameObject**, GameManager::HINT_MAX> openTexts = {&gm.textHint1, &gm.textHint2, &gm.textHint3};
  std::array<eng::GameObject**, GameManager::HINT_MAX> movieTexts = {&gm.textHint1movie, &gm.textHint2movie,
                                                                     &gm.textHint3movie};
  // The rows fall at y 70, 18 and -34: 52 apart with buttons 44 high, so 8 lie between them.
  for (int32_t i = 0; i < GameManager::HINT_MAX; ++i) {
    const std::string n = std::to_string(i + 1);
    const float y = 70.0f - 52.0f * static_cast<float>(i);
    // Hints are counted from 1 towards the registry and in the names, but from 0 in its arrays:
    // hint 1 is buttonHints[0]. The callbacks copy this number, as the loop counter is gone by the
    // time they run.
    const int32_t hintNo = i + 1;
    eng::GameObject& open =
        Hidden(Button(panel, "buttonHints" + n, {140, y, 150, 44}, [&gm, hintNo] { gm.PushButtonHintImage(hintNo); }));
    eng::GameObject& movie = Hidden(
        Button(panel, "buttonHintsMovie" + n, {140, y, 150, 44}, [&gm, hintNo] { gm.PushButtonHintMovie(hintNo); }));
    *openTexts[static_cast<size_t>(i)] = &Caption(open, "textHint" + n, {0, 0, 150, 44}, "");
    *movieTexts[static_cast<size_t>(i)] = &Caption(movie, "textHint" + n + "movie", {0, 0, 150, 44}, "");
    gm.buttonHints[static_cast<size_t>(i)] = &open;
    gm.buttonHintsMovie[static_cast<size_t>(i)] = &movie;
  }

  // A canvas of its own, so that the panel can go while the game stays paused. Its one button has
  // the same rectangle as the play screen's pause button.
  eng::GameObject& hide = Hidden(eng::MakeCanvas(world, "canvasPauseHide", SORT_STAGE_WINDOWS));
  Button(hide, "buttonPauseHideClose", {290, 150, 44, 44}, [&gm] { gm.ClosePauseHide(); });
  gm.canvasPauseHide = &hide;
}

// Makes the clear window in two forms, the full panel and a small strip, each on its own hidden
// canvas so that one can take the other's place. Both carry their own stage and clear texts, so a
// change of wording has to reach both pairs of fields.
void BuildClearWindows(eng::World& world, GameManager& gm) {
  eng::GameObject& canvas = Hidden(eng::MakeCanvas(world, "canvasClear", SORT_STAGE_WINDOWS));
  eng::GameObject& panel = eng::MakeImage(canvas, "panelClear", {0, 0, 360, 200}, Ui("panelClear"), WINDOW_COLOR);
  gm.canvasClear = &canvas;
  gm.textStageClearNo = &Caption(panel, "textStageClearNo", {0, 64, 220, 30}, "STAGE", TITLE_SIZE);
  gm.textClear = &Caption(panel, "textClear", {0, 16, 260, 44}, "CLEAR !", 32);
  Button(panel, "buttonClearHide", {-140, 78, 48, 30}, [&gm] { gm.PushButtonClearHide(); });
  Button(panel, "buttonClearMenu", {-70, -60, 100, 40}, [&gm] { gm.PushButtonMenu(); });
  Button(panel, "buttonClearNext", {70, -60, 100, 40}, [&gm] { gm.PushButtonNext(); });

  eng::GameObject& hide = Hidden(eng::MakeCanvas(world, "canvasClearHide", SORT_STAGE_WINDOWS));
  // The strip covers x -110 to 110 at the top of the screen, well left of the pause button's edge
  // at 268.
  eng::GameObject& small = eng::MakeImage(hide, "panelClearHide", {0, 150, 220, 44}, Ui("panelClearHide"), WINDOW_COLOR);
  gm.canvasClearHide = &hide;
  gm.textStageClearNoHide = &Caption(small, "textStageClearNoHide", {-50, 0, 100, 40}, "STAGE");
  gm.textClearHide = &Caption(small, "textClearHide", {30, 0, 70, 40}, "CLEAR !");
  Button(small, "buttonClearHideClose", {90, 0, 36, 36}, [&gm] { gm.CloseClearHide(); });
}

// Gives back the panel but stores the canvas in `field`: callers hang their texts and buttons on
// the panel, while showing and hiding goes through the canvas. The field is set before this
// returns, so a caller may use it at once to add a component.
eng::GameObject& Window(eng::World& world, const std::string& name, int32_t sort, eng::GameObject*& field) {
  eng::GameObject& canvas = Hidden(eng::MakeCanvas(world, name, sort));
  field = &canvas;
  return eng::MakeImage(canvas, name + "Panel", {0, 0, 420, 220}, Ui("panelWindow"), WINDOW_COLOR);
}

// Makes the four hint windows: the question, the wait, the error and the picture. They share one
// sort value, so nothing here decides which would lie on top if two were open together. Texts
// passed as empty strings are filled in later through the registry.
void BuildHintWindows(eng::World& world, GameManager& gm) {
  eng::GameObject& confirm = Window(world, "canvasHintConfirm", SORT_HINT_WINDOWS, gm.canvasHintConfirm);
  gm.textHintConfirm = &Caption(confirm, "textHintConfirm", {0, 36, 400, 100}, "", 16);
  eng::GameObject& yes = Button(confirm, "buttonHintConfirmYes", {-70, -70, 100, 40}, [&gm] { gm.PushButtonHintYes(); });
  gm.textHintConfirmYes = &Caption(yes, "textHintConfirmYes", {0, 0, 100, 40}, "");
  eng::GameObject& no = Button(confirm, "buttonHintConfirmNo", {70, -70, 100, 40}, [&gm] { gm.PushButtonHintNo(); });
  gm.textHintConfirmNo = &Caption(no, "textHintConfirmNo", {0, 0, 100, 40}, "");

  eng::GameObject& wait = Window(world, "canvasHintWait", SORT_HINT_WINDOWS, gm.canvasHintWait);
  gm.textHintWait = &Caption(wait, "textHintWait", {0, 20, 400, 60}, "", 18);
  eng::GameObject& waitClose = Button(wait, "buttonHintWaitClose", {180, 80, 36, 36}, [&gm] { gm.PushHintWait(); });
  // Starts locked, so the wait cannot be closed by a tap until the button is made interactable.
  // The wait component gets a pointer to it on the next line.
  waitClose.GetComponent<eng::UIButton>()->interactable = false;
  gm.canvasHintWait->AddComponent<HintWaitManager>().button = &waitClose;

  eng::GameObject& error = Window(world, "canvasHintError", SORT_HINT_WINDOWS, gm.canvasHintError);
  // Its longest line, in English, fits within the window's paper.
  gm.textHintError = &Caption(error, "textHintError", {0, 30, 370, 110}, "", 12);
  eng::GameObject& ok = Button(error, "buttonHintErrorOK", {0, -76, 100, 40}, [&gm] { gm.PushButtonHintErrorOK(); });
  Caption(ok, "textHintErrorOK", {0, 0, 100, 40}, "OK");

  // Built without the Window helper because the picture needs a larger frame, 560 x 330 against
  // 420 x 220.
  eng::GameObject& imageCanvas = Hidden(eng::MakeCanvas(world, "canvasHintImage", SORT_HINT_WINDOWS));
  gm.canvasHintImage = &imageCanvas;
  eng::GameObject& frame = eng::MakeImage(imageCanvas, "panelHintImage", {0, 0, 560, 330}, Ui("panelWindow"), WINDOW_COLOR);
  gm.textImageHint = &Caption(frame, "textImageHint", {0, 146, 300, 30}, "", 18);
  // Holds no picture until one is set through the registry. The 512 x 288 box reaches up to y 130,
  // just under the title, whose lower edge is at 131; preserveAspect keeps a picture of another
  // shape from being stretched to the box.
  gm.imageHint = &eng::MakeImage(frame, "imageHint", {0, -14, 512, 288}, eng::NO_IMAGE);
  gm.imageHint->GetComponent<eng::UIImage>()->preserveAspect = true;
  // The picture fills the panel, so its right corner would sit on the pause button: the close
  // button takes the left one.
  Button(frame, "buttonHintImageClose", {-262, 148, 36, 36}, [&gm] { gm.CloseHintImage(); });
}

// Covers the full 640 x 360 screen while a retry waits. As in the hint wait, the button starts
// locked and is handed to the component that runs the wait.
void BuildRetryWait(eng::World& world, GameManager& gm) {
  eng::GameObject& canvas = Hidden(eng::MakeCanvas(world, "canvasRetryWait", SORT_ADVERT_WAIT));
  gm.canvasRetryWait = &canvas;
  eng::MakeImage(canvas, "panelRetryWait", {0, 0, 640, 360}, Ui("panelRetryWait"), {40, 30, 30, 200});
  eng::GameObject& retry = Button(canvas, "buttonRetryWait", {0, -120, 120, 44}, [&gm] { gm.PushRetryWait(); });
  retry.GetComponent<eng::UIButton>()->interactable = false;
  canvas.AddComponent<RetryWaitManager>().button = &retry;
}

// Start windows close by their own button; the scene never hides them. Only the stage that
// shows a window builds it: its picture is among the largest, and the renderer decodes the
// image of every window a scene holds, shown or not.
void BuildStartWindows(eng::World& world, GameManager& gm, StartWindows windows) {
  // When the stage does not show a window, its registry field is left as it was, so code using
  // these fields must test for null.
  if (windows.tutorial) {
    eng::GameObject& tutorial = Hidden(eng::MakeCanvas(world, "canvasTutorial", SORT_START_WINDOWS));
    gm.canvasTutorial = &tutorial;
    // Its corner and close button stay clear of the pause button in the screen's corner.
    eng::GameObject& picture = eng::MakeImage(tutorial, "imageTutorial", {0, 0, 504, 288}, Ui("canvasTutorial"));
    eng::GameObject* tutorialObj = &tutorial;
    // The button's right edge is at 250 and the picture's at 252, which leaves 16 to the pause
    // button at 268. The callback only hides the canvas and does not tell the registry.
    Button(picture, "buttonTutorialClose", {230, 122, 40, 40}, [tutorialObj] { tutorialObj->SetActive(false); });
  }
  if (windows.allClear) {
    eng::GameObject& allClear = Hidden(eng::MakeCanvas(world, "canvasAllClear", SORT_START_WINDOWS));
    gm.canvasAllClear = &allClear;
    // Like the tutorial, clear of the pause button in the screen's corner.
    eng::GameObject& allClearPicture =
        eng::MakeImage(allClear, "imageAllClear", {0, 0, 504, 288}, Ui("canvasAllClear"));
    eng::GameObject* allClearObj = &allClear;
    Button(allClearPicture, "buttonAllClearClose", {230, 122, 40, 40},
           [allClearObj] { allClearObj->SetActive(false); });
  }
}

// The final stage's all-clear screen is a sign in the map, below the return beam's floor,
// that sinks into place once the treasure window closes; an arrow beside it bobs towards the
// way back.
void BuildAllClearSign(eng::World& world, GameManager& gm) {
  // Stored in the same field as the bonus stage's all-clear window, but this is a sprite in the
  // world, not a canvas. The two never meet, as StartWindowsOf turns the window off for the final
  // stage. Code that uses the field must not expect UI parts in it.
  eng::GameObject& sign = world.Create("canvasAllClear");
  eng::SpriteRenderer& sprite = sign.AddComponent<eng::SpriteRenderer>();
  sprite.SetLayer("BehindObject");
  sprite.sortingOrder = 20;
  sprite.sprite = eng::services().assets.Image("allStageClearEnd.sprites", 0);
  sign.AddComponent<AllStageClearEndManager>();
  // Made as the sign's child at zero and then moved, so it appears and disappears with the sign.
  eng::GameObject& arrow = MakeAttentionHmove(world, 0.0f, 0.0f, &sign);
  arrow.transform.x = ALL_CLEAR_ARROW_X;
  arrow.transform.y = ALL_CLEAR_ARROW_Y;
  // Hidden only after the sign and its arrow are complete; the field below is the way to show it.
  sign.SetActive(false);
  gm.canvasAllClear = &sign;
}

// An acquisition window: a dimmed screen, a gold-framed panel, the prize's picture on the
// left and its caption on the right. Hidden until the prize is taken.
eng::GameObject& AcquisitionWindow(eng::World& world, const std::string& name, const std::string& picture,
                                   eng::GameObject*& field) {
  eng::GameObject& canvas = Hidden(eng::MakeCanvas(world, name, SORT_HINT_WINDOWS));
  field = &canvas;
  // The shade only darkens the stage: it spans the whole screen, so as a touch target it would
  // catch taps everywhere around the panel.
  eng::MakeImage(canvas, name + "Shade", {0, 0, 640, 360}, eng::NO_IMAGE, ACQUISITION_SHADE)
      .GetComponent<eng::UIElement>()
      ->raycastTarget = false;
  eng::GameObject& panel = eng::MakeImage(canvas, name + "Panel", {0, 0, 460, 250}, Ui("panelAcquisition"));
  // Covers x -215 to -65 of a panel that reaches 230 to each side. The captions start at -46 and
  // -33, so a wider picture would run into them.
  eng::GameObject& image = eng::MakeImage(panel, picture, {-140, 6, 150, 190}, Ui(picture));
  image.GetComponent<eng::UIElement>()->raycastTarget = false;
  return panel;
}

// Fills the two prize windows. Their components sit on the hidden canvases and are given the
// registry and their button here, before anything can open them. The button callbacks hold
// references to those components, which live on the canvas above the button.
void BuildAcquisitionWindows(eng::World& world, GameManager& gm) {
  eng::GameObject& sword = AcquisitionWindow(world, "canvasGetHolySword", "imageGetHolySword", gm.canvasGetHolySword);
  gm.TextGetHolySword = &Caption(sword, "TextGetHolySword", {84, 22, 260, 130}, "", 17);
  auto& swordWindow = gm.canvasGetHolySword->AddComponent<CanvasGetHolySwordManager>();
  swordWindow.gm = &gm;
  // Offered from the second win on; the first one plays out whole.
  swordWindow.enableButtonSkip = false;
  eng::GameObject& skip = Hidden(Button(sword, "buttonSkip", {150, -86, 100, 40}, [&swordWindow] {
    swordWindow.PushButtonSkip();
  }));
  swordWindow.buttonSkip = &skip;
  // One object fills both fields: the component's button and its image are the same thing. The
  // treasure window below does likewise.
  swordWindow.image = &skip;

  eng::GameObject& treasure =
      AcquisitionWindow(world, "canvasGetTreasureItem", "imageGetTreasureItem", gm.canvasGetTreasureItem);
  gm.TextGetTreasureItem = &Caption(treasure, "TextGetTreasureItem", {92, 22, 250, 130}, "", 18);
  auto& treasureWindow = gm.canvasGetTreasureItem->AddComponent<CanvasGetTreasureItemManager>();
  treasureWindow.gm = &gm;
  // Hidden at first, so the treasure window cannot be tapped away the moment it opens.
  eng::GameObject& tap = Hidden(Button(treasure, "buttonTap", {150, -86, 100, 40}, [&treasureWindow] {
    treasureWindow.CloseWindow();
  }));
  treasureWindow.buttonTap = &tap;
  treasureWindow.image = &tap;
}

// A world sprite on the "Front" layer, centred on the camera's position constants. It starts both
// inactive and fully transparent, so showing it takes two steps: activating the object and raising
// the colour through spriteBackGroundFront.
void BuildFrontPicture(eng::World& world, GameManager& gm) {
  eng::GameObject& front = world.Create("backGroundFront");
  auto& sprite = front.AddComponent<eng::SpriteRenderer>();
  sprite.SetLayer("Front");
  sprite.sprite = eng::services().assets.Image("backGroundFront.sprites", 0);
  sprite.color = eng::Color::Clear();
  front.transform.x = GameManager::CAMERA_X;
  front.transform.y = GameManager::CAMERA_Y;
  front.SetActive(false);
  gm.backGroundFront = &front;
  gm.spriteBackGroundFront = &sprite;
}

}  // namespace

// At most one flag is true: stage 1 gives the tutorial, stage 22 the all-clear, any other number
// neither.
StartWindows StartWindowsOf(int32_t stage, bool finalStage) {
  // The final stage shows its all-clear in the map instead (BuildAllClearSign).
  return {.tutorial = !finalStage && stage == STAGE_TUTORIAL, .allClear = !finalStage && stage == STAGE_BONUS};
}

// The registry has to exist already, since each group writes into it and binds its buttons to it.
// The acquisition windows are made only for the final stage; StageSceneDriver::OpenWindow shows
// them through the registry's fields.
void BuildStageScreen(eng::World& world, GameManager& gm, int32_t stage, bool finalStage) {
  BuildPlayButtons(world, gm);
  BuildPausePanel(world, gm, finalStage);
  BuildClearWindows(world, gm);
  BuildHintWindows(world, gm);
  BuildRetryWait(world, gm);
  BuildStartWindows(world, gm, StartWindowsOf(stage, finalStage));
  if (finalStage) {
    BuildAllClearSign(world, gm);
    BuildAcquisitionWindows(world, gm);
  }
  BuildFrontPicture(world, gm);
}

// The place in the list stands for the stage, one less than its number: index 4 is spriteHints05
// and reads "hint.stage05". The order therefore matters, and another stage with hints needs a new
// field, a new entry and a larger array size.
void LoadHintSprites(GameManager& gm) {
  std::array<eng::SpriteSet*, 20> fields = {
      &gm.spriteHints01, &gm.spriteHints02, &gm.spriteHints03, &gm.spriteHints04, &gm.spriteHints05,
      &gm.spriteHints06, &gm.spriteHints07, &gm.spriteHints08, &gm.spriteHints09, &gm.spriteHints10,
      &gm.spriteHints11, &gm.spriteHints12, &gm.spriteHints13, &gm.spriteHints14, &gm.spriteHints15,
      &gm.spriteHints16, &gm.spriteHints17, &gm.spriteHints18, &gm.spriteHints19, &gm.spriteHints20};
  eng::Assets& assets = eng::services().assets;
  for (size_t s = 0; s < fields.size(); ++s) {
    const std::string name = "hint.stage" + TwoDigits(static_cast<int32_t>(s + 1));
    if (!assets.HasSet(name)) continue;  // a stage without hints
    const eng::SpriteSet& set = assets.Sprites(name);
    // Rebuilt with exactly HINT_MAX entries, so the registry's sets all have the same length
    // however many pictures the asset set holds. A stage skipped above keeps its field untouched.
    std::vector<eng::ImageId> images(GameManager::HINT_MAX, eng::NO_IMAGE);
    for (int32_t i = 0; i < GameManager::HINT_MAX; ++i) images[static_cast<size_t>(i)] = set[i];
    *fields[s] = eng::SpriteSet(name, images);
  }
}

}  // namespace scene
