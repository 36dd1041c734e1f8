/*
 * Fills a world with a small fixed picture and a canvas whose button counts its clicks. The
 * objects are made in one pass; after that the button's callbacks do the work, sharing a counter
 * and reaching the label and image through handles.
 */
#include "app/placeholder_scene.hpp"

#include <string>

#include "engine/services.hpp"
#include "engine/sprite.hpp"
#include "engine/ui_build.hpp"

namespace app {

void BuildPlaceholderScene(eng::World& world) {
  eng::Assets& assets = eng::services().assets;
  world.camera().x = 320.0f;
  world.camera().y = -180.0f;

  eng::GameObject& sky = world.Create("sky");
  sky.transform.x = 320.0f;
  sky.transform.y = -180.0f;
  auto& skySprite = sky.AddComponent<eng::SpriteRenderer>();
  skySprite.sprite = assets.Image("ui.panel", 0);
  skySprite.drawWidth = 640.0f;
  skySprite.drawHeight = 360.0f;
  skySprite.color = {255, 214, 170, 255};
  skySprite.SetLayer("Background");

  // Twenty blocks 32 apart, from x = 16 to x = 624, span the 640 width given to the sky.
  for (int i = 0; i < 20; ++i) {
    eng::GameObject& block = world.Create("block");
    block.transform.x = 16.0f + 32.0f * static_cast<float>(i);
    block.transform.y = -344.0f;
    auto& s = block.AddComponent<eng::SpriteRenderer>();
    s.sprite = assets.Image("spritesBasic", 0);
    s.color = {255, 200, 200, 255};
    s.SetLayer("Object");
  }
  eng::GameObject& player = world.Create("player");
  player.transform.x = 144.0f;
  // 32 above the blocks' y of -344, one block spacing up.
  player.transform.y = -312.0f;
  auto& ps = player.AddComponent<eng::SpriteRenderer>();
  ps.sprite = assets.Image("playerStand", 0);
  ps.SetLayer("Object");
  ps.sortingOrder = 5;

  eng::GameObject& canvas = eng::MakeCanvas(world, "canvasPlaceholder", 0);
  eng::MakeImage(canvas, "imageLogo", {0, 90, 320, 120}, assets.Image("title.logo", 0));
  eng::MakeText(canvas, "textHello", {0, 0, 600, 60}, "Kobushi Box\nこぶしボックス", 24.0f);
  eng::GameObject& button = eng::MakeButton(canvas, "buttonPress", {0, -70, 160, 48}, assets.Image("ui.button", 0));
  eng::GameObject& label = eng::MakeText(button, "textPress", {0, 0, 150, 40}, "Press / 押して", 16.0f);
  // The click callback outlives this function, so the count lives on the heap and the callback
  // shares its ownership.
  auto counter = std::make_shared<int>(0);
  // The callbacks look their targets up through handles at each event and do nothing when get()
  // gives null.
  eng::Handle<eng::UIText> labelText(label.GetComponent<eng::UIText>());
  eng::Handle<eng::UIImage> buttonImage(button.GetComponent<eng::UIImage>());
  auto* b = button.GetComponent<eng::UIButton>();
  b->onPointerDown = [buttonImage] {
    if (auto* img = buttonImage.get()) img->color = {164, 164, 164, 255};
  };
  b->onPointerUp = [buttonImage] {
    if (auto* img = buttonImage.get()) img->color = eng::Color::White();
  };
  // Both languages show the same count: the third click gives "Pressed 3 / 3回".
  b->onClick = [counter, labelText] {
    ++*counter;
    if (auto* t = labelText.get()) t->text = "Pressed " + std::to_string(*counter) + " / " + std::to_string(*counter) + "回";
  };
}

}  // namespace app
