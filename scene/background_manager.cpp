/*
 * Builds and moves the scenery behind a stage. The scene functions at the end define the templates
 * and create one background object; on a normal stage its Start picks sunset and clouds or rocks
 * by stage number, while the final stage uses a component that places itself from the camera.
 * Clouds, rocks and end rays come in evenly spaced pairs, and a wrap moves a part by twice the
 * spacing, so a pair keeps its distance as it loops. The templates must be defined before they are
 * looked up.
 */
#include "scene/background_manager.hpp"

#include "engine/services.hpp"
#include "engine/world.hpp"
#include "scene/stage_keys.hpp"
#include "world/common.hpp"
#include "world/game_manager.hpp"

namespace {

constexpr float CLOUD_Y = -180.0f;
constexpr float SUNSET_X = 320.0f;
constexpr float SUNSET_Y = -180.0f;
constexpr float ROCK_X = 320.0f;
// The largest shift has to leave a new cloud to the right of its wrap line: 320 - 950 = -630,
// against WRAP_LEFT at -640.
constexpr float CLOUD_SHIFT_MAX = 950.0f;
// The same limit for rocks: 350 - 180 = 170 stays under their wrap height of 180.
constexpr float ROCK_SHIFT_MAX = 350.0f;
constexpr int32_t RAY_CHANCE = 60;  // one in this many frames
constexpr float END_VIEW_HALF_WIDTH = 480.0f;
constexpr float END_CAMERA_X_RANGE = 2880.0f;
constexpr float END_CAMERA_Y_RANGE = 3120.0f;
constexpr float END_SLIDE_Y = 360.0f;

constexpr const char* CLOUD_TEMPLATE = "backGroundCloudTemplate";
constexpr const char* SUNSET_TEMPLATE = "backGroundSunsetTemplate";
constexpr const char* ROCK_TEMPLATE = "backGroundRockTemplate";
constexpr const char* RAY_TEMPLATE = "backGroundSecondHalfRayTemplate";
constexpr const char* END_RAY_TEMPLATE = "backGroundEndRayTemplate";

// Rising scenery comes back from below once it passes the top.
void RiseAndWrap(eng::Transform& t, float speed, float top, float span) {
  // Subtracting the span, rather than setting a fixed height, keeps the overshoot: a rock that
  // reaches 180.05 goes to -539.95, so the 360 units between it and its partner are not lost.
  t.y += speed;
  if (t.y >= top) t.y -= span;
}

eng::SpriteRenderer* OwnSprite(eng::Component& c) { return c.gameObject().GetComponent<eng::SpriteRenderer>(); }

void Show(eng::SpriteRenderer* sprite, const eng::SpriteSet& set, int32_t image) {
  if (sprite != nullptr) sprite->sprite = set[image];
}

eng::GameObject& Place(eng::World& world, eng::GameObject* tmpl, float x, float y, int32_t order) {
  eng::GameObject& obj = world.Instantiate(*tmpl);
  obj.transform.x = x;
  obj.transform.y = y;
  if (auto* sr = obj.GetComponent<eng::SpriteRenderer>()) sr->sortingOrder = order;
  return obj;
}

// Start and ShowBackGroundImages both branch on these two tests, so the pictures named to the
// renderer match the scenery that is built. A stage that fails both gets no added scenery.
bool FirstHalfLook(int32_t stage) { return (stage >= 1 && stage < scene::STAGE_FIRST_SECOND_HALF) || stage == scene::STAGE_BONUS; }
bool SecondHalf(int32_t stage) { return stage >= scene::STAGE_FIRST_SECOND_HALF && stage <= scene::STAGE_LAST_WITH_HINTS; }

// The renderer goes on first because the background components look it up in Awake and keep the
// pointer; without it their picture changes do nothing.
eng::GameObject& SpriteObject(eng::World& world, const std::string& name) {
  eng::GameObject& obj = world.Create(name);
  obj.AddComponent<eng::SpriteRenderer>().SetLayer("Background");
  return obj;
}

}  // namespace

// ---- clouds ----
void BackGroundCloudManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundCloudManager::Update() {
  if (GameManager::pause) return;
  eng::Transform& t = gameObject().transform;
  t.x += speed;
  // Speeds are negative, so clouds drift left. One that reaches -640 returns at 1280, which is 960
  // to the right of its partner, by then at 320.
  if (t.x <= WRAP_LEFT) t.x += WRAP_SPAN;
}

void BackGroundCloudManager::UseFilter(bool filter, int32_t image) {
  images.Choose(filter);
  Show(sprite, images.sprites, image);
}

