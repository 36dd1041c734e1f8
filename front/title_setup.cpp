// Building the title from the stored progress: version, filter, picture, layout, stage buttons,
// and handing the music and sound controls to their players.
#include <algorithm>

#include "engine/services.hpp"
#include "front/element_state.hpp"
#include "front/title_manager.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "services/sound_manager.hpp"
#include "world/common.hpp"
#include "world/util.hpp"

namespace {

constexpr eng::Color START_TEXT_COLOUR_V1 = {245, 121, 92, 255};
constexpr eng::Color START_TEXT_COLOUR_V1_FILTER = {228, 212, 171, 255};
constexpr eng::Color START_TEXT_COLOUR_V2 = {224, 175, 97, 255};
constexpr eng::Color START_TEXT_COLOUR_V3 = {212, 100, 141, 255};
// Tint of a stage button that cannot be pressed; an open one goes back to white.
constexpr eng::Color STAGE_BUTTON_LOCKED = {150, 150, 150, 255};

// Version 2's start text stands a little to the right of version 1's.
constexpr float START_TEXT_SHIFT_V2 = 16.0f;

struct Position {
  float x, y, z;
};
struct VersionLayout {
  Position back, middle, chara, front, logo;
};
// The image of each layer per version; NO_PICTURE leaves the layer empty.
constexpr int NO_PICTURE = -1;
struct VersionImages {
  int back, middle, chara, front;
};
// Row is version - 1, and each number is an index into the layer's current image set. Only version
// 2 has a middle picture, and version 3 has no character.
constexpr VersionImages VERSION_IMAGES[] = {{0, NO_PICTURE, 0, 0}, {1, 0, 1, 1}, {2, NO_PICTURE, NO_PICTURE, 2}};

// An unknown version shows the first one's pictures.
const VersionImages& ImagesOf(int version) { return VERSION_IMAGES[version == 2 || version == 3 ? version - 1 : 0]; }

// Row is version - 1. Offsets are from the picture parent, which halves them on screen: version
// 2's back at y -720 stands 360 view units below the camera, a full view height.
constexpr VersionLayout VERSION_LAYOUTS[] = {
    {{-120, 0, 0}, {0, 0, 0}, {-295, 0, 0}, {-360, 0, 0}, {0, 0, 0}},
    {{0, -720, 0}, {0, -720, 0}, {0, 160, 0}, {0, -1080, 0}, {0, 0, 0}},
    {{-180, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
};

// A missing value counts as 0, which gives a new player version 1, no filter and only the first
// stage open.
int Pref(const char* key) { return eng::services().prefs.GetInt(key, 0); }

void Place(const TitleManager::Layer& layer, const Position& p) {
  if (eng::GameObject* o = layer.object.get()) {
    o->transform.x = p.x;
    o->transform.y = p.y;
    o->transform.z = p.z;
  }
}

// A negative index or a missing set clears the renderer instead of leaving the old image. Going
// from version 2 to version 1 relies on this to drop the middle picture.
void SetImage(const TitleManager::Layer& layer, int index) {
  eng::SpriteRenderer* sr = layer.sprite.get();
  if (sr == nullptr) return;
  sr->sprite = index < 0 || layer.sprites == nullptr ? eng::NO_IMAGE : eng::services().assets.Image(layer.sprites, index);
}

void SetColour(const TitleManager::Layer& layer, eng::Color colour) {
  if (eng::SpriteRenderer* sr = layer.sprite.get()) sr->color = colour;
}

// Changes only which set the layer draws from; the visible picture stays until SetImage next runs.
void UseSet(TitleManager::Layer& layer, bool filter) { layer.sprites = filter ? layer.spritesFilter : layer.spritesNormal; }

void SetPressable(const eng::Handle<eng::UIButton>& button, bool pressable) {
  eng::UIButton* b = button.get();
  if (b == nullptr) return;
  b->interactable = pressable;
  if (auto* image = b->gameObject().GetComponent<eng::UIImage>())
    image->color = pressable ? eng::Color::White() : STAGE_BUTTON_LOCKED;
}

}  // namespace

void TitleManager::Start() { SetUp(); }

// The progress is shown before the music and sound controls are handed over. On return from a
// stage TapTitle is called directly, as if the screen had been tapped, and comes last so that it
// acts on a finished title.
void TitleManager::SetUp() {
  // While the debug display is on, the tap count is left as it is.
  if (!DebugManager::showDebug) DebugManager::countDebugModeNecessary = config.debugModeTapsFirst;
  ShowProgress();
  InitMusic();
  InitSound();
  InitGameManagerReference();
  if (changeSceneFlag) TapTitle();
}

// The order matters: the version decides the filter, the images and the layout, and the filter
// must choose the image sets before ChangeTitleImage reads them. It can run again after the
// progress changes, since each step sets its values afresh.
void TitleManager::ShowProgress() {
  CheckTitleVersion();
  CheckModeFilter();
  ChangeLanguage();
  ChangeTitleImage();
  InitTitleData();
  CheckStageButton();
}

// The last played stage picks the version: 13 gives 1, 14 up to STAGE_END gives 2, and STAGE_CLEAR
// gives 3. Any other number falls back to 1.
void TitleManager::CheckTitleVersion() {
  const int stage = Pref(prefkeys::LAST_PLAY_STAGE_NO);
  if (stage < 14) {
    titleVersion = 1;
  } else if (stage <= STAGE_END) {
    titleVersion = 2;
  } else if (stage == STAGE_CLEAR) {
    titleVersion = 3;
  } else {
    titleVersion = 1;
  }
}

// The filter belongs to version 1 alone. In the other versions the normal sets are put back even
// if the stored setting is on, so a filtered look does not carry over.
void TitleManager::CheckModeFilter() {
  const bool filter = titleVersion == 1 && Pref(prefkeys::MODE_FILTER) == 1;
  UseSet(titleBack, filter);
  UseSet(titleChara, filter);
  UseSet(titleFront, filter);
  UseSet(titleLogo, filter);
  if (eng::UIImage* image = imageImageTextStart.get())
    image->sprite = filter ? spriteImageTextStartFilter : spriteImageTextStartNormal;
}

void TitleManager::ChangeTitleImage() {
  const VersionImages& images = ImagesOf(titleVersion);
  SetImage(titleBack, images.back);
  SetImage(titleMiddle, images.middle);
  SetImage(titleChara, images.chara);
  // Back from a stage the menu covers the last version's title at once: the front's fade is
  // skipped.
  SetImage(titleFront, titleVersion == 3 && changeSceneFlag ? NO_PICTURE : images.front);
  eng::Color startColour = START_TEXT_COLOUR_V1;
  if (titleVersion == 2) startColour = START_TEXT_COLOUR_V2;
  if (titleVersion == 3) startColour = START_TEXT_COLOUR_V3;
  // Same condition as in CheckModeFilter, so the filter colour goes with the filter image of the
  // text.
  if (titleVersion != 2 && titleVersion != 3 && Pref(prefkeys::MODE_FILTER) == 1)
    startColour = START_TEXT_COLOUR_V1_FILTER;
  if (eng::UIImage* image = imageImageTextStart.get()) image->color = startColour;
}

// Runs while the scene is being built, before Start, so it works out the version itself and picks
// the sets directly instead of relying on each layer's current set.
void TitleManager::ShowSceneImages() {
  eng::Assets& assets = eng::services().assets;
  // Skips a missing set and NO_PICTURE, so the calls below can pass every layer without checking.
  const auto show = [&assets](const char* set, int index) {
    if (set != nullptr && index >= 0) assets.ShowInScene(assets.Image(set, index));
  };
  CheckTitleVersion();
  // The stored progress's version, and the first one a data reset brings, in either language.
  for (const int version : {titleVersion, 1}) {
    const VersionImages& images = ImagesOf(version);
    const bool filter = version == titleVersion && version == 1 && Pref(prefkeys::MODE_FILTER) == 1;
    const auto pick = [filter](const Layer& layer) {
      return filter && layer.spritesFilter != nullptr ? layer.spritesFilter : layer.spritesNormal;
    };
    show(pick(titleBack), images.back);
    show(pick(titleMiddle), images.middle);
    show(pick(titleChara), images.chara);
    show(pick(titleFront), images.front);
    // The logo set holds two images per version, one per language: version 3 with language 1 is
    // index 2 * 2 + 1 = 5.
    for (const int language : {0, 1}) show(pick(titleLogo), (version - 1) * 2 + language);
  }
  assets.ShowInScene(spriteImageTextStartNormal);
  assets.ShowInScene(spriteImageTextStartFilter);
}

void TitleManager::InitTitleData() {
  SetColour(titleLogo, front::WhiteAlpha(0.0f));
  SetColour(titleChara, front::WhiteAlpha(0.0f));
  // Version 3 fades the front out; whatever version follows must find it opaque again.
  SetColour(titleFront, front::WhiteAlpha(1.0f));

  // The clamp keeps the row index within 0 to 2 whatever the version is.
  const VersionLayout& layout = VERSION_LAYOUTS[std::clamp(titleVersion, 1, 3) - 1];
  Place(titleBack, layout.back);
  Place(titleMiddle, layout.middle);
  Place(titleChara, layout.chara);
  Place(titleFront, layout.front);
  Place(titleLogo, layout.logo);

  // From the base every time, so that running this again does not shift the text again.
  if (eng::GameObject* text = imageTextStart.get()) {
    text->transform.x = imageTextStartBaseX + (titleVersion == 2 ? START_TEXT_SHIFT_V2 : 0.0f);
    text->transform.y = imageTextStartBaseY;
  }

  front::SetShown(imageTextStart, false);
  count = 0;
  // These match the alphas set above: 0 for the logo and the character, 1 for the front. Change a
  // starting alpha and its counterpart together.
  transLogo = 0.0f;
  transChara = 0.0f;
  transTitleFront = 1.0f;
}

// Index i is stage i + 1, so the comparison opens every cleared stage and the next one: with 7
// cleared, indexes 0 to 7 open, which are stages 1 to 8.
void TitleManager::CheckStageButton() {
  // A stored value below 0 must still leave the first stage open.
  clearStageNo = std::max(0, Pref(prefkeys::CLEAR_STAGE_NO));
  for (int i = 0; i < STAGE_BUTTON_NUM; ++i) SetPressable(stageButtons[static_cast<size_t>(i)], clearStageNo >= i);
  // Exactly 20 shows the final stage's button alone; only a value above 20 adds the bonus stage's
  // button.
  front::SetShown(buttonStageEnd, clearStageNo >= 20);
  front::SetShown(buttonStageClear, clearStageNo > 20);
}

// The player keeps its controls in static fields, which still hold the previous scene's until
// replaced. They are all set before its own InitMusic runs, so that call finds this scene's
// controls.
void TitleManager::InitMusic() {
  MusicManager::buttonButtonMusic = buttonButtonMusic;
  MusicManager::buttonButtonMusicMute = buttonButtonMusicMute;
  MusicManager::sliderMusic = sliderMusic;
  MusicManager::sliderMusicImageBackground = sliderMusicImageBackground;
  MusicManager::sliderMusicImageFill = sliderMusicImageFill;
  MusicManager::scene = MusicManager::SCENE::TITLE;
  MusicManager::InitMusic();
}

void TitleManager::InitSound() {
  SoundManager::buttonButtonSound = buttonButtonSound;
  SoundManager::buttonButtonSoundMute = buttonButtonSoundMute;
  SoundManager::sliderSound = sliderSound;
  SoundManager::sliderSoundImageBackground = sliderSoundImageBackground;
  SoundManager::sliderSoundImageFill = sliderSoundImageFill;
  SoundManager::InitSound();
}

// These static references outlast a scene, so they are cleared to keep title code from reaching an
// earlier stage's GameManager.
void TitleManager::InitGameManagerReference() {
  Util::gm = nullptr;
  Common::gm = nullptr;
  DebugManager::gm.reset();
}
