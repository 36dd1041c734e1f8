#pragma once
// The title scene as laid out in code: the picture layers, the title and menu canvases, the
// settings, credits and data-reset panels, the debug overlay and the service objects.
#include "engine/world.hpp"

class TitleManager;

namespace front {

// Picture layers are placed in a 1280 x 720 frame, drawn at half size in the 640 x 360 view.
inline constexpr float PICTURE_SCALE = 0.5f;
// Where the start text stands in version 1 (view units).
inline constexpr float START_TEXT_X = 0.0f;
inline constexpr float START_TEXT_Y = -118.0f;

void BuildTitleScene(eng::World& world);

// The panels behind the menu (title_panels_layout.cpp).
void BuildSettingPanel(eng::World& world, TitleManager& tm);
void BuildCreditPanel(eng::World& world, TitleManager& tm);
void BuildClearDataPanels(eng::World& world, TitleManager& tm);

}  // namespace front
