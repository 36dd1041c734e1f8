#pragma once
// The three ways the ordered step walks a kind.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace scene {

// Last to first with each element's index, so that a step may remove its own element. The
// count is taken once; an index that an earlier step's removals put past the end is skipped.
template <class T, class F>
void WalkLastToFirst(std::vector<T*>& list, F&& step) {
  const int32_t count = static_cast<int32_t>(list.size());
  for (int32_t i = count - 1; i >= 0; --i) {
    if (static_cast<size_t>(i) >= list.size()) continue;
    step(*list[static_cast<size_t>(i)], i);
  }
}

// First to last; the steps called this way neither add nor remove elements of the list.
template <class T, class F>
void WalkFirstToLast(std::vector<T*>& list, F&& step) {
  for (size_t i = 0; i < list.size(); ++i) step(*list[i]);
}

// Every occupied slot in slot order, only if the kind's count is above zero at the start.
template <class T, size_t N, class F>
void WalkSlots(std::array<T*, N>& slots, int32_t count, F&& step) {
  if (count <= 0) return;
  for (size_t slot = 0; slot < N; ++slot)
    if (slots[slot] != nullptr) step(*slots[slot]);
}

}  // namespace scene
