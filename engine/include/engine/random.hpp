#pragma once
#include <cstdint>

namespace eng {

// Seedable and the same on every platform (no std distributions, whose results vary).
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  uint32_t NextU32();
  // Both ends included.
  float Range(float minInclusive, float maxInclusive);
  // Upper end excluded; max <= min gives min.
  int Range(int minInclusive, int maxExclusive);
  float Value01();  // [0, 1], both ends included

 private:
  uint64_t state_ = 0;
};

}  // namespace eng
