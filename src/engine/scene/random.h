// Seeded randomness. Game code never reads a random device: a seed replays a run exactly.
#pragma once

#include <cstdint>
#include <random>

namespace sg {

class Random {
 public:
  explicit Random(uint64_t seed = 1) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A whole number from min to max - 1 (max itself is never drawn; max <= min gives min).
  int Range(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
  }
  // A number from min to max, both included.
  float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * value();
  }
  float value() { return std::uniform_real_distribution<float>(0.f, 1.f)(engine_); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace sg
