#pragma once

#include <cstddef>
#include <iterator>
#include <random>

namespace monkey {

// The same seed gives the same throws.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  // Throws of their own for each `turn` of a seed.
  Dice(unsigned seed, unsigned turn) {
    std::seed_seq sequence{seed, turn};
    engine_.seed(sequence);
  }

  int Below(size_t count) { return static_cast<int>(engine_() % count); }
  int Between(int low, int high) { return low + Below(high - low + 1); }
  bool OneIn(int count) { return Below(count) == 0; }

  // `choices` is not empty.
  template <typename Choices>
  auto& Pick(Choices& choices) {
    return *std::next(std::begin(choices), Below(std::size(choices)));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace monkey
