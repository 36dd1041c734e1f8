#pragma once
// The sprite sets the front end draws from, and what each index holds. A set the assets lack
// draws placeholders.
namespace front::images {

// Title picture layers: index = image of the version (see ChangeTitleImage), sized in picture
// units (a 1280 x 720 frame). The filtered sets are used by version 1 only.
inline constexpr const char* TITLE_BACK = "title.back";                // 0, 1, 2: versions 1, 2, 3
inline constexpr const char* TITLE_BACK_FILTER = "title.backFilter";   // 0
inline constexpr const char* TITLE_MIDDLE = "title.middle";            // 0: version 2
inline constexpr const char* TITLE_CHARA = "title.chara";              // 0, 1: versions 1, 2
inline constexpr const char* TITLE_CHARA_FILTER = "title.charaFilter";  // 0
inline constexpr const char* TITLE_FRONT = "title.front";              // 0, 1, 2: versions 1, 2, 3
inline constexpr const char* TITLE_FRONT_FILTER = "title.frontFilter";  // 0
// Japanese, English for versions 1 (0, 1), 2 (2, 3) and 3 (4, 5).
inline constexpr const char* TITLE_LOGO = "title.logo";
inline constexpr const char* TITLE_LOGO_FILTER = "title.logoFilter";  // 0, 1

inline constexpr const char* START_TEXT = "ui.startText";  // 0 normal, 1 filtered; tinted by version
inline constexpr int START_TEXT_NORMAL = 0;
inline constexpr int START_TEXT_FILTER = 1;

inline constexpr const char* BUTTON = "ui.button";  // 0: a plain button under a text label
inline constexpr const char* STAGE_END = "ui.stageEnd";      // 0: the final stage's button
inline constexpr const char* STAGE_CLEAR = "ui.stageClear";  // 0: the bonus stage's button
inline constexpr const char* PANEL = "ui.panel";    // 0: a panel behind a dialog
inline constexpr const char* MUSIC = "ui.music";    // 0 music on (press to mute), 1 muted
inline constexpr const char* SOUND = "ui.sound";    // 0 sound on (press to mute), 1 muted
inline constexpr const char* SETTING = "ui.setting";  // 0: the settings gear
inline constexpr const char* CLOSE = "ui.close";      // 0: a close cross
inline constexpr const char* SLIDER = "ui.slider";    // 0 background, 1 fill
inline constexpr const char* SLIDER_HANDLE = "ui.sliderHandle";  // 0

inline constexpr const char* CREDIT = "title.credit";  // 0: the credits page
// Credit headers: 0 Japanese, 1 English.
inline constexpr const char* CREDIT_HEADER = "title.creditHeader";

}  // namespace front::images
