#pragma once
// Show and hide through handles: the title's references may name elements a scene load has
// already discarded, and those are skipped.
#include "engine/color.hpp"
#include "engine/object.hpp"

namespace front {

inline void SetShown(const eng::Handle<eng::GameObject>& object, bool shown) {
  if (eng::GameObject* o = object.get()) o->SetActive(shown);
}

inline bool IsShown(const eng::Handle<eng::GameObject>& object) {
  const eng::GameObject* o = object.get();
  return o != nullptr && o->activeSelf();
}

// White with an alpha from 0 to 1, as the fades of the title apply it.
inline eng::Color WhiteAlpha(float alpha) {
  const float a = alpha < 0.0f ? 0.0f : (alpha > 1.0f ? 1.0f : alpha);
  return {255, 255, 255, static_cast<uint8_t>(a * 255.0f + 0.5f)};
}

}  // namespace front