// ---- sunset ----
void BackGroundSunsetManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundSunsetManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationRepeatShowProcess(count, animSpeed, spriteNum, images.sprites, sprite);
  count++;
}

// The count is left alone, so switching the filter does not restart the animation; the next Update
// goes on from the same count with the newly chosen set.
void BackGroundSunsetManager::UseFilter(bool filter, int32_t image) {
  images.Choose(filter);
  Show(sprite, images.sprites, image);
}

// ---- rocks and rays of the second half ----
void BackGroundRockManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundRockManager::Update() {
  if (!GameManager::pause) RiseAndWrap(gameObject().transform, speed, WRAP_TOP, WRAP_SPAN);
}

void BackGroundSecondHalfRayManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundSecondHalfRayManager::Update() {
  if (GameManager::pause) return;
  Common::BasicAnimationShowProcess(gameObject(), count, animSpeed, spriteNum, sprites, sprite);
  count++;
}

// ---- the normal stage's background ----
void BackGroundManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundManager::UseFilter(bool filter, int32_t image) {
  images.Choose(filter);
  Show(sprite, images.sprites, image);
}

void BackGroundManager::Start() {
  eng::World& world = *gameObject().world();
  GameManager* gm = nullptr;
  // The manager may be absent: gm then stays null, and the sunset is still built but not
  // registered anywhere.
  if (eng::GameObject* o = world.Find("GameManager")) gm = o->GetComponent<GameManager>();
  const int32_t stage = GameManager::stageNo;
  if (FirstHalfLook(stage)) {
    SetUpSunset(gm);
  } else if (SecondHalf(stage)) {
    SetUpRocks();
  }
}

void BackGroundManager::SetUpSunset(GameManager* gm) {
  eng::World& world = *gameObject().world();
  eng::Random& random = eng::services().random;
  const bool filter = eng::services().prefs.GetInt(prefkeys::MODE_FILTER, 0) == 1;
  // The background's own picture is set before the template check, so it follows the filter
  // preference even when the sunset or cloud template is missing.
  UseFilter(filter, 0);
  if (backGroundSunsetTemplate == nullptr || backGroundCloudTemplate == nullptr) return;

  // Sorting orders stack the layers: sunset 11, clouds behind 12, clouds in front 13. The rocks
  // use 11 and 12 in the same way.
  eng::GameObject& sunsetObj = Place(world, backGroundSunsetTemplate, SUNSET_X, SUNSET_Y, 11);
  auto* sunset = sunsetObj.GetComponent<BackGroundSunsetManager>();
  sunset->UseFilter(filter, 0);

  // One shift serves both clouds of a layer, which keeps them 960 apart: with a = 200 the front
  // pair starts at 120 and 1080. The second shift is drawn separately so that the layers don't
  // line up.
  const float a = random.Range(0.0f, CLOUD_SHIFT_MAX);
  const float b = random.Range(0.0f, CLOUD_SHIFT_MAX);
  auto cloud = [&](float x, int32_t image, int32_t order, float speed) {
    auto* c = Place(world, backGroundCloudTemplate, x, CLOUD_Y, order).GetComponent<BackGroundCloudManager>();
    c->UseFilter(filter, image);
    c->speed = speed;
    return c;
  };
  BackGroundCloudManager* front1 = cloud(320.0f - a, 0, 13, speedCloudFront);
  BackGroundCloudManager* front2 = cloud(1280.0f - a, 1, 13, speedCloudFront);
  BackGroundCloudManager* behind1 = cloud(320.0f - b, 2, 12, speedCloudBehind);
  BackGroundCloudManager* behind2 = cloud(1280.0f - b, 3, 12, speedCloudBehind);
  // The scenery is complete at this point; only the handles, through which the manager can reach
  // the background, the sunset and the four clouds, depend on gm.
  if (gm == nullptr) return;
  gm->backGround = eng::Handle<BackGroundManager>(this);
  gm->backGroundSunset = eng::Handle<BackGroundSunsetManager>(sunset);
  gm->backGroundCloudFront1 = eng::Handle<BackGroundCloudManager>(front1);
  gm->backGroundCloudFront2 = eng::Handle<BackGroundCloudManager>(front2);
  gm->backGroundCloudBehind1 = eng::Handle<BackGroundCloudManager>(behind1);
  gm->backGroundCloudBehind2 = eng::Handle<BackGroundCloudManager>(behind2);
}

