#pragma once
// Which image of its own set an object shows, for the dump: -1 for none or one from elsewhere.
#include <cstdint>

#include "world/manager_base.hpp"

inline int32_t ShownImage(const ManagerBase& mb) {
  if (mb.sprite == nullptr || mb.sprite->sprite == eng::NO_IMAGE) return -1;
  for (int32_t i = 0; i < mb.sprites.size(); ++i)
    if (mb.sprites[i] == mb.sprite->sprite) return i;
  return -1;
}
