#include "engine/random.hpp"

#include <algorithm>

namespace eng {

// splitmix64: small, fast, and the same sequence everywhere.
void Random::Seed(uint64_t seed) { state_ = seed; }

uint32_t Random::NextU32() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  z ^= z >> 31;
  return static_cast<uint32_t>(z >> 32);
}

float Random::Value01() {
  // 2^32 - 1 as divisor: both 0 and 1 can come out.
  return static_cast<float>(static_cast<double>(NextU32()) / 4294967295.0);
}

float Random::Range(float minInclusive, float maxInclusive) {
  const double t = static_cast<double>(NextU32()) / 4294967295.0;
  const double lo = minInclusive;
  const double hi = maxInclusive;
  const float r = static_cast<float>(lo + (hi - lo) * t);
  // Rounding must never step outside the range (either order of the ends is accepted).
  const float a = std::min(minInclusive, maxInclusive);
  const float b = std::max(minInclusive, maxInclusive);
  return std::clamp(r, a, b);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Multiply-shift maps 32 random bits onto [0, span) without a division.
  const uint64_t pick = (static_cast<uint64_t>(NextU32()) * span) >> 32;
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(pick));
}

}  // namespace eng
