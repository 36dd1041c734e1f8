/*
 * Builds the front end's labelled buttons, shades and invisible buttons from the engine's UI
 * pieces. A labelled button and LabelOf share one naming rule for the text child, and OnClick
 * replaces the handler of an object that already carries a UIButton.
 */
#include "front/layout_kit.hpp"

#include "engine/services.hpp"
#include "front/front_images.hpp"

namespace front {

eng::GameObject& MakeLabelButton(eng::GameObject& parent, const std::string& name, const eng::Rect& rect,
                                 const std::string& label, float fontSize) {
  eng::GameObject& button = eng::MakeButton(parent, name, rect, eng::services().assets.Image(images::BUTTON, 0));
  // The text box is 8 narrower and 4 lower than the button: 232 by 40 on one of 240 by 44.
  eng::MakeText(button, name + "Text", {0.0f, 0.0f, rect.width - 8.0f, rect.height - 4.0f}, label, fontSize,
                LABEL_COLOUR);
  return button;
}

// Looks the child up by the button's present name, so a button renamed after MakeLabelButton no
// longer matches.
eng::UIText& LabelOf(eng::GameObject& button) { return *button.FindChild(button.name + "Text")->GetComponent<eng::UIText>(); }

eng::GameObject& MakeBackdrop(eng::GameObject& canvas, eng::Color colour) {
  return eng::MakeImage(canvas, canvas.name + "Backdrop", {0.0f, 0.0f, VIEW_WIDTH, VIEW_HEIGHT}, eng::NO_IMAGE, colour);
}

eng::GameObject& MakeHiddenButton(eng::GameObject& parent, const std::string& name, const eng::Rect& rect) {
  return eng::MakeButton(parent, name, rect, eng::NO_IMAGE, eng::Color::Clear());
}

void OnClick(eng::GameObject& button, std::function<void()> handler) {
  button.GetComponent<eng::UIButton>()->onClick = std::move(handler);
}

}  // namespace front
