#include "front/first_screen_layout.hpp"

#include "front/language_setting_manager.hpp"
#include "front/layout_kit.hpp"

namespace front {

namespace {
constexpr eng::Color BACKGROUND = {255, 232, 204, 255};
constexpr float LANGUAGE_FONT_SIZE = 26.0f;
}  // namespace

void BuildFirstScene(eng::World& world) {
  world.camera() = eng::Camera{};
  eng::GameObject& canvas = eng::MakeCanvas(world, "CanvasLanguage", 0);
  MakeBackdrop(canvas, BACKGROUND);
  eng::GameObject& english = MakeLabelButton(canvas, "ButtonEnglish", {-130.0f, 0.0f, 220.0f, 96.0f}, "English",
                                             LANGUAGE_FONT_SIZE);
  eng::GameObject& japanese = MakeLabelButton(canvas, "ButtonJapanese", {130.0f, 0.0f, 220.0f, 96.0f}, "日本語",
                                              LANGUAGE_FONT_SIZE);

  // Made last: its start-up may already ask for the title.
  auto& manager = world.Create("LanguageSettingManager").AddComponent<LanguageSettingManager>();
  OnClick(english, Call(manager, &LanguageSettingManager::PushButtonEnglish));
  OnClick(japanese, Call(manager, &LanguageSettingManager::PushButtonJapanese));
}

}  // namespace front
