#include "front/first_screen_layout.hpp"

#include "front/language_setting_manager.hpp"
#include "engine/services.hpp"
#include "front/layout_kit.hpp"

namespace front {

namespace {
constexpr eng::Color BACKGROUND = {255, 232, 204, 255};
}  // namespace

void BuildFirstScene(eng::World& world) {
  world.camera() = eng::Camera{};
  eng::GameObject& canvas = eng::MakeCanvas(world, "CanvasLanguage", 0);
  MakeBackdrop(canvas, BACKGROUND);
  // Each button's picture carries its language's name in its own script.
  eng::Assets& assets = eng::services().assets;
  eng::GameObject& english =
      eng::MakeButton(canvas, "ButtonEnglish", {-130.0f, 0.0f, 220.0f, 96.0f}, assets.Image("language.buttonEnglish", 0));
  eng::GameObject& japanese = eng::MakeButton(canvas, "ButtonJapanese", {130.0f, 0.0f, 220.0f, 96.0f},
                                              assets.Image("language.buttonJapanese", 0));

  // Made last: its start-up may already ask for the title.
  auto& manager = world.Create("LanguageSettingManager").AddComponent<LanguageSettingManager>();
  OnClick(english, Call(manager, &LanguageSettingManager::PushButtonEnglish));
  OnClick(japanese, Call(manager, &LanguageSettingManager::PushButtonJapanese));
}

}  // namespace front
