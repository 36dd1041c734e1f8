#pragma once
// A clip set is a plain struct of clip ids; each field is named after its clip in the assets.
#include <array>
#include <cstddef>

#include "engine/assets.hpp"
#include "engine/services.hpp"

namespace svc {

template <class Set>
struct ClipField {
  const char* name;
  eng::ClipId Set::*field;
};

// A clip the assets lack stays NO_CLIP (logged once by the assets) and plays as silence.
template <class Set, std::size_t N>
Set LoadClipSet(const std::array<ClipField<Set>, N>& fields) {
  Set set;
  eng::Assets& assets = eng::services().assets;
  for (const ClipField<Set>& f : fields) set.*(f.field) = assets.Clip(f.name);
  return set;
}

}  // namespace svc
