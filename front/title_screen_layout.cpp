/*
 * Builds the whole title scene in code and wires it to a single TitleManager. References run both
 * ways: the builders store handles to layers, images and buttons in the manager, which later
 * shows, hides and tints through them, while the buttons hold callbacks into the manager. The
 * order in BuildTitleScene matters, because the picture is placed from the camera and the last
 * call reads image sets that the builders have stored.
 */
#include "front/title_screen_layout.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "front/front_images.hpp"
#include "front/layout_kit.hpp"
#include "services/service_objects.hpp"
#include "front/title_manager.hpp"
#include "services/debug_overlay_layout.hpp"

namespace front {

namespace {

// Alpha 150 of 255 lets the title show through behind the menu.
constexpr eng::Color MENU_SHADE = {20, 12, 8, 150};
constexpr float STAGE_FONT_SIZE = 22.0f;

// Stage select: 5 x 4 buttons, the final and bonus stages beside them.
constexpr int STAGE_COLUMNS = 5;
constexpr float STAGE_LEFT = -236.0f;
constexpr float STAGE_TOP = 108.0f;
// The steps exceed the button size by 10 units both ways, which is the gap between buttons.
// Columns run from x -236 to 76 and rows from y 108 down to -84, so changing a size or step also
// moves the grid's edge towards the stage buttons at x 200.
constexpr float STAGE_STEP_X = 78.0f;
constexpr float STAGE_STEP_Y = 64.0f;
constexpr float STAGE_WIDTH = 68.0f;
constexpr float STAGE_HEIGHT = 54.0f;

// Each layer is a child of the picture and so takes its position and scale; within the shared
// sorting layer, a higher order covers a lower one. The renderer gets no image here, only set
// names are recorded, and ChangeTitleImage picks the image later. A null filter marks a layer
// without a filtered set.
TitleManager::Layer MakeLayer(eng::GameObject& picture, const char* name, int order, const char* normal,
                              const char* filter) {
  eng::GameObject& o = picture.world()->Create(name, &picture);
  auto& sr = o.AddComponent<eng::SpriteRenderer>();
  sr.SetLayer("Background");
  sr.sortingOrder = order;
  TitleManager::Layer layer;
  layer.object = eng::Handle<eng::GameObject>(&o);
  layer.sprite = eng::Handle<eng::SpriteRenderer>(&sr);
  layer.spritesNormal = normal;
  layer.spritesFilter = filter;
  layer.sprites = normal;
  return layer;
}

// The parent's scale turns 1280 x 720 frame units into view units, so a layer at x -120 stands 60
// view units left of the camera. The camera is read once, so it must have its final position
// before this runs.
void BuildPicture(eng::World& world, TitleManager& tm) {
  const eng::Camera& camera = world.camera();
  eng::GameObject& picture = world.Create("TitlePicture");
  picture.transform.x = camera.x;
  picture.transform.y = camera.y;
  picture.transform.scaleX = PICTURE_SCALE;
  picture.transform.scaleY = PICTURE_SCALE;
  tm.titleBack = MakeLayer(picture, "TitleBack", 0, images::TITLE_BACK, images::TITLE_BACK_FILTER);
  // Having no filtered set, this layer is left out of CheckModeFilter and keeps its normal one.
  tm.titleMiddle = MakeLayer(picture, "TitleMiddle", 1, images::TITLE_MIDDLE, nullptr);
  tm.titleChara = MakeLayer(picture, "TitleChara", 2, images::TITLE_CHARA, images::TITLE_CHARA_FILTER);
  tm.titleFront = MakeLayer(picture, "TitleFront", 3, images::TITLE_FRONT, images::TITLE_FRONT_FILTER);
  tm.titleLogo = MakeLayer(picture, "TitleLogo", 4, images::TITLE_LOGO, images::TITLE_LOGO_FILTER);
}

void BuildTitleCanvas(eng::World& world, TitleManager& tm) {
  eng::Assets& assets = eng::services().assets;
  eng::GameObject& canvas = eng::MakeCanvas(world, "CanvasTitle", 0);
  tm.canvasTitle = eng::Handle<eng::GameObject>(&canvas);

  // The whole screen opens the menu, once the title has run a few frames.
  eng::GameObject& tap = MakeHiddenButton(canvas, "ButtonScreenTap", {0.0f, 0.0f, VIEW_WIDTH, VIEW_HEIGHT});
  auto* tapButton = tap.GetComponent<eng::UIButton>();
  tapButton->interactable = false;
  tapButton->onClick = Call(tm, &TitleManager::TapTitle);
  tm.buttonScreenTap = eng::Handle<eng::GameObject>(&tap);
  tm.buttonButtonScreenTap = eng::Handle<eng::UIButton>(tapButton);

  tm.spriteImageTextStartNormal = assets.Image(images::START_TEXT, images::START_TEXT_NORMAL);
  tm.spriteImageTextStartFilter = assets.Image(images::START_TEXT, images::START_TEXT_FILTER);
  eng::GameObject& start =
      eng::MakeImage(canvas, "ImageTextStart", {START_TEXT_X, START_TEXT_Y, 260.0f, 40.0f}, tm.spriteImageTextStartNormal);
  // The text lies over the full-screen button, so it must let taps through or a tap on the words
  // would not reach that button.
  start.GetComponent<eng::UIElement>()->raycastTarget = false;
  start.GetComponent<eng::UIImage>()->preserveAspect = true;
  tm.imageTextStart = eng::Handle<eng::GameObject>(&start);
  tm.imageImageTextStart = eng::Handle<eng::UIImage>(start.GetComponent<eng::UIImage>());
  // InitTitleData places the text from this base, so a shifted position never becomes the start of
  // the next shift.
  tm.imageTextStartBaseX = START_TEXT_X;
  tm.imageTextStartBaseY = START_TEXT_Y;
}

void BuildMenu(eng::World& world, TitleManager& tm) {
  eng::Assets& assets = eng::services().assets;
  eng::GameObject& canvas = eng::MakeCanvas(world, "CanvasMenu", 10);
  tm.canvasMenu = eng::Handle<eng::GameObject>(&canvas);
  MakeBackdrop(canvas, MENU_SHADE);

  // The stage callbacks capture a handle and look it up on each press, so a press does nothing
  // once the manager is gone.
  eng::Handle<TitleManager> handle(&tm);
  for (int i = 0; i < TitleManager::STAGE_BUTTON_NUM; ++i) {
    const int stage = i + 1;
    // Index 7, for example, is stage 8: column 2 and row 1, so x = -236 + 2 * 78 = -80 and y = 108
    // - 64 = 44.
    const eng::Rect rect{STAGE_LEFT + STAGE_STEP_X * static_cast<float>(i % STAGE_COLUMNS),
                         STAGE_TOP - STAGE_STEP_Y * static_cast<float>(i / STAGE_COLUMNS), STAGE_WIDTH, STAGE_HEIGHT};
    eng::GameObject& b =
        MakeLabelButton(canvas, "ButtonStage" + std::to_string(stage), rect, std::to_string(stage), STAGE_FONT_SIZE);
    OnClick(b, [handle, stage] {
      if (TitleManager* t = handle.get()) t->PushSelectStageButton(stage);
    });
    tm.stageButtons[static_cast<size_t>(i)] = eng::Handle<eng::UIButton>(b.GetComponent<eng::UIButton>());
  }

  eng::GameObject& end =
      eng::MakeButton(canvas, "ButtonStageEnd", {200.0f, 76.0f, 140.0f, 86.0f}, assets.Image(images::STAGE_END, 0));
  OnClick(end, Call(tm, &TitleManager::PushSelectStageEndButton));
  tm.buttonStageEnd = eng::Handle<eng::GameObject>(&end);
  eng::GameObject& bonus =
      eng::MakeButton(canvas, "ButtonStageClear", {200.0f, -24.0f, 140.0f, 86.0f}, assets.Image(images::STAGE_CLEAR, 0));
  // The bonus stage shares the numbered stages' method, with STAGE_CLEAR as its stage number.
  OnClick(bonus, [handle] {
    if (TitleManager* t = handle.get()) t->PushSelectStageButton(TitleManager::STAGE_CLEAR);
  });
  tm.buttonStageClear = eng::Handle<eng::GameObject>(&bonus);

  eng::GameObject& setting =
      eng::MakeButton(canvas, "ButtonSetting", {-270.0f, -140.0f, 60.0f, 60.0f}, assets.Image(images::SETTING, 0));
  OnClick(setting, Call(tm, &TitleManager::PushSetting));
  eng::GameObject& close =
      eng::MakeButton(canvas, "ButtonCloseMenu", {270.0f, -140.0f, 60.0f, 60.0f}, assets.Image(images::CLOSE, 0));
  OnClick(close, Call(tm, &TitleManager::CloseMenu));
  canvas.SetActive(false);
}

}  // namespace

void BuildTitleScene(eng::World& world) {
  world.camera() = eng::Camera{};
  MakeServiceObjects(world);

  // The manager's set-up runs at its start step, once every reference below is in place.
  TitleManager& tm = world.Create("TitleManager").AddComponent<TitleManager>();
  BuildPicture(world, tm);
  BuildTitleCanvas(world, tm);
  BuildMenu(world, tm);
  BuildSettingPanel(world, tm);
  BuildCreditPanel(world, tm);
  BuildClearDataPanels(world, tm);
  tm.canvasDebugManager = eng::Handle<eng::GameObject>(&MakeDebugOverlay(world));
  // Needs the layers' set names and both start text images, so it must follow BuildPicture and
  // BuildTitleCanvas.
  tm.ShowSceneImages();
}

}  // namespace front
