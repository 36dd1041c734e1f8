/*
 * Turns sorting layer names into indices of one fixed list and back, and decides which layer and
 * order pairs a mask covers.
 */
#include "engine/sprite.hpp"

#include <array>
#include <mutex>
#include <set>
#include <tuple>

#include "engine/services.hpp"

namespace eng {

namespace {

const std::array<std::string, 6>& LayerNames() {
  static const std::array<std::string, 6> names = {"Background", "BehindObject", "Default",
                                                   "Object",     "Effect",       "Front"};
  return names;
}

constexpr int DEFAULT_LAYER = 2;

}  // namespace

int SortingLayers::Id(const std::string& name) {
  const auto& names = LayerNames();
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  static std::mutex mutex;
  static std::set<std::string> logged;
  // Each unknown name is logged once; the lock ends before LogError runs, so it guards only the
  // set.
  bool first;
  {
    std::lock_guard<std::mutex> lock(mutex);
    first = logged.insert(name).second;
  }
  if (first) LogError("sprites: unknown sorting layer \"" + name + "\", using \"Default\"");
  return DEFAULT_LAYER;
}

const std::string& SortingLayers::Name(int id) {
  const auto& names = LayerNames();
  if (id < 0 || id >= Count()) return names[DEFAULT_LAYER];
  return names[static_cast<size_t>(id)];
}

int SortingLayers::Count() { return static_cast<int>(LayerNames().size()); }

bool SpriteMask::Covers(int layer, int32_t order) const {
  // Pairs compare by layer, then order; the back bound is excluded and the front one included.
  // From (2, 0) to (2, 5), order 1 and order 5 of layer 2 are covered, order 0 is not.
  const auto key = std::make_tuple(layer, order);
  return key > std::make_tuple(backLayer, backOrder) && key <= std::make_tuple(frontLayer, frontOrder);
}

}  // namespace eng
