#pragma once
// The pieces the front end's screens are made of: big labelled buttons for thumbs, dimmed
// backdrops that keep taps off what lies below, and handler binding through handles.
#include <functional>
#include <string>

#include "engine/object.hpp"
#include "engine/ui_build.hpp"

namespace front {

inline constexpr float VIEW_WIDTH = 640.0f;
inline constexpr float VIEW_HEIGHT = 360.0f;
inline constexpr float LABEL_FONT_SIZE = 18.0f;
inline constexpr eng::Color LABEL_COLOUR = {58, 34, 20, 255};

// A button on the plain button image with a text label child named name + "Text".
eng::GameObject& MakeLabelButton(eng::GameObject& parent, const std::string& name, const eng::Rect& rect,
                                 const std::string& label, float fontSize = LABEL_FONT_SIZE);
eng::UIText& LabelOf(eng::GameObject& button);

// A full-screen shade: drawn under a panel, it takes the taps meant for what lies beneath.
eng::GameObject& MakeBackdrop(eng::GameObject& canvas, eng::Color colour);

// A button that draws nothing (alpha 0) but takes taps.
eng::GameObject& MakeHiddenButton(eng::GameObject& parent, const std::string& name, const eng::Rect& rect);

void OnClick(eng::GameObject& button, std::function<void()> handler);

// A handler that calls `method` on the component while it lives.
template <class T>
std::function<void()> Call(T& component, void (T::*method)()) {
  eng::Handle<T> handle(&component);
  return [handle, method] {
    if (T* t = handle.get()) (t->*method)();
  };
}

}  // namespace front
