/*
 * Builds the overlay's canvas, its two panels of figures and its log panel, all with empty value
 * texts. The names given here are the link to DebugManager, which finds the elements by name in
 * Start and fills them. Positions are worked out from each panel's centre with y growing upwards,
 * so rows start near the top edge and step down.
 */
#include "services/debug_overlay_layout.hpp"

#include <initializer_list>
#include <string>

#include "engine/ui_build.hpp"
#include "services/debug_manager.hpp"

namespace {

constexpr eng::Color PANEL_COLOUR = {12, 14, 20, 190};
constexpr eng::Color LABEL_COLOUR = {150, 190, 240, 255};
constexpr eng::Color VALUE_COLOUR = {240, 240, 240, 255};

constexpr float FONT_SIZE = 12.0f;
constexpr float LOG_FONT_SIZE = 10.0f;
constexpr float ROW_HEIGHT = 16.0f;
constexpr float LOG_ROW_HEIGHT = 20.0f;
constexpr float PANEL_PADDING = 8.0f;

eng::GameObject& MakePanel(eng::GameObject& canvas, const char* name, const eng::Rect& rect) {
  eng::GameObject& panel = eng::MakeImage(canvas, name, rect, eng::NO_IMAGE, PANEL_COLOUR);
  // The overlay only shows figures; taps go through to the screen below.
  panel.GetComponent<eng::UIElement>()->raycastTarget = false;
  return panel;
}

void MakeLeftText(eng::GameObject& parent, const std::string& name, const eng::Rect& rect, const std::string& text,
                  float fontSize, eng::Color colour) {
  eng::GameObject& o = eng::MakeText(parent, name, rect, text, fontSize, colour);
  o.GetComponent<eng::UIText>()->align = eng::TextAlign::Left;
}

// One line of a figure panel. valueName must equal a name DebugManager::FindParts looks up, or the
// figure stays blank; the label element gets the same name with "Label" added, which keeps the two
// apart.
struct FigureRow {
  const char* label;
  const char* valueName;  // the text element DebugManager fills
};

// A panel of figures, one row each: the label in the left half, its figure in the right half.
void MakeFigurePanel(eng::GameObject& canvas, const char* name, const eng::Rect& rect,
                     std::initializer_list<FigureRow> rows) {
  eng::GameObject& panel = MakePanel(canvas, name, rect);
  const float half = (rect.width - 2.0f * PANEL_PADDING) / 2.0f;
  // Centre of the top row. A panel 210 by 96 gives half = 97 and rows at 32, 16, 0, -16 and -32,
  // so five rows fill the height inside the padding; a sixth needs a taller panel.
  float y = rect.height / 2.0f - PANEL_PADDING - ROW_HEIGHT / 2.0f;
  for (const FigureRow& row : rows) {
    MakeLeftText(panel, std::string(row.valueName) + "Label", {-half / 2.0f, y, half, ROW_HEIGHT}, row.label, FONT_SIZE,
                 LABEL_COLOUR);
    MakeLeftText(panel, row.valueName, {half / 2.0f, y, half, ROW_HEIGHT}, "", FONT_SIZE, VALUE_COLOUR);
    y -= ROW_HEIGHT;
  }
}

}  // namespace

eng::GameObject& MakeDebugOverlay(eng::World& world) {
  eng::GameObject& canvas = eng::MakeCanvas(world, DEBUG_OVERLAY_NAME, DEBUG_OVERLAY_SORT_ORDER);
  // Hidden before the component goes on: the overlay claims itself when first shown.
  canvas.SetActive(false);
  canvas.AddComponent<DebugManager>();

  MakeFigurePanel(canvas, "PanelDebug", {-210.0f, 130.0f, 210.0f, 96.0f},
                  {{"FPS", "TextFPS"},
                   {"Process (s)", "TextProcessSpeed"},
                   {"Memory", "TextMemory"},
                   {"Window width", "TextScreenWidth"},
                   {"Window height", "TextScreenHeight"}});
  // Start fills these five figures once and then hides the panel, while the figures of the panel
  // above are refreshed as the game runs.
  MakeFigurePanel(canvas, "PanelInfo", {-210.0f, 20.0f, 210.0f, 96.0f},
                  {{"Resolution width", "TextScreenCurrentResolutionWidth"},
                   {"Resolution height", "TextScreenCurrentResolutionHeight"},
                   {"DPI", "TextScreenDpi"},
                   {"Aspect ratio", "TextAspectRatio"},
                   {"Aspect scale", "TextAspectRatioScale"}});

  // The height follows LOG_LINES: 16 rows of 20 plus the padding make 336.
  const eng::Rect logRect{105.0f, 0.0f, 400.0f, 2.0f * PANEL_PADDING + LOG_ROW_HEIGHT * DebugManager::LOG_LINES};
  eng::GameObject& panelLog = MakePanel(canvas, "PanelLog", logRect);
  const float lineWidth = logRect.width - 2.0f * PANEL_PADDING;
  for (int i = 0; i < DebugManager::LOG_LINES; ++i) {
    // The added 0.5 gives the row's centre instead of its top edge: row 0 sits at 150 and row 15
    // at -150.
    const float y = logRect.height / 2.0f - PANEL_PADDING - LOG_ROW_HEIGHT * (static_cast<float>(i) + 0.5f);
    MakeLeftText(panelLog, DebugManager::LogTextName(i), {0.0f, y, lineWidth, LOG_ROW_HEIGHT}, "", LOG_FONT_SIZE,
                 VALUE_COLOUR);
  }
  return canvas;
}
