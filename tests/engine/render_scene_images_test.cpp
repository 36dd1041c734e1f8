// The window's renderer decodes a scene's images when the scene loads, keeps them while it
// plays and gives back what the next scene does not show; drawn offscreen as the window draws.
#include <filesystem>

#include "engine/font.hpp"
#include "render_fixture.hpp"

namespace {

using enginetest::BLUE;
using enginetest::GREEN;
using enginetest::RED;

class SceneImagesTest : public enginetest::RenderTest {
 protected:
  // The picture size is half the default view, which does not matter here: these tests read the
  // statistics, not pixels.
  SceneImagesTest() : RenderTest(eng::MakeOffscreenBackend(320, 180)) {}

  const eng::FrameStats& stats() { return services().frameStats; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine.RunFrame();
  }
};

TEST_F(SceneImagesTest, NamedAndHeldImagesAreReadyAtTheLoadAndOthersDecodeLate) {
  const eng::ImageId held = MakeImage("held", RED, RED, 64);
  const eng::ImageId named = MakeImage("named", GREEN, GREEN, 64);
  const eng::ImageId unnamed = MakeImage("unnamed", BLUE, BLUE, 64);
  eng::SpriteRenderer* sprite = nullptr;
  // The two ways to have an image ready: one sprite holds "held" from the start, while "named" is
  // just announced with ShowInScene and drawn by nothing yet.
  world().RegisterScene("A", [&](eng::World&) {
    sprite = &Sprite(held, 320, -180);
    services().assets.ShowInScene(named);
  });
  // Loads at once, so the sprite pointer is set before it is used below.
  world().LoadSceneNow("A");
  Frames(1);
  const uint64_t atLoad = stats().textureBytes;
  EXPECT_GT(atLoad, 0u);

  sprite->sprite = named;
  // The swap to the named image must neither count as a late load nor add texture bytes.
  Frames(2);
  EXPECT_EQ(stats().lateImageLoads, 0u);
  EXPECT_EQ(stats().textureBytes, atLoad) << "the named image was decoded with the scene";

  sprite->sprite = unnamed;
  Frames(2);
  EXPECT_EQ(stats().lateImageLoads, 1u) << "an image the scene did not name is a stall while playing";
}

TEST_F(SceneImagesTest, TheNextSceneReleasesWhatItDoesNotShow) {
  // At 256 x 256 against 16 x 16 pixels the big image dwarfs the small one, so its release shows
  // clearly in the byte count.
  const eng::ImageId big = MakeImage("big", RED, BLUE, 256);
  const eng::ImageId small = MakeImage("small", GREEN, GREEN, 16);
  world().RegisterScene("Big", [&](eng::World&) {
    Sprite(big, 320, -180);
    Sprite(small, 100, -100);
  });
  // The scene captures this by reference, so changing it later changes what the next load of
  // "Small" builds.
  eng::ImageId shown = small;
  world().RegisterScene("Small", [&](eng::World&) { Sprite(shown, 320, -180); });
  world().LoadSceneNow("Big");
  Frames(2);
  const uint64_t bigScene = stats().textureBytes;
  // This load is carried out by the frames that follow, not by the call itself.
  world().LoadScene("Small");
  Frames(2);
  EXPECT_LT(stats().textureBytes, bigScene);
  EXPECT_GT(stats().textureBytes, 0u);
  EXPECT_EQ(stats().lateImageLoads, 0u);
  // The same scene loaded again is a load of its own, prepared again.
  shown = big;
  world().LoadScene("Small");
  Frames(2);
  // The big image was released before, so it had to be decoded again, with the scene and not while
  // playing.
  EXPECT_EQ(stats().lateImageLoads, 0u);
}

TEST_F(SceneImagesTest, ALineNotDrawnForASecondGivesItsTextureBack) {
  // The text needs the game's font, which a build machine may lack.
  if (eng::GameFontFile().empty() || !std::filesystem::exists(eng::GameFontFile())) GTEST_SKIP() << "no font file";
  eng::GameObject* text = nullptr;
  world().RegisterScene("Text", [&](eng::World& w) {
    eng::GameObject& canvas = eng::MakeCanvas(w, "canvas", 0);
    text = &eng::MakeText(canvas, "line", {0, 0, 600, 100}, "Hello", 24.0f, eng::Color::White());
  });
  world().LoadSceneNow("Text");
  Frames(2);
  const uint64_t shown = stats().textureBytes;
  EXPECT_GT(shown, 0u);
  text->SetActive(false);
  // After 30 hidden frames the texture is still held; 40 more make 70, past the second it is kept
  // for.
  Frames(30);
  EXPECT_EQ(stats().textureBytes, shown) << "kept for a while: it may come back";
  Frames(40);
  // Zero, since the line of text was all this scene drew.
  EXPECT_EQ(stats().textureBytes, 0u);
}

}  // namespace
