// Headless screenshots of stage 1 with the game's own art, read back pixel by pixel at the
// smallest window the game allows: what a player sees of its windows and volume bars.
#include <SDL2/SDL_image.h>  // the engine keeps SDL's include folder to itself
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/sprite.hpp"
#include "engine/test_support.hpp"
#include "front/front_scenes.hpp"
#include "scene/scene_settings.hpp"
#include "scene/stage_scenes.hpp"
#include "services/debug_manager.hpp"
#include "services/music_manager.hpp"
#include "world/game_manager.hpp"

namespace fronttest {
namespace {

constexpr int WIDTH = 640;  // one pixel a view unit
constexpr int HEIGHT = 360;

struct Rgb {
  uint8_t r, g, b;
  bool operator==(const Rgb&) const = default;
};

std::vector<Rgb> ReadPng(const std::string& path) {
  std::vector<Rgb> pixels;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (loaded == nullptr) return pixels;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (rgba == nullptr) return pixels;
  for (int y = 0; y < rgba->h; ++y) {
    for (int x = 0; x < rgba->w; ++x) {
      const auto* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
      pixels.push_back({p[0], p[1], p[2]});
    }
  }
  SDL_FreeSurface(rgba);
  return pixels;
}

class StageScreen : public ::testing::Test {
 protected:
  StageScreen() : engine(eng::MakeHeadlessBackend(WIDTH, HEIGHT)) {
    eng::Services& s = engine.services();
    s.errorLog.SetQuiet(true);
    ResetShared();
    EXPECT_TRUE(s.assets.LoadManifest(KOBUSHI_BINARY_DIR "/app/assets/manifest.txt"))
        << "the game's assets are built with the game (target game_assets)";
    s.prefs.SetInt("LANGUAGE", 1);
    front::RegisterFrontScenes(engine.world());
    scene::RegisterStageScenes(engine.world());
    GameManager::stageNo = 1;
    engine.world().LoadSceneNow(front::GAME_MAIN_SCENE);
    engine.RunFrame();
  }
  ~StageScreen() override {
    engine.world().Clear();
    ResetShared();
  }
  static void ResetShared() {
    GameManager::pause = false;
    GameManager::stageNo = 1;
    GameManager::retryCount = 0;
    scene::titleChangeSceneFlag = false;
    MusicManager::scene = MusicManager::SCENE::NONE;
    DebugManager::ResetForTests();
  }

  eng::GameObject& Find(const std::string& name) {
    eng::GameObject* o = engine.world().Find(name);
    EXPECT_NE(o, nullptr) << name;
    return *o;
  }
  std::vector<Rgb> Shot() {
    const std::string path = dir.File("shot" + std::to_string(shots++) + ".png");
    EXPECT_TRUE(eng::RenderToPng(engine, path, WIDTH, HEIGHT));
    std::vector<Rgb> pixels = ReadPng(path);
    EXPECT_EQ(pixels.size(), static_cast<size_t>(WIDTH * HEIGHT)) << path;
    return pixels;
  }
  void ShowStage(bool shown) {
    for (const auto& o : engine.world().objects())
      if (auto* sr = o->GetComponent<eng::SpriteRenderer>()) sr->enabled = shown;
  }

  eng::Engine engine;
  enginetest::TempDir dir;
  int shots = 0;
};

// Each window is drawn over the busy stage and over nothing; inside its frame not one pixel
// may tell the two apart.
TEST_F(StageScreen, WindowsHideTheStageBehindThem) {
  struct Window {
    const char* canvas;
    const char* panel;
  };
  const Window windows[] = {
      {"canvasPause", "panelPause"},
      {"canvasClear", "panelClear"},
      {"canvasClearHide", "panelClearHide"},
      {"canvasHintConfirm", "canvasHintConfirmPanel"},
      {"canvasHintWait", "canvasHintWaitPanel"},
      {"canvasHintError", "canvasHintErrorPanel"},
      {"canvasHintImage", "panelHintImage"},
      {"canvasTutorial", "imageTutorial"},  // stage 1's own: no other stage builds it
  };
  constexpr float FRAME = 16.0f;  // the frame's shadow and rounded corners may let the stage through
  for (const Window& w : windows) {
    SCOPED_TRACE(w.canvas);
    for (const Window& other : windows) Find(other.canvas).SetActive(other.canvas == w.canvas);
    engine.RunFrame();
    ShowStage(true);
    const std::vector<Rgb> over = Shot();
    ShowStage(false);
    const std::vector<Rgb> alone = Shot();
    ASSERT_EQ(over.size(), alone.size());
    if (over.empty()) continue;

    const eng::UIElement::Box box = Find(w.panel).GetComponent<eng::UIElement>()->DrawBox();
    const int x0 = static_cast<int>(box.left + FRAME) + WIDTH / 2;
    const int x1 = static_cast<int>(box.right - FRAME) + WIDTH / 2;
    const int y0 = HEIGHT / 2 - static_cast<int>(box.top - FRAME);
    const int y1 = HEIGHT / 2 - static_cast<int>(box.bottom + FRAME);
    int inside = 0;
    int seeThrough = 0;
    int outside = 0;
    int stageShown = 0;
    for (int y = 0; y < HEIGHT; ++y) {
      for (int x = 0; x < WIDTH; ++x) {
        const size_t i = static_cast<size_t>(y * WIDTH + x);
        const bool in = x >= x0 && x < x1 && y >= y0 && y < y1;
        const bool differs = !(over[i] == alone[i]);
        (in ? inside : outside) += 1;
        (in ? seeThrough : stageShown) += differs ? 1 : 0;
      }
    }
    ASSERT_GT(inside, 0);
    EXPECT_EQ(seeThrough, 0) << "of " << inside << " pixels inside the frame";
    // Around the window the stage does show, so the comparison had something to find.
    EXPECT_GT(stageShown, outside / 10);
  }
}

// Music and sound bars of the pause window: a press on either end stores that end exactly.
TEST_F(StageScreen, PauseVolumeBarsStoreExactlyTheirEnds) {
  struct Case {
    const char* slider;
    const char* key;
  };
  const Case cases[] = {{"sliderMusic", "MUSIC_VOLUME"}, {"sliderSound", "SOUND_VOLUME"}};
  Find("canvasTutorial").SetActive(false);
  ASSERT_TRUE(engine.services().ui.Tap(engine.world(), "buttonPause"));
  engine.RunFrame();
  eng::UISystem& ui = engine.services().ui;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slider);
    const eng::GameObject& bar = Find(c.slider);
    const eng::UIElement::Box box = bar.GetComponent<eng::UIElement>()->DrawBox();
    const float y = bar.worldY();
    ui.PointerDown(engine.world(), 2, box.left + 1.0f, y);
    ui.PointerUp(engine.world(), 2, box.left + 1.0f, y);
    EXPECT_EQ(engine.services().prefs.GetFloat(c.key, -1.0f), 0.0f);
    ui.PointerDown(engine.world(), 2, box.right - 1.0f, y);
    ui.PointerUp(engine.world(), 2, box.right - 1.0f, y);
    EXPECT_EQ(engine.services().prefs.GetFloat(c.key, -1.0f), 1.0f);
  }
}

}  // namespace
}  // namespace fronttest