void BackGroundManager::SetUpRocks() {
  eng::World& world = *gameObject().world();
  eng::Random& random = eng::services().random;
  // The second half takes the normal set without reading the filter preference, and shows its
  // image 1, where the first half shows image 0.
  images.sprites = images.spritesNormal;
  Show(sprite, images.sprites, 1);
  if (backGroundRockTemplate == nullptr) return;
  const float a = random.Range(0.0f, ROCK_SHIFT_MAX);
  const float b = random.Range(0.0f, ROCK_SHIFT_MAX);
  auto rock = [&](float y, int32_t image, int32_t order, float speed) {
    auto* r = Place(world, backGroundRockTemplate, ROCK_X, y, order).GetComponent<BackGroundRockManager>();
    Show(r->sprite, r->sprites, image);
    r->speed = speed;
  };
  // Each pair shares its shift and starts 360 apart: with a = 100 the front rocks start at -80 and
  // -440. The rear pair moves at its own speed, so the two layers slide past each other.
  rock(a - 180.0f, 0, 12, speedRockFront);
  rock(a - 540.0f, 1, 12, speedRockFront);
  rock(b - 180.0f, 2, 11, speedRockBehind);
  rock(b - 540.0f, 3, 11, speedRockBehind);
}

void BackGroundManager::Update() {
  if (GameManager::pause || !SecondHalf(GameManager::stageNo) || backGroundSecondHalfRayTemplate == nullptr) return;
  eng::Random& random = eng::services().random;
  // The roll comes before the position is drawn, so a frame without a ray uses up just one random
  // number. Rays are independent of one another, and several can be out at once.
  if (random.Range(0, RAY_CHANCE) != 0) return;
  const float x = random.Range(-100.0f, 740.0f);
  const float y = random.Range(-260.0f, -100.0f);
  eng::GameObject& ray = gameObject().world()->Instantiate(*backGroundSecondHalfRayTemplate);
  ray.transform.x = x;
  ray.transform.y = y;
}

// ---- the final stage ----
void BackGroundEndRayManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundEndRayManager::Update() {
  if (!GameManager::pause) RiseAndWrap(gameObject().transform, speed, WRAP_TOP, WRAP_SPAN);
}

void BackGroundEndManager::Awake() { sprite = OwnSprite(*this); }

void BackGroundEndManager::Start() {
  Show(sprite, sprites, 0);
  // Start places the picture itself, without looking at the pause flag, so it is in position even
  // if the game is paused before the first Update.
  SetBackGroundEndPosition();
  // The two starting heights are 3840 apart, half the wrap span: when the upper ray reaches 3840
  // it goes back to -3840, just as the lower one arrives at 0.
  MakeBackGroundEndRay(0.0f);
  MakeBackGroundEndRay(-3840.0f);
}

void BackGroundEndManager::Update() {
  if (GameManager::pause) return;
  SetBackGroundEndPosition();
}

void BackGroundEndManager::SetBackGroundEndPosition() {
  const eng::Camera& cam = gameObject().world()->camera();
  eng::Transform& t = gameObject().transform;
  // The picture lags behind the view's left edge by up to 480 units over the camera's 2880 units
  // of travel. At cam.x 480 the edge is 0 and the lag 0, giving 0; at 3360 the edge is 2880 and
  // the lag 480, giving 2400.
  t.x = cam.x - END_VIEW_HALF_WIDTH - (cam.x - END_VIEW_HALF_WIDTH) / END_CAMERA_X_RANGE * END_VIEW_HALF_WIDTH;
  // Vertically the slide is 360 units over 3120 of travel: at cam.y -360 the picture's top is at
  // -180, 180 above the camera, and at -3480 it is at -2940, 540 above it.
  t.y = cam.y + 180.0f - (cam.y + 360.0f) / END_CAMERA_Y_RANGE * END_SLIDE_Y;
  t.z = 0.0f;
}

void BackGroundEndManager::MakeBackGroundEndRay(float startY) {
  if (backGroundEndRayTemplate == nullptr) return;
  eng::GameObject& obj = Place(*gameObject().world(), backGroundEndRayTemplate, 0.0f, startY, 11);
  auto* ray = obj.GetComponent<BackGroundEndRayManager>();
  Show(ray->sprite, ray->sprites, 0);
  ray->speed = speedEndRay;
}

