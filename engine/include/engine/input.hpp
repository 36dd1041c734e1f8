#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace eng {

enum class Key : uint8_t { Left, Right, Up, Down, Space, Z, X, C, R, Escape, Return, Count };

// Keyboard state per frame: events queued by the backend apply at the frame's start.
class Keyboard {
 public:
  void QueueDown(Key k);
  void QueueUp(Key k);
  // Applies the queued events: pressed/released say whether the state changed this frame.
  void BeginFrame();
  // Lets go of every key (focus loss).
  void ReleaseAll();

  bool Held(Key k) const { return held_[Index(k)]; }
  bool Pressed(Key k) const { return pressed_[Index(k)]; }
  bool Released(Key k) const { return released_[Index(k)]; }

 private:
  static size_t Index(Key k) { return static_cast<size_t>(k); }
  static constexpr size_t N = static_cast<size_t>(Key::Count);
  std::array<bool, N> held_{};
  std::array<bool, N> pressed_{};
  std::array<bool, N> released_{};
  std::array<bool, N> queuedDown_{};
  std::array<bool, N> queuedUp_{};
  std::array<bool, N> lastQueued_{};  // final state the queue left, per key
  std::array<bool, N> anyQueued_{};
};

}  // namespace eng
