#include "engine/input.hpp"

// lastQueued_ runs the key's state through the queued events in their order, starting from
// the state the last frame left; a down while up is a press, an up while down a release.

namespace eng {

void Keyboard::QueueDown(Key k) {
  const size_t i = Index(k);
  if (i >= N) return;
  anyQueued_[i] = true;
  if (!lastQueued_[i]) queuedDown_[i] = true;  // a repeat of a held key is no press
  lastQueued_[i] = true;
}

void Keyboard::QueueUp(Key k) {
  const size_t i = Index(k);
  if (i >= N) return;
  anyQueued_[i] = true;
  if (lastQueued_[i]) queuedUp_[i] = true;
  lastQueued_[i] = false;
}

void Keyboard::BeginFrame() {
  for (size_t i = 0; i < N; ++i) {
    pressed_[i] = queuedDown_[i];
    released_[i] = queuedUp_[i];
    held_[i] = lastQueued_[i];
    queuedDown_[i] = false;
    queuedUp_[i] = false;
    anyQueued_[i] = false;
  }
}

void Keyboard::ReleaseAll() {
  for (size_t i = 0; i < N; ++i)
    if (lastQueued_[i]) QueueUp(static_cast<Key>(i));
}

}  // namespace eng