// ---- templates and scene objects ----
namespace scene {

namespace {

eng::SpriteSet Set(const std::string& name) { return eng::services().assets.Sprites(name); }

// The fill argument is a plain function pointer, so the lambdas passed below must not capture
// anything.
template <class T>
void DefineSpriteTemplate(eng::World& world, const char* name, void (*fill)(T&)) {
  // A name that is already defined is kept and the new fill ignored, which lets both background
  // makers ask for the full set of templates in the same world.
  if (world.templates().Find(name) != nullptr) return;
  world.templates().Define(name, [fill](eng::GameObject& obj) {
    obj.AddComponent<eng::SpriteRenderer>().SetLayer("Background");
    fill(obj.AddComponent<T>());
  });
}

}  // namespace

void DefineBackGroundTemplates(eng::World& world) {
  DefineSpriteTemplate<BackGroundCloudManager>(world, CLOUD_TEMPLATE, [](BackGroundCloudManager& c) {
    c.images.spritesNormal = Set("backGroundCloud.spritesNormal");
    c.images.spritesFilter = Set("backGroundCloud.spritesFilter");
    // The shown set starts as a copy of the normal one, so it is filled even before UseFilter
    // makes a choice.
    c.images.sprites = c.images.spritesNormal;
  });
  DefineSpriteTemplate<BackGroundSunsetManager>(world, SUNSET_TEMPLATE, [](BackGroundSunsetManager& s) {
    s.images.spritesNormal = Set("backGroundSunset.spritesNormal");
    s.images.spritesFilter = Set("backGroundSunset.spritesFilter");
    s.images.sprites = s.images.spritesNormal;
  });
  DefineSpriteTemplate<BackGroundRockManager>(world, ROCK_TEMPLATE,
                                              [](BackGroundRockManager& r) { r.sprites = Set("backGroundRock.sprites"); });
  DefineSpriteTemplate<BackGroundSecondHalfRayManager>(world, RAY_TEMPLATE, [](BackGroundSecondHalfRayManager& r) {
    r.sprites = Set("backGroundSecondHalfRay.sprites");
  });
  DefineSpriteTemplate<BackGroundEndRayManager>(world, END_RAY_TEMPLATE, [](BackGroundEndRayManager& r) {
    r.sprites = Set("backGroundEndRay.sprites");
  });
}

// Keep this in step with what Start, SetUpSunset and SetUpRocks put on screen. Both filter
// variants are named for the sunset look, since UseFilter can switch between them.
void ShowBackGroundImages(int32_t stage, bool finalStage) {
  eng::Assets& assets = eng::services().assets;
  const auto show = [&assets](const char* name) { assets.ShowInScene(assets.Sprites(name)); };
  if (finalStage) {
    show("backGroundEnd.sprites");
    show("backGroundEndRay.sprites");
    return;
  }
  // The pause window's colour option shows the first picture of either variant on any stage.
  const eng::SpriteSet& normal = assets.Sprites("backGround.spritesNormal");
  assets.ShowInScene(normal[0]);
  assets.ShowInScene(assets.Sprites("backGround.spritesFilter")[0]);
  if (FirstHalfLook(stage)) {
    show("backGroundSunset.spritesNormal");
    show("backGroundSunset.spritesFilter");
    show("backGroundCloud.spritesNormal");
    show("backGroundCloud.spritesFilter");
  } else if (SecondHalf(stage)) {
    // Image 1 is the one SetUpRocks shows; image 0 has been named above.
    assets.ShowInScene(normal[1]);
    show("backGroundRock.sprites");
    show("backGroundSecondHalfRay.sprites");
  }
}

eng::GameObject& MakeStageBackGround(eng::World& world) {
  // Defining comes first because the lookups below store what they find, and the set-up methods
  // skip their scenery when a template pointer is null.
  DefineBackGroundTemplates(world);
  eng::GameObject& obj = SpriteObject(world, "BackGround");
  auto& bg = obj.AddComponent<BackGroundManager>();
  bg.images.spritesNormal = Set("backGround.spritesNormal");
  bg.images.spritesFilter = Set("backGround.spritesFilter");
  bg.images.sprites = bg.images.spritesNormal;
  bg.backGroundCloudTemplate = world.templates().Find(CLOUD_TEMPLATE);
  bg.backGroundSunsetTemplate = world.templates().Find(SUNSET_TEMPLATE);
  bg.backGroundRockTemplate = world.templates().Find(ROCK_TEMPLATE);
  bg.backGroundSecondHalfRayTemplate = world.templates().Find(RAY_TEMPLATE);
  obj.transform.x = SUNSET_X;
  obj.transform.y = SUNSET_Y;
  return obj;
}

eng::GameObject& MakeEndBackGround(eng::World& world) {
  DefineBackGroundTemplates(world);
  eng::GameObject& obj = SpriteObject(world, "BackGroundEnd");
  auto& bg = obj.AddComponent<BackGroundEndManager>();
  bg.sprites = Set("backGroundEnd.sprites");
  // Its position follows the camera as the picture's top-left corner.
  if (auto* sr = obj.GetComponent<eng::SpriteRenderer>()) {
    sr->pivotX = 0.0f;
    sr->pivotY = 1.0f;
  }
  bg.backGroundEndRayTemplate = world.templates().Find(END_RAY_TEMPLATE);
  return obj;
}

}  // namespace scene
