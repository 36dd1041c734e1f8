// The panels behind the title's menu: settings, credits and the two data-reset dialogs. Texts
// that change with the language are filled in by the manager's ChangeLanguage.
#include <string>

#include "engine/services.hpp"
#include "front/front_images.hpp"
#include "front/layout_kit.hpp"
#include "front/title_manager.hpp"
#include "front/title_screen_layout.hpp"

namespace front {

namespace {

// Alpha 170 of 255 lets about a third of the picture below through.
constexpr eng::Color SHADE = {20, 12, 8, 170};
constexpr float DIALOG_FONT_SIZE = 16.0f;
constexpr float SLIDER_WIDTH = 210.0f;
constexpr float SLIDER_HEIGHT = 26.0f;
// Wider than the bar is tall, so that a thumb finds it.
constexpr float HANDLE_SIZE = 36.0f;

// The common base of the four panels: a shade over the whole view, then the panel image, and after
// them whatever the caller adds. The orders passed in rise from 20 for the settings to 50 for the
// last dialog, following the way one opens over another.
eng::GameObject& MakeDialog(eng::World& world, const char* name, int32_t order, const eng::Rect& panel) {
  eng::GameObject& canvas = eng::MakeCanvas(world, name, order);
  MakeBackdrop(canvas, SHADE);
  eng::MakeImage(canvas, std::string(name) + "Panel", panel, eng::services().assets.Image(images::PANEL, 0));
  // The panel starts hidden; callers go on adding controls to the inactive canvas, and the manager
  // shows it through the handle they store.
  canvas.SetActive(false);
  return canvas;
}

// Fits only buttons from MakeLabelButton, since LabelOf needs their text child.
eng::Handle<eng::UIText> Label(eng::GameObject& button) { return eng::Handle<eng::UIText>(&LabelOf(button)); }

// The place is fixed, not taken from the panel: x 248 to 296 and y 114 to 162, the upper right
// corner of a panel of 610 by 340. On one 460 wide, which ends at x 230, it would hang outside.
eng::GameObject& MakeCloseButton(eng::GameObject& canvas, const std::string& name, std::function<void()> handler) {
  eng::GameObject& close =
      eng::MakeButton(canvas, name, {272.0f, 138.0f, 48.0f, 48.0f}, eng::services().assets.Image(images::CLOSE, 0));
  OnClick(close, std::move(handler));
  return close;
}

// Plain pointers for use during the build only; BuildSettingPanel turns them into handles, which
// is what the manager keeps.
struct VolumeRow {
  eng::GameObject* button;
  eng::GameObject* buttonMute;
  eng::UISlider* slider;
  eng::UIImage* background;
  eng::UIImage* fill;
};

// A mute button and its unmute twin in one place, and the volume bar beside them.
VolumeRow MakeVolumeRow(eng::GameObject& canvas, const std::string& name, const char* images, float y) {
  eng::Assets& assets = eng::services().assets;
  VolumeRow row{};
  row.button = &eng::MakeButton(canvas, "Button" + name, {-240.0f, y, 52.0f, 52.0f}, assets.Image(images, 0));
  // Same rectangle as its twin, with image 1 instead of 0. Nothing here hides either of them; that
  // choice belongs to the manager.
  row.buttonMute = &eng::MakeButton(canvas, "Button" + name + "Mute", {-240.0f, y, 52.0f, 52.0f}, assets.Image(images, 1));
  // The bar runs from x -207 to 3, between the mute button's edge at -214 and the right column,
  // which begins at 26.
  eng::GameObject& slider = eng::MakeElement(canvas, "Slider" + name, {-102.0f, y, SLIDER_WIDTH, SLIDER_HEIGHT});
  row.slider = &slider.AddComponent<eng::UISlider>();
  // The parameter called images does not get in the way of images::SLIDER, because a name before
  // :: is looked up among namespaces and types only.
  eng::GameObject& background = eng::MakeImage(slider, "Slider" + name + "Background",
                                               {0.0f, 0.0f, SLIDER_WIDTH, SLIDER_HEIGHT}, assets.Image(images::SLIDER, 0));
  row.background = background.GetComponent<eng::UIImage>();
  eng::GameObject& fill = eng::MakeImage(slider, "Slider" + name + "Fill", {0.0f, 0.0f, SLIDER_WIDTH, SLIDER_HEIGHT},
                                         assets.Image(images::SLIDER, 1));
  // The fill lies on top of the background; as a tap target of its own it could take the touches
  // meant for the slider. The same goes for the handle below.
  fill.GetComponent<eng::UIElement>()->raycastTarget = false;
  row.fill = fill.GetComponent<eng::UIImage>();
  eng::GameObject& handle = eng::MakeImage(slider, "Slider" + name + "Handle",
                                           {0.0f, 0.0f, HANDLE_SIZE, HANDLE_SIZE}, assets.Image(images::SLIDER_HANDLE, 0));
  handle.GetComponent<eng::UIElement>()->raycastTarget = false;
  // The slider gets its parts as handles, so they have to exist before this point.
  row.slider->fillRect = eng::Handle<eng::GameObject>(&fill);
  row.slider->handleRect = eng::Handle<eng::GameObject>(&handle);
  return row;
}

}  // namespace

// Every control stands inside the panel's paper (x -276 to 276, y -139 to 146 once the panel
// image is stretched to the panel), clear of its frame and of the close button on its corner.
void BuildSettingPanel(eng::World& world, TitleManager& tm) {
  // The left column is spaced to fit with little to spare: languages at y 90 to 134, music 30 to
  // 82, sound -26 to 26, credits -78 to -34 and data reset -128 to -84. Making one row taller
  // means moving its neighbours.
  eng::GameObject& canvas = MakeDialog(world, "CanvasSetting", 20, {0.0f, 0.0f, 610.0f, 340.0f});
  tm.canvasSetting = eng::Handle<eng::GameObject>(&canvas);
  // For the two value callbacks, which take a float and so cannot go through Call. Like Call, they
  // do nothing once the manager is gone.
  eng::Handle<TitleManager> handle(&tm);

  // The two language names are fixed, so a player can find his own whichever language is on. The
  // other labels start empty and wait for ChangeLanguage.
  eng::GameObject& english = MakeLabelButton(canvas, "ButtonEnglish", {-206.0f, 112.0f, 116.0f, 44.0f}, "English");
  OnClick(english, Call(tm, &TitleManager::PushButtonEnglish));
  // Keeps the button's own image, which ChangeLanguage tints to mark the choice.
  tm.imageButtonEnglish = eng::Handle<eng::UIImage>(english.GetComponent<eng::UIImage>());
  eng::GameObject& japanese = MakeLabelButton(canvas, "ButtonJapanese", {-84.0f, 112.0f, 116.0f, 44.0f}, "日本語");
  OnClick(japanese, Call(tm, &TitleManager::PushButtonJapanese));
  tm.imageButtonJapanese = eng::Handle<eng::UIImage>(japanese.GetComponent<eng::UIImage>());

  const VolumeRow music = MakeVolumeRow(canvas, "Music", images::MUSIC, 56.0f);
  OnClick(*music.button, Call(tm, &TitleManager::PushButtonMusic));
  OnClick(*music.buttonMute, Call(tm, &TitleManager::PushButtonMusicMute));
  music.slider->onValueChanged = [handle](float v) {
    if (TitleManager* t = handle.get()) t->SliderMusicOnValueChanged(v);
  };
  // Release has a separate handler from the value change, and it takes no argument, so Call
  // serves.
  music.slider->onPointerUp = Call(tm, &TitleManager::SliderMusicPointerUped);
  tm.buttonButtonMusic = eng::Handle<eng::GameObject>(music.button);
  tm.buttonButtonMusicMute = eng::Handle<eng::GameObject>(music.buttonMute);
  tm.sliderMusic = eng::Handle<eng::UISlider>(music.slider);
  tm.sliderMusicImageBackground = eng::Handle<eng::UIImage>(music.background);
  tm.sliderMusicImageFill = eng::Handle<eng::UIImage>(music.fill);

  // The second row differs from the music row in its name, image set and height only; a change to
  // one set of bindings usually belongs in the other too.
  const VolumeRow sound = MakeVolumeRow(canvas, "Sound", images::SOUND, 0.0f);
  OnClick(*sound.button, Call(tm, &TitleManager::PushButtonSound));
  OnClick(*sound.buttonMute, Call(tm, &TitleManager::PushButtonSoundMute));
  sound.slider->onValueChanged = [handle](float v) {
    if (TitleManager* t = handle.get()) t->SliderSoundOnValueChanged(v);
  };
  sound.slider->onPointerUp = Call(tm, &TitleManager::SliderSoundPointerUped);
  tm.buttonButtonSound = eng::Handle<eng::GameObject>(sound.button);
  tm.buttonButtonSoundMute = eng::Handle<eng::GameObject>(sound.buttonMute);
  tm.sliderSound = eng::Handle<eng::UISlider>(sound.slider);
  tm.sliderSoundImageBackground = eng::Handle<eng::UIImage>(sound.background);
  tm.sliderSoundImageFill = eng::Handle<eng::UIImage>(sound.fill);

  eng::GameObject& credit = MakeLabelButton(canvas, "ButtonCredit", {-146.0f, -56.0f, 240.0f, 44.0f}, "");
  OnClick(credit, Call(tm, &TitleManager::PushCredit));
  tm.textCredit = Label(credit);
  eng::GameObject& clearData = MakeLabelButton(canvas, "ButtonClearData", {-146.0f, -106.0f, 240.0f, 44.0f}, "");
  OnClick(clearData, Call(tm, &TitleManager::PushClearData));
  tm.textClearData = Label(clearData);

  // The right column steps down by 54 with buttons 44 high, leaving gaps of 10. Its top edge at y
  // 110 stays just under the close button, which ends at 114.
  eng::GameObject& privacy = MakeLabelButton(canvas, "ButtonPrivacyPolicy", {146.0f, 88.0f, 240.0f, 44.0f}, "");
  OnClick(privacy, Call(tm, &TitleManager::PushButtonPrivacyPolicy));
  tm.textPrivacyPolicy = Label(privacy);
  eng::GameObject& twitter = MakeLabelButton(canvas, "ButtonTwitter", {146.0f, 34.0f, 240.0f, 44.0f}, "");
  OnClick(twitter, Call(tm, &TitleManager::PushButtonTwitter));
  tm.textTwitter = Label(twitter);
  eng::GameObject& review = MakeLabelButton(canvas, "ButtonReview", {146.0f, -20.0f, 240.0f, 44.0f}, "");
  OnClick(review, Call(tm, &TitleManager::PushButtonReview));
  tm.textReview = Label(review);
  eng::GameObject& other = MakeLabelButton(canvas, "ButtonOtherGames", {146.0f, -74.0f, 240.0f, 44.0f}, "");
  OnClick(other, Call(tm, &TitleManager::PushButtonOtherGames));
  tm.textOtherGames = Label(other);

  MakeCloseButton(canvas, "ButtonCloseSetting", Call(tm, &TitleManager::CloseSetting));
  // The debug taps: a corner of the panel that shows nothing.
  OnClick(MakeHiddenButton(canvas, "ButtonDebugMode", {-292.0f, 158.0f, 36.0f, 24.0f}),
          Call(tm, &TitleManager::PushDebugMode));
}

void BuildCreditPanel(eng::World& world, TitleManager& tm) {
  eng::Assets& assets = eng::services().assets;
  eng::GameObject& canvas = MakeDialog(world, "CanvasCredit", 30, {0.0f, 0.0f, 610.0f, 340.0f});
  tm.canvasCredit = eng::Handle<eng::GameObject>(&canvas);
  // Both headers take the same rectangle, image 0 for Japanese and 1 for English; ChangeLanguage
  // leaves one of them shown.
  eng::GameObject& headerJ =
      eng::MakeImage(canvas, "TextCreditHeaderJ", {0.0f, 128.0f, 300.0f, 44.0f}, assets.Image(images::CREDIT_HEADER, 0));
  eng::GameObject& headerE =
      eng::MakeImage(canvas, "TextCreditHeaderE", {0.0f, 128.0f, 300.0f, 44.0f}, assets.Image(images::CREDIT_HEADER, 1));
  tm.TextCreditHeaderJ = eng::Handle<eng::GameObject>(&headerJ);
  tm.TextCreditHeaderE = eng::Handle<eng::GameObject>(&headerE);
  eng::GameObject& page = eng::MakeImage(canvas, "ImageCredit", {0.0f, -20.0f, 560.0f, 240.0f}, assets.Image(images::CREDIT, 0));
  // Keeps the page's proportions inside the 560 by 240 box instead of stretching it to fill.
  page.GetComponent<eng::UIImage>()->preserveAspect = true;
  MakeCloseButton(canvas, "ButtonCloseCredit", Call(tm, &TitleManager::CloseCredit));
}

void BuildClearDataPanels(eng::World& world, TitleManager& tm) {
  // Neither reset dialog has a close button, so the player leaves this one through Yes or No, and
  // the shade holds off taps on the settings meanwhile.
  eng::GameObject& confirm = MakeDialog(world, "CanvasClearDataConfirm", 40, {0.0f, 0.0f, 460.0f, 250.0f});
  tm.canvasClearDataConfirm = eng::Handle<eng::GameObject>(&confirm);
  // Starts empty because the question depends on the language and, in Japanese, on the start-up
  // flags. The box spans y -29 to 101, which leaves 20 above the buttons' top edge at -49; a
  // longer question needs both moved.
  tm.textClearDataConfirm = eng::Handle<eng::UIText>(
      eng::MakeText(confirm, "TextClearDataConfirm", {0.0f, 36.0f, 430.0f, 130.0f}, "", DIALOG_FONT_SIZE, LABEL_COLOUR)
          .GetComponent<eng::UIText>());
  eng::GameObject& yes = MakeLabelButton(confirm, "ButtonClearDataYes", {-90.0f, -76.0f, 150.0f, 54.0f}, "");
  // The handler hides this dialog and shows the one built below, so the two canvases are needed
  // together.
  OnClick(yes, Call(tm, &TitleManager::PushClearDataYes));
  tm.textClearDataConfirmYes = Label(yes);
  eng::GameObject& no = MakeLabelButton(confirm, "ButtonClearDataNo", {90.0f, -76.0f, 150.0f, 54.0f}, "");
  OnClick(no, Call(tm, &TitleManager::PushClearDataNo));
  tm.textClearDataConfirmNo = Label(no);

  // Reports the finished reset; it has no part in the deletion, and its button only hides it.
  eng::GameObject& done = MakeDialog(world, "CanvasClearDataOK", 50, {0.0f, 0.0f, 420.0f, 200.0f});
  tm.canvasClearDataOK = eng::Handle<eng::GameObject>(&done);
  tm.textClearDataOK = eng::Handle<eng::UIText>(
      eng::MakeText(done, "TextClearDataOK", {0.0f, 30.0f, 400.0f, 60.0f}, "", DIALOG_FONT_SIZE, LABEL_COLOUR)
          .GetComponent<eng::UIText>());
  // The same label serves both languages, so no text handle is kept for it.
  eng::GameObject& ok = MakeLabelButton(done, "ButtonClearDataOK", {0.0f, -50.0f, 150.0f, 54.0f}, "OK");
  OnClick(ok, Call(tm, &TitleManager::PushClearDataOK));
}

}  // namespace front
